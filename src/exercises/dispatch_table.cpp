// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the node dispatch. A family adds its rows here; a tag no row serves gives an
// empty page.
#include "exercises/dispatch.h"
#include "exercises/time_tab_rows.h"

namespace tf::exercises {

const std::vector<DispatchRow>& dispatchTable() {
    static const std::vector<DispatchRow> table{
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
    };
    return table;
}

}  // namespace tf::exercises
