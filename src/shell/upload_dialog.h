// SPDX-License-Identifier: GPL-3.0-or-later
// The score upload window `Form5` as a window; its logic is dialogs::UploadForm.
#pragma once

#include "dialogs/upload_form.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tf::shell {

class UploadDialog final : public QDialog {
    Q_OBJECT
public:
    UploadDialog(dialogs::UploadForm& form, QWidget* parent);
    ~UploadDialog() override;

    void done(int result) override;

private:
    void refresh();

    dialogs::UploadForm& form_;
    QLineEdit* name_;
    QComboBox* province_;
    QComboBox* grade_;
    QRadioButton* boy_;
    QRadioButton* girl_;
    QPushButton* submit_;
    QLabel* status_;
    QPushButton* close_;
};

}  // namespace tf::shell
