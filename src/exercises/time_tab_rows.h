// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch rows of the "$" nodes of the tab "时间转换": the number tests and the families
// that build their pages.
#pragma once

namespace tf::exercises {
struct PageContext;

namespace timetab {

bool anyNumber(int number);
bool isConversionDrill(int number);        // 71 .. 76
bool isClockLesson(int number);            // 77
bool isTimePuzzles(int number);            // 78
bool isDurationCode(int number);           // decimal digits begin with 72347
bool isMoneyCode(int number);              // decimal digits begin with 78997

// Every "$" page starts from the interval page (empty for anything but 7797701 .. 7797703).
void intervalPage(PageContext& ctx);
void conversionDrill(PageContext& ctx);
void clockLesson(PageContext& ctx);
void timePuzzles(PageContext& ctx);
void durationPage(PageContext& ctx);
void moneyPage(PageContext& ctx);

}  // namespace timetab
}  // namespace tf::exercises
