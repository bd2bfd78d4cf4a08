// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clock_panel.h"

#include "support/session_fixture.h"

namespace tf {
namespace {

// setTime changes the session's clock, which DrawClock and the timer read.
class ClockPanelTest : public testing::SessionTest {
protected:
    ClockPanel& clock() { return form().clockPanel; }
    void setTime(int h, int m, int s) { session->clock.time = QTime(h, m, s); }
};

// Tolerance of 0.05 units on each coordinate, for the float trigonometry.
void expectPoint(const ClockPoint& p, float x, float y) {
    EXPECT_NEAR(p.x, x, 0.05f);
    EXPECT_NEAR(p.y, y, 0.05f);
}

TEST_F(ClockPanelTest, GeometryComesFromTheFaceSize) {
    // For a 3000 by 2400 face: centre at half of each side, radius 1000, and all three hands
    // starting at the centre. Widths are 2, 4 and 6 for the second, minute and hour hand.
    layoutClock(form(), 3000, 2400);
    EXPECT_FLOAT_EQ(clock().clockCentreX, 1500);
    EXPECT_FLOAT_EQ(clock().clockCentreY, 1200);
    EXPECT_FLOAT_EQ(clock().clockRadius, 1000);
    for (const ClockHand* hand : {&clock().Line1, &clock().Line2, &clock().Line3}) expectPoint(hand->start, 1500, 1200);
    EXPECT_EQ(clock().Line1.width, 2);
    EXPECT_EQ(clock().Line2.width, 4);
    EXPECT_EQ(clock().Line3.width, 6);
    // A face smaller than the rim gap gets hands of no length rather than hands turned round.
    layoutClock(form(), 300, 2400);
    EXPECT_FLOAT_EQ(clock().clockRadius, 0);
}

TEST_F(ClockPanelTest, HandsFollowTheSystemTime) {
    layoutClock(form(), 3000, 2400);
    // Angles are in degrees, clockwise from twelve. At 9:07:05 the second hand is at 5*6 = 30 and
    // the minute hand at 7*6 = 42. The hour hand is at 270 plus 42/360*30 = 273.5. 12:00 expects
    // 360 while 0:00 expects 0, and the boxes show two digits.
    const struct {
        int h, m, s;
        float second, minute, hour;
        const char *t8, *t7, *t6;
    } cases[] = {
        {15, 30, 0, 0, 180, 105, "15", "30", "00"},  {12, 0, 0, 0, 0, 360, "12", "00", "00"},
        {0, 0, 0, 0, 0, 0, "00", "00", "00"},        {23, 59, 7, 42, 354, 359.5f, "23", "59", "07"},
        {9, 7, 5, 30, 42, 273.5f, "09", "07", "05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t8);
        setTime(c.h, c.m, c.s);
        DrawClock(form());
        EXPECT_FLOAT_EQ(clock().secondAngle, c.second);
        EXPECT_FLOAT_EQ(clock().minuteAngle, c.minute);
        EXPECT_FLOAT_EQ(clock().hourAngle, c.hour);
        EXPECT_EQ(clock().Text8, QString::fromLatin1(c.t8));
        EXPECT_EQ(clock().Text7, QString::fromLatin1(c.t7));
        EXPECT_EQ(clock().Text6, QString::fromLatin1(c.t6));
    }
}

TEST_F(ClockPanelTest, HandEndsHaveTheirLengthsAndPointClockwiseFromTwelve) {
    layoutClock(form(), 3000, 2400);
    setTime(15, 30, 0);
    DrawClock(form());
    // The second hand at 0 degrees reaches up to 1200 - 1000 = 200. The minute hand at 180 degrees
    // reaches down to 1200 + 800 = 2000.
    expectPoint(clock().Line1.end, 1500, 200);   // second hand, 1000 long, up to 12
    expectPoint(clock().Line2.end, 1500, 2000);  // minute hand, 800 long, down to 6
    // Hour hand, 1000 / 1.5 long, at 105 degrees: a little below the horizontal, to the right.
    const float hour = 1000 / 1.5f;
    // The end is the centre plus the length times (sin 105°, -cos 105°).
    expectPoint(clock().Line3.end, 1500 + hour * 0.96592583f, 1200 + hour * 0.25881905f);
    // A resize moves the hands with the face at once, even while the clock stands still.
    Check1_Click(form(), true);
    layoutClock(form(), 1500, 1200);
    expectPoint(clock().Line1.start, 750, 600);
    expectPoint(clock().Line1.end, 750, 200);
}

// Form_Load enables Timer4; advancing 1000 ms lets it draw once, showing the 30 seconds set just
// before.
TEST_F(ClockPanelTest, TimerFourDrawsEverySecondUntilCheckOneStopsIt) {
    form().Form_Load();
    layoutClock(form(), 3000, 2400);
    EXPECT_TRUE(form().Timer4->isEnabled());
    setTime(10, 20, 30);
    session->timers.advance(1000);
    EXPECT_EQ(clock().Text6, QStringLiteral("30"));
    const int redraws = session->windowView.clockRedraws;

    Check1_Click(form(), true);
    EXPECT_FALSE(form().Timer4->isEnabled());
    setTime(10, 20, 45);
    session->timers.advance(3000);
    // While the clock is stopped, the 45 seconds set above never reach the panel; 180 is still
    // 30*6.
    EXPECT_EQ(clock().Text6, QStringLiteral("30"));  // stopped where it was
    EXPECT_FLOAT_EQ(clock().secondAngle, 180);

    Check1_Click(form(), false);
    session->timers.advance(1000);
    EXPECT_EQ(clock().Text6, QStringLiteral("45"));
    // After the restart the redraw count has risen by at least two since it was read.
    EXPECT_GT(session->windowView.clockRedraws, redraws + 1);
}

TEST_F(ClockPanelTest, SpinnersWrapAroundAndMoveOnlyTheirHand) {
    layoutClock(form(), 3000, 2400);
    setTime(23, 0, 30);
    DrawClock(form());
    Check1_Click(form(), true);
    // The clock is stopped, so only spinner clicks change the panel. The copy lets the other hands
    // be compared afterwards.
    const ClockPanel before = clock();
    const int redraws = session->windowView.clockRedraws;

    // Hour 23 up wraps to 0, written without padding. The hour hand points straight up, 1000 / 1.5
    // long, and one click redraws once.
    UpDown1_UpClick(form());  // 23 -> 0
    EXPECT_EQ(clock().Text8, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(clock().hourAngle, 0);
    expectPoint(clock().Line3.end, 1500, 1200 - 1000 / 1.5f);
    expectPoint(clock().Line2.end, before.Line2.end.x, before.Line2.end.y);
    expectPoint(clock().Line1.end, before.Line1.end.x, before.Line1.end.y);
    EXPECT_EQ(session->windowView.clockRedraws, redraws + 1);

    UpDown2_DownClick(form());  // "00" -> 59
    EXPECT_EQ(clock().Text7, QStringLiteral("59"));
    EXPECT_FLOAT_EQ(clock().minuteAngle, 354);
    EXPECT_FLOAT_EQ(clock().hourAngle, 0);  // the hour hand does not follow the minutes
    expectPoint(clock().Line3.end, 1500, 1200 - 1000 / 1.5f);

    // The hour click takes the current minutes into account: 30 + 354/360*30 = 59.5.
    UpDown1_UpClick(form());  // 0 -> 1, now with the 59 minutes
    EXPECT_EQ(clock().Text8, QStringLiteral("1"));
    EXPECT_FLOAT_EQ(clock().hourAngle, 30 + 354.0f / 360 * 30);

    // Each step writes a start text straight into a box, clicks its spinner and checks the new
    // text. "07" down gives "6", "" up gives "1", and "9x" up gives "10" at 60 degrees. Hour steps
    // carry no angle, so only their text is checked.
    const struct {
        void (*click)(Form1&);
        QString ClockPanel::*box;
        const char* from;
        const char* to;
        float ClockPanel::*angle;
        float expected;
    } steps[] = {
        {UpDown1_DownClick, &ClockPanel::Text8, "0", "23", nullptr, 0},
        {UpDown1_DownClick, &ClockPanel::Text8, "07", "6", nullptr, 0},
        {UpDown1_UpClick, &ClockPanel::Text8, "", "1", nullptr, 0},
        {UpDown2_UpClick, &ClockPanel::Text7, "59", "0", &ClockPanel::minuteAngle, 0},
        {UpDown2_UpClick, &ClockPanel::Text7, "9x", "10", &ClockPanel::minuteAngle, 60},
        {UpDown3_UpClick, &ClockPanel::Text6, "59", "0", &ClockPanel::secondAngle, 0},
        {UpDown3_DownClick, &ClockPanel::Text6, "0", "59", &ClockPanel::secondAngle, 354},
        {UpDown3_DownClick, &ClockPanel::Text6, "30", "29", &ClockPanel::secondAngle, 174},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.from);
        clock().*s.box = QString::fromLatin1(s.from);
        s.click(form());
        EXPECT_EQ(clock().*s.box, QString::fromLatin1(s.to));
        if (s.angle) {
            EXPECT_FLOAT_EQ(clock().*s.angle, s.expected);
        }
    }
}

TEST_F(ClockPanelTest, TheClockNodeBringsThePanelToTheFront) {
    // On tab 1, node q77 brings the clock panel to the front.
    form().TabStrip1_Click(1);
    form().TreeView1_NodeClick(QStringLiteral("q77"));
    EXPECT_EQ(session->pageView.front, PageArea::ClockPanel);
    form().TreeView1_NodeClick(QStringLiteral("q7"));  // any other node gives the page area back
    EXPECT_EQ(session->pageView.front, PageArea::Browser1);
}

}  // namespace
}  // namespace tf
