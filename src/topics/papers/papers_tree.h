// SPDX-License-Identifier: GPL-3.0-or-later
// The trees of the tabs "各年级试卷" (term papers with their answers, the 小升初 papers) and
// "奥数试卷" (olympiad papers with their answers, and the chaptered question bank).
#pragma once

#include "catalogue/topic_tree.h"
#include "topics/papers/topic_list.h"

namespace tf {
class ProgramFolder;
}

namespace tf::topics {

// `JiaShiJuan`: the whole tree of "各年级试卷"; expands its two top-level groups.
void JiaShiJuan(catalogue::TopicTree& tree);

// `AoShuShiJuan`: the group "奥数试卷" with the papers 1991 .. 2003 and their answers, expanded.
void AoShuShiJuan(catalogue::TopicTree& tree);

// The question bank "小学奥数专题练习题库" from the items of its list: an item whose title holds
// "、" is a chapter (一、计算问题), the others are papers of the chapter above them. Papers that
// come before any chapter go straight under the bank, so none is lost. Key and tag carry the
// line number in three digits.
void addQuestionBank(catalogue::TopicTree& tree, const std::vector<ListItem>& items);

// `TiKu29`: the question bank as "zimu/tk.txt" lists it (no folder or no file: the bare group).
void TiKu29(catalogue::TopicTree& tree, const ProgramFolder* folder);

// The tab "奥数试卷": `AoShuShiJuan`, then `TiKu29`.
void buildOlympiadPapersTab(catalogue::TopicTree& tree, const ProgramFolder* folder);

}  // namespace tf::topics
