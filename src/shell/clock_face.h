// SPDX-License-Identifier: GPL-3.0-or-later
// The clock face `Picture1`: dial, ticks, the numbers 1 to 12 and the three hands where
// Form1::clockPanel puts them. Its size is the clock's geometry (handed to layoutClock).
#pragma once

#include <QWidget>

namespace tf {
class Form1;
}

namespace tf::shell {

class ClockFace final : public QWidget {
    Q_OBJECT
public:
    explicit ClockFace(QWidget* parent);
    void setForm(Form1& form);

    static constexpr float kTwipsPerPixel = 15;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    Form1* form_ = nullptr;
};

}  // namespace tf::shell
