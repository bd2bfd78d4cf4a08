// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/time_tab_rows.h"

#include "app/form1.h"
#include "exercises/dispatch.h"
#include "exercises/time_conversion.h"
#include "exercises/time_puzzles.h"
#include "generators/ren_min_bi.h"
#include "generators/shi_jian_ji_suan.h"
#include "generators/sjjg.h"

namespace tf::exercises::timetab {

// Accepts every number, so a row tested with it applies to any node.
bool anyNumber(int) { return true; }
bool isConversionDrill(int number) { return isTimeConversionCode(number); }
bool isClockLesson(int number) { return number == 77; }
bool isTimePuzzles(int number) { return number == 78; }
// Only the leading decimal digits are compared, so a longer code such as 7234701 passes as well.
bool isDurationCode(int number) { return numberStartsWith(number, u"72347"); }
bool isMoneyCode(int number) { return numberStartsWith(number, u"78997"); }

// Assigns rather than appends, so anything already in the page is replaced; durationPage and
// moneyPage also assign, while conversionDrill and timePuzzles append.
void intervalPage(PageContext& ctx) { ctx.pageHtml = generators::sjjg(ctx.form, ctx.random, ctx.tagNumber); }

void conversionDrill(PageContext& ctx) {
    // timeConversionQuestions returns an empty string for codes outside 71 .. 76, so any other
    // number adds nothing to the page.
    ctx.pageHtml += timeConversionQuestions(ctx.form, ctx.random, ctx.tagNumber);
}

// The clock panel lies over the page area; the page itself stays empty.
void clockLesson(PageContext& ctx) { ctx.form.platform.page.bringToFront(PageArea::ClockPanel); }

void timePuzzles(PageContext& ctx) { ctx.pageHtml += timePuzzlePage(); }

// Replaces the whole page with the generator's output for this node's number.
void durationPage(PageContext& ctx) {
    ctx.pageHtml = generators::ShiJianJiSuan(ctx.form, ctx.random, ctx.tagNumber);
}

void moneyPage(PageContext& ctx) { ctx.pageHtml = generators::RenMinBi(ctx.form, ctx.random, ctx.tagNumber); }

}  // namespace tf::exercises::timetab
