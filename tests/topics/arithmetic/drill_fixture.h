// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one drill family on its own from scripted draws, so a test sees the page text exactly as
// the family wrote it.
#pragma once

#include "page/page_context.h"
#include "support/session_fixture.h"

#include <array>

namespace tf::testing {

class DrillTest : public SessionTest {
protected:
    // Builds a page of `count` questions with the node number `bound`. Every scripted draw must
    // be used: a left-over draw means the family drew fewer numbers than the case expects.
    QString build(page::Family drill, int bound, int count = 1) {
        form().defaultTiCount = count;
        const page::PageSettings settings = form().pageSettings();
        page::PageContext ctx{
            settings, catalogue::TopicNode{}, QString(), bound, form().tab(), *draws, QString(), QString(), {}};
        drill(ctx);
        EXPECT_EQ(draws->remaining(), 0u) << "scripted draws left over";
        return ctx.pageHtml;
    }

    // (sum, first addend) or (minuend, subtrahend) with the sum drawn from lo..hi.
    void sumPair(int lo, int hi, int whole, int part) {
        draws->pushInt(lo, hi, whole);
        draws->pushInt(1, whole - 1, part);
    }
    void tenths(int e1, int e2) {
        draws->pushInt(1, 9, e1);
        draws->pushInt(1, 9, e2);
    }
    // The draws that make both factors of a multiplication or division node come out as x, y.
    void factors(int bound, int x, int y) {
        const double span = bound / 2.0 - 2;
        draws->push((x - 1.5) / span);
        draws->push((y - 1.5) / span);
    }
    // The eight digits of one decimal division operand pair: two tenths 0..8, six more 1..9.
    void decimalDigits(const std::array<int, 8>& d) {
        draws->pushInt(0, 8, d[0]);
        draws->pushInt(0, 8, d[1]);
        for (std::size_t i = 2; i < d.size(); ++i) draws->pushInt(1, 9, d[i]);
    }
};

// The page pieces as literal text, to compare against what the families build.
inline QString styledBox(int n, const QString& tag) {
    return QStringLiteral(
               " <input class=text  style='height:21;font-size:12pt'  name=answer%1 type=text size=7 tag=%2>")
        .arg(n)
        .arg(tag);
}
inline QString submitBlock() {
    return QStringLiteral(
        "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; "
        "<input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>");
}

}  // namespace tf::testing
