// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "同步教学": a lesson for every unit of the textbooks of grades 1 to 6, and a summary of
// every term's knowledge points.
#include "topics/all_topics.h"
#include "topics/teaching/lesson_answers.h"
#include "topics/teaching/teaching_pages.h"
#include "topics/teaching/teaching_tree.h"

namespace tf::topics {
namespace {

// A unit's key is the grade's "q53330G" and three digits.
bool isUnitLesson(const Selection& s) { return s.keyStarts(QStringLiteral("q5333")) && s.keyLength() == 10; }

}  // namespace

Registration teachingRegistration() {
    using namespace marking_order;
    return {
        "teaching",
        {{catalogue::Tab::Teaching, nullptr, buildTeachingTab}},
        {
            {u'{', [](int n) { return n == 5333; }, teachingIntroPage, "teaching.intro"},
            {u'{', [](int n) { return gradeOfNode(n).has_value(); }, gradePage, "teaching.grade"},
            {u'{', [](int n) { return unitAddress(n).has_value(); }, unitLesson, "teaching.lesson"},
            {u'{', [](int n) { return n == 5222; }, summaryIntroPage, "teaching.summaries"},
            {u'{', [](int n) { return !summaryPath(n).isEmpty(); }, termSummary, "teaching.summary"},
        },
        {
            {kBeforeTable, "teaching.lesson-answers", isUnitLesson, lessonAnswerRule, MarkingFlow::RevealOnly},
        },
        {},
        {},
    };
}

}  // namespace tf::topics
