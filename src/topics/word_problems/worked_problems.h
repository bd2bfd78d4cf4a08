// SPDX-License-Identifier: GPL-3.0-or-later
// The worked word problems of grades 4-6: problem n of a grade is a page of the program's
// server, "/qorvu/yyts/yyt4.asp?ID=" + n (yyt5, yyt6), taken into the page area like a stored
// page, so the checker can judge the child's choice or answer and show the worked explanation.
#pragma once

#include "page/page_context.h"

#include <QString>

namespace tf::topics {

// Tag numbers 558501001 .. 558503999: grade 4, 5 or 6 and the problem's number.
bool isWorkedProblemNumber(int number);
// The server's path of that problem: "/qorvu/yyts/yyt4.asp?ID=12".
QString workedProblemPath(int number);

// Opens the problem from the server; without a server address the page says so instead.
void workedProblemPage(page::PageContext& ctx);

// The groups "高年级应用题练习详解" (#5585) and its grades (#558501 .. #558503): a short page that
// tells the child where the problems are.
bool isWorkedGroupNumber(int number);
void workedGroupPage(page::PageContext& ctx);

}  // namespace tf::topics
