// SPDX-License-Identifier: GPL-3.0-or-later
// The tabs "各年级试卷", "学习奥数" and "奥数试卷": papers, answers and lessons to read and print
// in the second view, worked olympiad problems in the page area, and a contents page for every
// group without a file of its own. The 小升初 papers, the question bank and the grade lessons
// open their files through the stored-page routing of the puzzle tab.
#include "topics/all_topics.h"
#include "topics/papers/contents_page.h"
#include "topics/papers/olympiad_tree.h"
#include "topics/papers/paper_pages.h"
#include "topics/papers/papers_tree.h"

namespace tf::topics {

Registration papersRegistration() {
    return {
        "papers",
        {
            {catalogue::Tab::Papers, JiaShiJuan},
            {catalogue::Tab::Olympiad, nullptr, buildOlympiadTab},
            {catalogue::Tab::OlympiadPapers, nullptr, buildOlympiadPapersTab},
        },
        {
            {u'#', isPaperNumber, paperPage, "papers.paper"},
            {u'#', isTopicLessonNumber, topicLessonPage, "papers.topic-lesson"},
            {u'#', isWorkedOlympiadNumber, workedOlympiadPage, "papers.worked-olympiad"},
            {u'#', isContentsGroupNumber, groupContentsPage, "papers.contents"},
        },
        {},
        {},
        {},
    };
}

}  // namespace tf::topics
