// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clock_panel.h"

#include "app/form1.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr float kRimGap = 200;  // twips between the second hand's tip and the face's edge

float secondLength(const ClockPanel& c) { return c.clockRadius; }
float minuteLength(const ClockPanel& c) { return c.clockRadius / 5 * 4; }
float hourLength(const ClockPanel& c) { return c.clockRadius / 1.5f; }

void placeSecondHand(ClockPanel& c) { c.Line1.end = clockHandEnd(c, c.secondAngle, secondLength(c)); }
void placeMinuteHand(ClockPanel& c) { c.Line2.end = clockHandEnd(c, c.minuteAngle, minuteLength(c)); }
void placeHourHand(ClockPanel& c) { c.Line3.end = clockHandEnd(c, c.hourAngle, hourLength(c)); }

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The number in a box as the spinners read it: the value at the start of its text.
int boxNumber(const QString& text) { return static_cast<int>(std::floor(leadingNumber(text))); }

// One spinner click on a box that runs from 0 to `top` and wraps around at either end. The
// spinners write plain numbers ("7", not "07").
int spin(QString& box, int top, bool up) {
    const int n = boxNumber(box);
    const int next = up ? (n < top ? n + 1 : 0) : (n > 0 ? n - 1 : top);
    box = QString::number(next);
    return next;
}

void spinHours(Form1& f, bool up) {
    ClockPanel& c = f.clockPanel;
    c.hourAngle = clockHourAngle(spin(c.Text8, 23, up), c.minuteAngle);
    placeHourHand(c);
    f.platform.window.clockChanged();
}

void spinMinutes(Form1& f, bool up) {
    ClockPanel& c = f.clockPanel;
    c.minuteAngle = static_cast<float>(spin(c.Text7, 59, up) * 6);
    placeMinuteHand(c);  // the hour hand stays where it is
    f.platform.window.clockChanged();
}

void spinSeconds(Form1& f, bool up) {
    ClockPanel& c = f.clockPanel;
    c.secondAngle = static_cast<float>(spin(c.Text6, 59, up) * 6);
    placeSecondHand(c);
    f.platform.window.clockChanged();
}

}  // namespace

ClockPoint clockHandEnd(const ClockPanel& c, float angle, float length) {
    const double a = (angle - 90.0) / 180.0 * kPi;
    return {static_cast<float>(c.clockCentreX + length * std::cos(a)),
            static_cast<float>(c.clockCentreY + length * std::sin(a))};
}

float clockHourAngle(int hours, float minuteAngle) {
    const int onDial = hours > 12 ? hours - 12 : hours;  // 12 o'clock is 360 degrees, midnight 0
    return static_cast<float>(onDial * 30) + minuteAngle / 360 * 30;
}

void layoutClock(Form1& f, float innerWidth, float innerHeight) {
    ClockPanel& c = f.clockPanel;
    c.clockCentreX = innerWidth / 2;
    c.clockCentreY = innerHeight / 2;
    // A face too small for the gap would turn the hands round; they shrink to nothing instead.
    c.clockRadius = std::max(0.0f, std::min(c.clockCentreX, c.clockCentreY) - kRimGap);
    for (ClockHand* hand : {&c.Line1, &c.Line2, &c.Line3}) hand->start = {c.clockCentreX, c.clockCentreY};
    // The ends follow the new size at once: a stopped clock would otherwise keep hands drawn
    // for the old size until the child touches a spinner.
    placeSecondHand(c);
    placeMinuteHand(c);
    placeHourHand(c);
    f.platform.window.clockChanged();
}

void DrawClock(Form1& f) {
    ClockPanel& c = f.clockPanel;
    const QTime now = f.platform.clock.currentTime();
    const int s = now.second();
    const int m = now.minute();
    const int h = now.hour();
    c.secondAngle = static_cast<float>(s * 6);
    c.minuteAngle = static_cast<float>(m * 6);
    c.hourAngle = clockHourAngle(h, c.minuteAngle);
    placeSecondHand(c);
    placeMinuteHand(c);
    placeHourHand(c);
    c.Text6 = twoDigits(s);
    c.Text7 = twoDigits(m);
    c.Text8 = twoDigits(h);
    f.platform.window.clockChanged();
}

void Check1_Click(Form1& f, bool ticked) {
    f.clockPanel.Check1 = ticked;
    f.Timer4->setEnabled(!ticked);
    f.platform.window.clockChanged();
}

void UpDown1_UpClick(Form1& f) { spinHours(f, true); }
void UpDown1_DownClick(Form1& f) { spinHours(f, false); }
void UpDown2_UpClick(Form1& f) { spinMinutes(f, true); }
void UpDown2_DownClick(Form1& f) { spinMinutes(f, false); }
void UpDown3_UpClick(Form1& f) { spinSeconds(f, true); }
void UpDown3_DownClick(Form1& f) { spinSeconds(f, false); }

}  // namespace tf
