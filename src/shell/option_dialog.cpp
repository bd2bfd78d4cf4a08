// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/option_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tf::shell {

using dialogs::OptionForm;

// Builds one group box per OptionForm group, placed two to a row: group g goes to row g / 2,
// column g % 2, so group 3 lands at row 1, column 1. Inside a box the radio buttons share a
// QButtonGroup whose ids are their indices in the group's list.
OptionDialog::OptionDialog(OptionForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setWindowTitle(OptionForm::kCaption);
    setObjectName(QStringLiteral("frmOption"));
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int g = 0; g < OptionForm::kGroupCount; ++g) {
        const auto& design = OptionForm::groups()[g];
        auto* box = new QGroupBox(design.caption, this);
        box->setObjectName(QStringLiteral("group%1").arg(g));
        auto* row = new QHBoxLayout(box);
        auto* buttons = new QButtonGroup(box);
        for (int b = 0; b < design.buttons.size(); ++b) {
            auto* radio = new QRadioButton(design.buttons[b], box);
            radio->setObjectName(QStringLiteral("option%1_%2").arg(g).arg(b));
            // Only the radio whose index equals form_.selected(g) starts checked; if that index
            // matches no button, none of them is.
            radio->setChecked(form_.selected(g) == b);
            buttons->addButton(radio, b);
            row->addWidget(radio);
        }
        // g is captured by value so each box reports its own group; the clicked button's id is its
        // index, so each click goes straight to form_.select without waiting for OK.
        connect(buttons, &QButtonGroup::idClicked, this, [this, g](int b) { form_.select(g, b); });
        grid->addWidget(box, g / 2, g % 2);
    }
    column->addLayout(grid);
    auto* ok = new QPushButton(OptionForm::kOkCaption, this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok);
    buttonRow->addStretch(1);
    column->addLayout(buttonRow);
    // Selections have already reached the form click by click, so OK only adds okClick and then
    // closes the dialog as accepted.
    connect(ok, &QPushButton::clicked, this, [this] {
        form_.okClick();
        accept();
    });
}

}  // namespace tf::shell
