// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window's figures from 5,000 practice records: the first opening (every record
// read from its file, the index written) and the later ones (the index read, the folder
// checked against it). The window must be ready within 300 ms.
#include "platform/gbk.h"
#include "platform/program_folder.h"
#include "progress/progress_view.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tf;

// Each benchmark iteration compares the number of loaded records with this count and skips with an
// error when any are missing.
constexpr int kRecords = 5000;
// A fixed day that sets every record's date and is given to loadRecords and buildView, so the
// figures do not depend on when the benchmark runs.
const QDate kToday(2026, 3, 5);

// A marked page of ten addition facts, as the checker leaves it: box, mark, score line.
QByteArray recordBytes(int i, int score, const QDate& day) {
    QString body = QStringLiteral("点击【成绩】按钮返回列表<br>题目最后完成时间：") + day.toString(QStringLiteral("yyyy/M/d")) +
                   QStringLiteral("  9:30:15<br><br><font size=3>");
    for (int n = 1; n <= 10; ++n) {
        // Both addends are digits from 0 to 9. About one box in nine is wrong, e.g. i = 8, n = 1
        // gives 9 % 9 == 0, and then the typed value is the sum plus one.
        const int a = (i + n) % 10, b = (i * 7 + n) % 10;
        const bool right = (i + n) % 9 != 0;
        body += QStringLiteral("第%1题：%2+%3= <input class=text  style='height:21;font-size:12pt'  name=answer%1 "
                               "type=text size=7 tag=%4 value=%5>")
                    .arg(n)
                    .arg(a)
                    .arg(b)
                    .arg(a + b)
                    .arg(right ? a + b : a + b + 1);
        // The mark after each box is a tick, or a cross followed by the right sum.
        body += right ? QStringLiteral("(√)") : QStringLiteral("(×，正确答案：%1)").arg(a + b);
        body += QStringLiteral("<br><br>");
    }
    // The time taken runs from 30 to 119 seconds as i cycles through 90 values.
    body += QStringLiteral("<br>你的得分是%1分，用时%2秒！</font>\r\n").arg(score).arg(30 + i % 90);
    // The file holds the page as GBK bytes, not UTF-8.
    return gbk::encode(body);
}

class Folder {
public:
    Folder() {
        QDir(dir.path()).mkpath(QStringLiteral("history"));
        const QStringList topics{QStringLiteral("加法__20以内加法"), QStringLiteral("减法__20以内减法"),
                                 QStringLiteral("时间__时转分"), QStringLiteral("分数__分数加法")};
        for (int i = 0; i < kRecords; ++i) {
            // Dates cycle over the 365 days up to kToday, so i = 365 falls on kToday again.
            const QDate day = kToday.addDays(-(i % 365));
            // Scores cycle through 60, 70, 80, 90 and 100.
            const int score = 60 + (i % 5) * 10;
            // Day, topic and score repeat every 1,460 records, e.g. i = 0 and i = 1460, so the
            // trailing serial i + 1 keeps every file name distinct.
            const QString name = QStringLiteral("%1月%2日__%3__%4__%5.htm")
                                     .arg(day.month())
                                     .arg(day.day())
                                     .arg(topics[i % topics.size()])
                                     .arg(score)
                                     .arg(i + 1);
            QFile f(dir.filePath(QStringLiteral("history/") + name));
            f.open(QIODevice::WriteOnly);
            f.write(recordBytes(i, score, day));
        }
        // Only two of the four topics get a tab; buildView receives this set.
        tabs.add(QStringLiteral("加法"), QStringLiteral("20以内加法"), QStringLiteral("加减乘除"));
        tabs.add(QStringLiteral("减法"), QStringLiteral("20以内减法"), QStringLiteral("加减乘除"));
    }
    QTemporaryDir dir;
    progress::TopicTabs tabs;
};

Folder& folder() {
    // Built on first use and shared by both benchmarks, so the 5,000 files are written once and
    // before any timed loop.
    static Folder f;
    return f;
}

void buildWindowFigures(benchmark::State& state, bool withIndex) {
    Folder& f = folder();
    ProgramFolder programFolder(f.dir.path());
    for (auto _ : state) {
        if (!withIndex) {
            state.PauseTiming();
            // Removing the index untimed makes every timed iteration read each record file again.
            QFile::remove(f.dir.filePath(progress::kIndexFile));
            state.ResumeTiming();
        }
        const progress::RecordSet set = progress::loadRecords(programFolder, kToday);
        const progress::ProgressView view = progress::buildView(set.records, f.tabs, {}, kToday, 365);
        if (set.records.size() != kRecords) state.SkipWithError("records lost");
        benchmark::DoNotOptimize(view.facts.data());
    }
}

void BM_ProgressFirstOpening(benchmark::State& state) { buildWindowFigures(state, false); }
void BM_ProgressWithIndex(benchmark::State& state) {
    ProgramFolder programFolder(folder().dir.path());
    // Loading once before timing makes sure the index exists even when this benchmark runs without
    // the first-opening one.
    progress::loadRecords(programFolder, kToday);  // writes the index
    buildWindowFigures(state, true);
}

// Three iterations only, because each one reads every record file.
BENCHMARK(BM_ProgressFirstOpening)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProgressWithIndex)->Unit(benchmark::kMillisecond);

}  // namespace
