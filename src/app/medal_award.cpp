// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/medal_award.h"

#include "app/form1.h"
#include "dialogs/upload_form.h"
#include "marking/medals.h"
#include "marking/selection.h"
#include "platform/number_text.h"

namespace tf {
namespace {

const QString kUploadQuestion = QStringLiteral("你是否想把你的100分成绩提交到网站和其他同学比比看看谁的速度更快？");
const QString kMedalNotSaved =
    QStringLiteral("这块奖牌没有保存成功，下次打开程序时可能看不到它。请检查电脑的设置是否可以写入。");

}  // namespace

void awardMedal(Form1& f, const Selection& s) {
    // The minutes-to-hours pages stay open for marking after a full score; pressing the button
    // again must not hand out another medal for the same page.
    if (f.medalPageGeneration == f.page.generation()) return;
    f.medalPageGeneration = f.page.generation();

    const QString seconds = numText(f.pageState.elapsedSeconds);
    const QString today = shortDateText(f.platform.clock.currentDate());
    const QString description = s.parentText + QStringLiteral("/") + s.text + QStringLiteral("-->用时") + seconds +
                                QStringLiteral("秒！") + QStringLiteral("-->") + today;
    if (!storeMedal(f.platform.settings, f.medalCount, description)) f.platform.prompts.message(kMedalNotSaved);

    if (!f.platform.prompts.askYesNo(kUploadQuestion)) return;
    f.WangluoChengji1 = s.parentText + QStringLiteral("/") + s.text;
    f.WangluoChengji2 = seconds;
    f.WangluoChengji3 = today;
    dialogs::UploadForm upload(f);
    f.platform.prompts.showUpload(upload);
}

}  // namespace tf
