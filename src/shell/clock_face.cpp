// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/clock_face.h"

#include "app/form1.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace tf::shell {
namespace {

// The hands in colours a child tells apart at a glance: hour dark blue, minute green, second red.
const QColor kHourColour(0x1f, 0x2f, 0x86);
const QColor kMinuteColour(0x1b, 0x8a, 0x3c);
const QColor kSecondColour(0xd6, 0x1f, 0x1f);

// ClockPoint coordinates are in twips; at 15 twips per pixel, 1500 twips is 100 px.
QPointF toPixels(const ClockPoint& p) { return {p.x / ClockFace::kTwipsPerPixel, p.y / ClockFace::kTwipsPerPixel}; }

QPointF onDial(QPointF centre, qreal angleDegrees, qreal radius) {
    // Subtracting 90 puts 0 degrees at twelve o'clock. Screen y grows downward, so angles turn
    // clockwise: 90 gives a = 0, pointing right, at three o'clock.
    const qreal a = qDegreesToRadians(angleDegrees - 90);
    return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

void drawHand(QPainter& p, const ClockHand& hand, const QColor& colour) {
    p.setPen(QPen(colour, hand.width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(toPixels(hand.start), toPixels(hand.end));
}

}  // namespace

ClockFace::ClockFace(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setMinimumSize(160, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ClockFace::setForm(Form1& form) {
    form_ = &form;
    relayout();
}

// Each resize lays the clock out again through layoutClock, in twips, so the hands match the
// widget's current size; before setForm nothing is laid out.
void ClockFace::resizeEvent(QResizeEvent*) { relayout(); }

void ClockFace::relayout() {
    if (form_) layoutClock(*form_, width() * kTwipsPerPixel, height() * kTwipsPerPixel);
}

void ClockFace::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The background is filled even before a form is set, so an unattached face paints blank.
    p.fillRect(rect(), palette().window());
    if (!form_) return;
    const ClockPanel& c = form_->clockPanel;
    const QPointF centre(c.clockCentreX / kTwipsPerPixel, c.clockCentreY / kTwipsPerPixel);
    // The radius keeps a 4 px margin from the nearer of the centre's distances to the left and top
    // edges.
    const qreal rim = std::min(centre.x(), centre.y()) - 4;
    // Too small to draw a readable face, so only the background is shown.
    if (rim <= 10) return;

    // Dial.
    p.setPen(QPen(QColor(0x44, 0x55, 0x77), 3));
    p.setBrush(QColor(0xff, 0xfd, 0xf4));
    p.drawEllipse(centre, rim, rim);

    // Minute ticks, longer and heavier at the hours.
    for (int i = 0; i < 60; ++i) {
        // Every fifth tick marks an hour. Its length is 9% of the radius against 4%, and ticks are
        // 6 degrees apart.
        const bool hour = i % 5 == 0;
        p.setPen(QPen(QColor(0x33, 0x33, 0x33), hour ? 3 : 1, Qt::SolidLine, Qt::RoundCap));
        const qreal outer = rim - 5;
        const qreal inner = outer - (hour ? rim * 0.09 : rim * 0.04);
        p.drawLine(onDial(centre, i * 6, inner), onDial(centre, i * 6, outer));
    }

    // Numbers 1 to 12.
    QFont font = p.font();
    // The font is at least 10 px: a 76 px rim gives 10.64, cut to 10.
    font.setPixelSize(std::max(10, static_cast<int>(rim * 0.14)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x22, 0x22, 0x22));
    const qreal numberRadius = rim * 0.76;
    // A square 1.6 times the font height, centred on the number's point, so that "10" to "12" fit
    // unclipped.
    const qreal box = font.pixelSize() * 1.6;
    for (int n = 1; n <= 12; ++n) {
        const QPointF at = onDial(centre, n * 30, numberRadius);
        p.drawText(QRectF(at.x() - box / 2, at.y() - box / 2, box, box), Qt::AlignCenter, QString::number(n));
    }

    // Hands: hour below minute below second.
    drawHand(p, c.Line3, kHourColour);
    drawHand(p, c.Line2, kMinuteColour);
    drawHand(p, c.Line1, kSecondColour);
    p.setPen(Qt::NoPen);
    p.setBrush(kSecondColour);
    p.drawEllipse(centre, 5, 5);
}

}  // namespace tf::shell
