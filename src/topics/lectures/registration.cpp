// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "讲座和故事": lectures, ways of thinking and stories from the history of mathematics,
// all files shown in the second view. Nothing here is marked.
#include "topics/all_topics.h"
#include "topics/lectures/content_files.h"
#include "topics/lectures/lecture_tree.h"

namespace tf::topics {

Registration lectureRegistration() {
    return {
        "lectures",
        {{catalogue::Tab::Lectures, nullptr, buildLectureTab}},
        {
            {u'#', [](int n) { return inRange(n, 1001, 1008); }, lecturePage, "lectures.lecture"},
            {u'j', anyNumber, bookPage, "lectures.book"},
            {u'g', anyNumber, storyPage, "lectures.story"},
        },
        {},
        {},
        {},
    };
}

}  // namespace tf::topics
