// SPDX-License-Identifier: GPL-3.0-or-later
// The clock panel `Picture2` of the lesson "认识钟表和时间": an analogue clock that follows the
// system time, and the frame "设置时间" where the child stops it and sets the hands by hand.
// The geometry is in twips (15 to a pixel at 96 dpi), y growing downwards; the shell's widget
// converts. The widget draws what this state says; the state changes only here.
#pragma once

#include <QString>

namespace tf {

class Form1;

struct ClockPoint {
    float x = 0;
    float y = 0;
};

// One of the line shapes `Line1`..`Line3`.
struct ClockHand {
    ClockPoint start;
    ClockPoint end;
    int width = 1;
};

struct ClockPanel {
    float clockCentreX = 0;
    float clockCentreY = 0;
    float clockRadius = 0;  // length of the second hand
    float secondAngle = 0;  // degrees, clockwise from 12 o'clock
    float minuteAngle = 0;
    float hourAngle = 0;
    ClockHand Line1{{}, {}, 2};  // second hand
    ClockHand Line2{{}, {}, 4};  // minute hand
    ClockHand Line3{{}, {}, 6};  // hour hand
    QString Text6;               // seconds
    QString Text7;               // minutes
    QString Text8;               // hours
    bool Check1 = false;         // "设置时间": the clock stands still while ticked
};

// Where a hand of this length ends at this angle.
ClockPoint clockHandEnd(const ClockPanel& c, float angle, float length);
// The hour hand's angle for an hour of 0..23 and the minute hand's angle.
float clockHourAngle(int hours, float minuteAngle);

// The geometry from the inner size of the clock face `Picture1` (twips); on every resize.
void layoutClock(Form1& f, float innerWidth, float innerHeight);
// Every tick of `Timer4`: the hands and the boxes show the system time.
void DrawClock(Form1& f);
void Check1_Click(Form1& f, bool ticked);
// The spinners beside the hours (`UpDown1`), minutes (`UpDown2`) and seconds (`UpDown3`) boxes.
void UpDown1_UpClick(Form1& f);
void UpDown1_DownClick(Form1& f);
void UpDown2_UpClick(Form1& f);
void UpDown2_DownClick(Form1& f);
void UpDown3_UpClick(Form1& f);
void UpDown3_DownClick(Form1& f);

}  // namespace tf
