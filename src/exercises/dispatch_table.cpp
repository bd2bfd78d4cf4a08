// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the node dispatch. A family adds its rows here; a tag no row serves gives an
// empty page.
#include "exercises/dispatch.h"

#include "exercises/arithmetic_drills.h"
#include "exercises/level_game_page.h"
#include "exercises/pattern_drill.h"
#include "exercises/picture_compare.h"
#include "exercises/remainder_drill.h"
#include "exercises/time_tab_rows.h"
#include "generators/qiu_bu_shu.h"
#include "generators/qiu_li_fang.h"
#include "generators/qiu_ping_jun_shu.h"

namespace tf::exercises {
namespace {

bool inRange(int n, int lo, int hi) { return n >= lo && n <= hi; }

}  // namespace

const std::vector<DispatchRow>& dispatchTable() {
    static const std::vector<DispatchRow> table{
        // ---- the four operations (tabs "加减乘除" and "小数计算") ----
        {u'+', isAddSubtractBound, additionDrill},
        {u'-', isAddSubtractBound, subtractionDrill},
        {u'×', isMultiplicationBound, multiplicationDrill},
        {u'÷', isDivisionBound, divisionDrill},
        // ---- "$": tab "时间转换" (intervals, conversions, clock, time puzzles, durations, money) ----
        // The interval row replaces the page, so it must stay the first "$" row; the generator
        // rows after it replace the page too, and the last one that matches wins.
        {u'$', timetab::anyNumber, timetab::intervalPage},
        {u'$', timetab::isConversionDrill, timetab::conversionDrill},
        {u'$', timetab::isClockLesson, timetab::clockLesson},
        {u'$', timetab::isTimePuzzles, timetab::timePuzzles},
        {u'$', timetab::isDurationCode, timetab::durationPage},
        {u'$', timetab::isMoneyCode, timetab::moneyPage},
        // ---- end of tab "时间转换" ----
        // ---- tab "规律运算" and the level game of tab "加减乘除" ----
        // The "$" rows replace the page, so they must come after the time-interval row that
        // runs first for every "$" node (it gives these codes an empty page).
        {u'*', [](int n) { return n == 9; }, patternGroupHint},
        {u'*', [](int n) { return inRange(n, 91, 95); }, patternDrill},
        {u'&', [](int n) { return inRange(n, 81, 84); }, pictureCompare},
        {u'{', [](int n) { return n == 5111 || inRange(n, 511102, 511105); }, levelGamePage},
        {u'{', [](int n) { return inRange(n, 7597501, 7597503); }, remainderDrill},
        {u'{', [](int n) { return inRange(n, 7598901, 7598903); },
         [](PageContext& c) { c.pageHtml = generators::QiuLiFang(c.form, c.tagNumber); }},
        {u'$', [](int n) { return numberStartsWith(n, u"77877"); },
         [](PageContext& c) { c.pageHtml = generators::QiuBuShu(c.form, c.tagNumber); }},
        {u'$', [](int n) { return numberStartsWith(n, u"77277"); },
         [](PageContext& c) { c.pageHtml = generators::QiuPingJunShu(c.form, c.tagNumber); }},
        // ---- end of tab "规律运算" ----
    };
    return table;
}

}  // namespace tf::exercises
