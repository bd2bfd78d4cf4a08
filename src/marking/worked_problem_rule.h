// SPDX-License-Identifier: GPL-3.0-or-later
// Worked problems (the word problems of grades 4-6 and the olympiad problems): a page with four
// choices "R1" .. "R4" (the right one's tag is "good") or one box "answer", and the worked
// explanation in the tag of its button "finish". Pressing the button judges the choice or the
// answer and shows the explanation behind the button; an empty box shows the explanation only.
#pragma once

#include <QString>

namespace tf {

struct MarkingRun;

enum class WorkedProblemKind {
    // Word problems of grades 4-6: line breaks of the explanation are real line breaks, a
    // picture is its bare file name (yyt4_12.gif); a right answer scores 5 in the record.
    WordProblem,
    // Olympiad problems: the explanation marks a line break "[br]" and a picture
    // "[img src=…]]]]]]"; the record's score stays 0.
    Olympiad,
};

// The explanation of the button's tag as page text. `pictureBase` is put before the pictures of
// a word problem (the folder of the address the page came from), so they load from beside the
// page rather than from the program folder.
QString workedExplanation(const QString& tag, WorkedProblemKind kind, const QString& pictureBase = {});

// The folder part of a page's address, ending in "/": "http://h/qorvu/yyts/yyt4.asp?ID=3" gives
// "http://h/qorvu/yyts/", "zimu/aoshu5.htm" gives "zimu/"; empty for an empty address.
QString addressFolder(const QString& address);

void workedWordProblemRule(MarkingRun& run);  // with score
void workedOlympiadRule(MarkingRun& run);     // without score

}  // namespace tf
