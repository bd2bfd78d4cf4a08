// SPDX-License-Identifier: GPL-3.0-or-later
// The clock panel `Picture2`: the clock face `Picture1` with its three hands, and the frame
// "设置时间" with the hours, minutes and seconds boxes, their spinners and the check box.
// It only shows Form1::clockPanel and passes clicks to the clock's procedures.
#pragma once

#include "app/clock_panel.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace tf {
class Form1;
}

namespace tf::shell {

class ClockFace;

class ClockPanelWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ClockPanelWidget(QWidget* parent);
    // The panel exists before the window's Form1 does; nothing is drawn or passed on until then.
    void setForm(Form1& form);
    // Shows the current clock state (after Form1 told the window the clock changed).
    void refresh();
    ClockFace* face() const { return face_; }

private:
    QWidget* spinner(const QString& name, void (*up)(Form1&), void (*down)(Form1&));
    QLineEdit* box(const QString& name, QString ClockPanel::*text);

    Form1* form_ = nullptr;
    ClockFace* face_;
    QLineEdit* hours_;
    QLineEdit* minutes_;
    QLineEdit* seconds_;
    QCheckBox* check_;
};

}  // namespace tf::shell
