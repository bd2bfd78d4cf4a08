// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/upload_form.h"

#include "app/form1.h"
#include "app/server_address.h"
#include "platform/gbk.h"
#include "platform/number_text.h"

#include <QRegularExpression>
#include <QUrl>

namespace tf::dialogs {
namespace {

// The words of a small server page, for a status line: its body without tags, blanks folded.
// An older server may answer in GBK.
QString pageWords(const QByteArray& page) {
    // Everything before the first "<body" is cut so that head text such as a title never reaches
    // the status line; a page without "<body" is kept whole.
    QString text = gbk::decodeUtf8OrGbk(page);
    const qsizetype body = text.indexOf(QStringLiteral("<body"));
    if (body >= 0) text = text.mid(body);
    // A link goes together with its caption, so link words never appear in the status; the lazy
    // ".*?" stops at the first "</a>", and because "." does not match a line break here, a link
    // spread over lines is left to the tag pattern, which strips only its tags.
    static const QRegularExpression link(QStringLiteral("<a [^>]*>.*?</a>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    text.remove(link).remove(tag);
    // "&amp;" is replaced last, so "&amp;lt;" ends as the text "&lt;" rather than being decoded
    // twice into "<".
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // Trims both ends and folds every run of whitespace, line breaks included, into one space; a
    // page of tags only gives an empty string, which replyArrived reads as "the server said
    // nothing".
    return text.simplified();
}

}  // namespace

const QString UploadForm::kCaption = QStringLiteral("上传分数");
const QString UploadForm::kSubmitCaption = QStringLiteral("提交到网站看看你是第几名");
const QString UploadForm::kUserFile = QStringLiteral("上传用户名.txt");
const QString UploadForm::kUploadPath = QStringLiteral("/plim/qorvu.asp");
const QString UploadForm::kRankingPath = QStringLiteral("/qorvuall.asp");
const QString UploadForm::kNoNameMessage = QStringLiteral("请填写姓名栏！");
const QString UploadForm::kNoProvinceMessage = QStringLiteral("请在下拉框里选择你在哪来！");
const QString UploadForm::kNoGradeMessage = QStringLiteral("请在下拉框里选择你上到几年级了！");
const QString UploadForm::kNoServerStatus =
    QStringLiteral("还没有设置成绩网站的地址，成绩不能发送。请关闭这个窗口，你的练习记录会照常保存。");
const QString UploadForm::kSendingStatus = QStringLiteral("正在发送成绩，请稍等……");
const QString UploadForm::kSentStatus = QStringLiteral("成绩已经发送，马上打开排名网页。");
const QString UploadForm::kRefusedStatus = QStringLiteral("成绩网站没有收下这个成绩：");
const QString UploadForm::kFailedStatus =
    QStringLiteral("连接不上成绩网站，成绩没有发送。可以关闭这个窗口，你的练习记录会照常保存。");

// Built once on first call; Command1_Click accepts Combo1 only when its trimmed text equals one of
// these space-separated entries exactly.
const QStringList& UploadForm::provinces() {
    static const QStringList list =
        QStringLiteral(
            "北京 上海 天津 重庆 海南 浙江 福建 广东 广西 江苏 安徽 江西 湖南 四川 贵州 云南 黑龙江 吉林 辽宁 河北 "
            "内蒙古 山西 河南 山东 陕西 宁夏 甘肃 新疆 青海 西藏 澳门 香港 台湾 日本 韩国 欧洲 北美洲 南美洲 大洋洲 "
            "非洲 亚洲其他国家")
            .split(u' ');
    return list;
}

const QStringList& UploadForm::grades() {
    static const QStringList list =
        QStringLiteral("幼儿园 学前班 一年级 二年级 三年级 四年级 五年级 六年级 初中以上 家长").split(u' ');
    return list;
}

UploadForm::UploadForm(Form1& form)
    : form_(form), self_(std::make_shared<UploadForm*>(this)) {
    // The same count text goes into the query's "difsort" value in 【】 brackets and into Label1 in
    // round brackets.
    const QString count = numText(form_.defaultTiCount);
    // These two pairs are the fixed head of the query: Command1_Click keeps exactly the first two
    // entries and rebuilds everything after them.
    uploadQuery.append(
        {QStringLiteral("difsort"), form_.WangluoChengji1 + QStringLiteral("【") + count + QStringLiteral("题】")});
    uploadQuery.append({QStringLiteral("fenshutime"), form_.WangluoChengji2});
    Label1 = form_.WangluoChengji1 + u'(' + count + QStringLiteral("题)：") + form_.WangluoChengji2 +
             QStringLiteral("秒；") + form_.WangluoChengji3;

    // The remembered line has the form "name|province|grade|" as Command1_Click writes it; a
    // missing or empty file leaves the fields blank, and parts.value gives an empty string for any
    // part the line lacks.
    if (const auto bytes = form_.platform.folder.read(kUserFile); bytes && !bytes->isEmpty()) {
        const QStringList parts = gbk::decode(*bytes).split(u'|');
        Text1 = parts.value(0);
        Combo1 = parts.value(1);
        Combo2 = parts.value(2);
    }

    // The one-second interval is the pause between the server's acceptance and the opening of the
    // ranking page; replyArrived is what enables it.
    Timer1 = form_.platform.timers.create([this] { Timer1_Timer(); });
    Timer1->setInterval(1000);

    // The program's own server is started only when a result is really sent.
    if (configuredServerAddress(form_).isEmpty() && !form_.ownServer) {
        status_ = kNoServerStatus;
        command1Enabled_ = false;
    }
}

// Clearing the shared pointee makes a reply callback still held by the score server find null and
// drop the answer instead of calling a destroyed window.
UploadForm::~UploadForm() { *self_ = nullptr; }

QString UploadForm::server() const {
    // Cached in the mutable member on first need; an empty answer is not cached, so the next call
    // asks again.
    if (server_.isEmpty()) server_ = serverAddress(form_);
    return server_;
}

QString UploadForm::queryText() const {
    QStringList parts;
    for (const auto& [key, value] : uploadQuery) parts << key + u'=' + value;
    return parts.join(u'&');
}

QString UploadForm::requestUrl() const {
    QStringList parts;
    for (const auto& [key, value] : uploadQuery)
        parts << key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return server() + kUploadPath + u'?' + parts.join(u'&');
}

void UploadForm::Command1_Click() {
    // A disabled button (no server, a send in progress, or already sent) or a closed window
    // ignores the click.
    if (!command1Enabled_ || closed_) return;
    if (Text1.trimmed().isEmpty()) {
        form_.platform.prompts.message(kNoNameMessage);
        return;
    }
    if (!provinces().contains(Combo1.trimmed())) {
        form_.platform.prompts.message(kNoProvinceMessage);
        return;
    }
    if (!grades().contains(Combo2.trimmed())) {
        form_.platform.prompts.message(kNoGradeMessage);
        return;
    }
    // A second try after a failed one sends the same details again, not twice over.
    uploadQuery = uploadQuery.mid(0, 2);
    uploadQuery.append({QStringLiteral("name"), Text1});
    uploadQuery.append({QStringLiteral("location"), Combo1});
    uploadQuery.append({QStringLiteral("age"), Combo2});
    // Sex is optional: with neither option set no "xingbie" pair is sent, and Option1 wins if both
    // are set.
    if (Option1) {
        uploadQuery.append({QStringLiteral("xingbie"), QStringLiteral("[男]")});
    } else if (Option2) {
        uploadQuery.append({QStringLiteral("xingbie"), QStringLiteral("[女]")});
    }
    uploadQuery.append({QStringLiteral("date"), shortDateText(form_.platform.clock.currentDate())});

    // Disabled before sending so a second click cannot send twice; only a failure enables it
    // again.
    command1Enabled_ = false;
    // Asking for the server here is what may start the program's own server; an empty address
    // means it could not be had.
    if (server().isEmpty()) {  // the program's own server did not start
        status_ = kFailedStatus;
        notify();
        return;
    }
    status_ = kSendingStatus;
    // The callback keeps only a weak pointer and calls replyArrived only while the form is still
    // alive.
    std::weak_ptr<UploadForm*> self = self_;
    form_.platform.scoreServer.send(requestUrl(), [self](const ScoreServerReply& reply) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->replyArrived(reply);
    });
    // Remembering the details only saves typing next time; a failed write is not worth a message.
    form_.platform.folder.writeAtomic(kUserFile,
                                      gbk::encode(Text1 + u'|' + Combo1 + u'|' + Combo2 + QStringLiteral("|\r\n")));
}

void UploadForm::replyArrived(const ScoreServerReply& reply) {
    if (closed_) return;
    const QString answer = pageWords(reply.body);
    // On acceptance the server's words follow the sent status and the timer starts; the button
    // stays disabled, so the result cannot be sent twice.
    if (brought(reply)) {
        status_ = kSentStatus;
        if (!answer.isEmpty()) status_ += answer;
        Timer1->setEnabled(true);
    } else {
        // A server that answered and refused is not a server that could not be reached.
        if (!answer.isEmpty()) {
            status_ = kRefusedStatus + answer;
        } else {
            status_ = kFailedStatus;
            // Only when the server gave no words does the transport error, if any, follow in
            // full-width brackets.
            if (!reply.error.isEmpty()) status_ += QStringLiteral("（") + reply.error + QStringLiteral("）");
        }
        // Enabled again so the child can retry; the retry rebuilds the query from its first two
        // pairs.
        command1Enabled_ = true;
    }
    notify();
}

void UploadForm::Timer1_Timer() {
    // Stopped first so the ranking page opens once; a window closed meanwhile opens nothing.
    Timer1->setEnabled(false);
    if (closed_) return;
    // The ranking page lives on the same server as the upload path.
    form_.platform.web.open(server() + kRankingPath);
    closed_ = true;
    notify();
}

void UploadForm::close() {
    closed_ = true;
    // Stopping the timer keeps a pending ranking page from opening after the child closed the
    // window.
    Timer1->setEnabled(false);
}

void UploadForm::notify() {
    // The callback is optional; with none set, changes are only visible through the getters.
    if (changed) changed();
}

}  // namespace tf::dialogs
