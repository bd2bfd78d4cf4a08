// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog `frmOption` as a window; its logic is dialogs::OptionForm.
#pragma once

#include "dialogs/option_form.h"

#include <QDialog>

namespace tf::shell {

class OptionDialog final : public QDialog {
    Q_OBJECT
public:
    OptionDialog(dialogs::OptionForm& form, QWidget* parent);

private:
    dialogs::OptionForm& form_;
};

}  // namespace tf::shell
