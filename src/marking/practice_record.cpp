// SPDX-License-Identifier: GPL-3.0-or-later
// A practice record is the marked page as a GBK file in "history", headed by the time the page
// was finished and without its submit button.
#include "marking/records.h"
#include "platform/gbk.h"
#include "platform/number_text.h"
#include "platform/platform.h"

namespace tf {
namespace {

const QString kRecordNotSaved =
    QStringLiteral("这次练习的记录没有保存成功。请检查程序文件夹里的history文件夹是否可以写入，磁盘是否已满。");

// Topic captions go into the file name; a character no file name may hold would make the write
// fail (or, for "/", aim at a folder that does not exist).
QString fileNameSafe(QString text) {
    for (QChar& c : text)
        if (QStringView(u"\\/:*?\"<>|").contains(c) || c.unicode() < 0x20) c = u'_';
    return text;
}

}  // namespace

QString recordFileName(const QDate& date, const QString& parentText, const QString& nodeText, int pageScore, int r1,
                       int r2) {
    return numText(date.month()) + QStringLiteral("月") + numText(date.day()) + QStringLiteral("日__") +
           fileNameSafe(parentText) + QStringLiteral("__") + fileNameSafe(nodeText) + QStringLiteral("__") +
           numText(pageScore) + QStringLiteral("__") + numText(r1) + numText(r2) + QStringLiteral(".htm");
}

QString withoutSubmitButton(const QString& content) {
    const qsizetype start = content.indexOf(QStringLiteral("<input class=button"), 0, Qt::CaseInsensitive);
    if (start < 0) return content;
    const qsizetype end = content.indexOf(u'>', start);
    if (end < 0) return content;
    return content.left(start) + content.mid(end + 1);
}

void writePracticeRecord(Platform& platform, const QString& bodyHtml, const QString& parentText,
                         const QString& nodeText, int pageScore) {
    const QDate date = platform.clock.currentDate();
    const QString content = QStringLiteral("点击【成绩】按钮返回列表<br>题目最后完成时间：") + shortDateText(date) +
                            QStringLiteral("  ") + longTimeText(platform.clock.currentTime()) +
                            QStringLiteral("<br><br>") + bodyHtml;
    // Two records of the same topic and score within a day differ by these two draws.
    const int r1 = drawInt(platform.random, 1, 999);
    const int r2 = drawInt(platform.random, 1, 999);
    const QString name = recordFileName(date, parentText, nodeText, pageScore, r1, r2);
    const QByteArray bytes = gbk::encode(withoutSubmitButton(content) + QStringLiteral("\r\n"));
    if (!platform.folder.writeAtomic(kHistoryFolder + u'/' + name, bytes)) platform.prompts.message(kRecordNotSaved);
}

}  // namespace tf
