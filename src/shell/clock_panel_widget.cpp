// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/clock_panel_widget.h"

#include "app/form1.h"
#include "shell/clock_face.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace tf::shell {

ClockPanelWidget::ClockPanelWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture2"));
    auto* row = new QHBoxLayout(this);
    face_ = new ClockFace(this);
    row->addWidget(face_, 1);

    auto* frame = new QGroupBox(QStringLiteral("设置时间"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* column = new QVBoxLayout(frame);
    auto* time = new QHBoxLayout;
    // Each box is bound to a ClockPanel text through a member pointer: Text8 holds hours, Text7
    // minutes, Text6 seconds.
    hours_ = box(QStringLiteral("Text8"), &ClockPanel::Text8);
    minutes_ = box(QStringLiteral("Text7"), &ClockPanel::Text7);
    seconds_ = box(QStringLiteral("Text6"), &ClockPanel::Text6);
    time->addWidget(hours_);
    // Each spinner comes right after its box; its arrows call that field's up and down procedures
    // on the form.
    time->addWidget(spinner(QStringLiteral("UpDown1"), UpDown1_UpClick, UpDown1_DownClick));
    time->addWidget(new QLabel(QStringLiteral(":"), frame));
    time->addWidget(minutes_);
    time->addWidget(spinner(QStringLiteral("UpDown2"), UpDown2_UpClick, UpDown2_DownClick));
    time->addWidget(new QLabel(QStringLiteral(":"), frame));
    time->addWidget(seconds_);
    time->addWidget(spinner(QStringLiteral("UpDown3"), UpDown3_UpClick, UpDown3_DownClick));
    column->addLayout(time);
    check_ = new QCheckBox(QStringLiteral("设置时间"), frame);
    check_->setObjectName(QStringLiteral("Check1"));
    column->addWidget(check_);
    column->addStretch(1);
    row->addWidget(frame, 0, Qt::AlignTop);

    // toggled also fires when the program sets the box; refresh blocks the signal, so only the
    // user's clicks reach Check1_Click.
    connect(check_, &QCheckBox::toggled, this, [this](bool on) {
        if (form_) Check1_Click(*form_, on);
    });
}

QLineEdit* ClockPanelWidget::box(const QString& name, QString ClockPanel::*text) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    // At most two digits, and an empty box is allowed so it can be cleared while typing. Ranges
    // such as 0 to 59 are not checked here.
    edit->setMaxLength(2);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), edit));
    edit->setAlignment(Qt::AlignCenter);
    // Wide enough for three zeros plus 14 px of padding.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 14);
    // textEdited fires only for the user's typing, not for setText, so refresh never writes back
    // into the form. The text is stored without calling any clock procedure.
    connect(edit, &QLineEdit::textEdited, this, [this, text](const QString& typed) {
        if (form_) form_->clockPanel.*text = typed;
    });
    return edit;
}

QWidget* ClockPanelWidget::spinner(const QString& name, void (*up)(Form1&), void (*down)(Form1&)) {
    auto* pair = new QWidget(this);
    pair->setObjectName(name);
    auto* column = new QVBoxLayout(pair);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const bool isUp : {true, false}) {
        auto* button = new QToolButton(pair);
        button->setObjectName(isUp ? QStringLiteral("up") : QStringLiteral("down"));
        button->setArrowType(isUp ? Qt::UpArrow : Qt::DownArrow);
        // Holding an arrow repeats clicked, stepping the field again and again.
        button->setAutoRepeat(true);
        button->setFixedSize(20, 13);
        column->addWidget(button);
        // The up or down procedure is picked when the connection is made, one for each button.
        connect(button, &QToolButton::clicked, this, [this, step = isUp ? up : down] {
            if (form_) step(*form_);
        });
    }
    return pair;
}

// The face gets the form too, so it lays itself out before refresh draws the first state.
void ClockPanelWidget::setForm(Form1& form) {
    form_ = &form;
    face_->setForm(form);
    refresh();
}

// Before setForm there is nothing to show.
void ClockPanelWidget::refresh() {
    if (!form_) return;
    const ClockPanel& c = form_->clockPanel;
    // Only changed texts are set, so a box being typed in keeps its cursor.
    for (auto [edit, text] :
         {std::pair{hours_, &c.Text8}, std::pair{minutes_, &c.Text7}, std::pair{seconds_, &c.Text6}})
        if (edit->text() != *text) edit->setText(*text);
    if (check_->isChecked() != c.Check1) {
        // The blocker lasts only for this scope, so later user toggles reach Check1_Click again.
        QSignalBlocker block(check_);
        check_->setChecked(c.Check1);
    }
    // Schedules a repaint so the hands follow the new clock state.
    face_->update();
}

}  // namespace tf::shell
