// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/upload_dialog.h"

#include "server/upload_fields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tf::shell {

using dialogs::UploadForm;

namespace {

// Typed text is never added to the list (NoInsert). With the index at -1 no entry is selected, and
// the edit text shows the form's value as it stands, even one the list lacks.
QComboBox* listBox(const QStringList& items, const QString& text, const QString& name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);  // the child may type; the check accepts only listed entries
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
    return combo;
}

}  // namespace

UploadDialog::UploadDialog(UploadForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setWindowTitle(UploadForm::kCaption);
    setObjectName(QStringLiteral("Form5"));
    auto* layout = new QFormLayout(this);

    // Name, lists and result are seeded from the form's current values.
    name_ = new QLineEdit(form_.Text1, this);
    name_->setObjectName(QStringLiteral("Text1"));
    name_->setMaxLength(server::kMaxNameLength);  // the score server takes no longer name
    province_ = listBox(UploadForm::provinces(), form_.Combo1, QStringLiteral("Combo1"), this);
    grade_ = listBox(UploadForm::grades(), form_.Combo2, QStringLiteral("Combo2"), this);
    boy_ = new QRadioButton(QStringLiteral("男"), this);
    boy_->setObjectName(QStringLiteral("Option1"));
    girl_ = new QRadioButton(QStringLiteral("女"), this);
    girl_->setObjectName(QStringLiteral("Option2"));
    auto* sexRow = new QHBoxLayout;
    sexRow->addWidget(boy_);
    sexRow->addWidget(girl_);
    sexRow->addStretch(1);
    auto* result = new QLabel(form_.Label1, this);
    result->setObjectName(QStringLiteral("Label1"));
    result->setWordWrap(true);

    layout->addRow(QStringLiteral("姓名："), name_);
    layout->addRow(QStringLiteral("省份："), province_);
    layout->addRow(QStringLiteral("年级："), grade_);
    layout->addRow(QStringLiteral("性别："), sexRow);
    layout->addRow(QStringLiteral("成绩："), result);

    submit_ = new QPushButton(UploadForm::kSubmitCaption, this);
    submit_->setObjectName(QStringLiteral("Command1"));
    submit_->setDefault(true);
    layout->addRow(submit_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    layout->addRow(status_);
    // When nothing can be sent, a plain button to leave is easier for a child than the close box.
    close_ = new QPushButton(QStringLiteral("关闭"), this);
    close_->setObjectName(QStringLiteral("close"));
    layout->addRow(close_);
    setMinimumWidth(420);

    // Every field is copied back into the form before Command1_Click, so the form judges what is
    // on screen. Afterwards, refresh shows its verdict.
    connect(submit_, &QPushButton::clicked, this, [this] {
        form_.Text1 = name_->text();
        form_.Combo1 = province_->currentText();
        form_.Combo2 = grade_->currentText();
        form_.Option1 = boy_->isChecked();
        form_.Option2 = girl_->isChecked();
        form_.Command1_Click();
        refresh();
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // The form calls back whenever it changes, for instance when a reply arrives later. The
    // destructor clears this hook so the form never calls into a destroyed dialog.
    form_.changed = [this] { refresh(); };
    refresh();
}

UploadDialog::~UploadDialog() { form_.changed = nullptr; }

// Every way out (accept, reject, the close box, Escape) passes through done, so the form is closed
// on each.
void UploadDialog::done(int result) {
    form_.close();
    QDialog::done(result);
}

void UploadDialog::refresh() {
    submit_->setEnabled(form_.command1Enabled());
    status_->setText(form_.status());
    status_->setVisible(!form_.status().isEmpty());
    // The close button shows only when there is no server or the status begins with the failed
    // text.
    const bool stuck =
        form_.status() == UploadForm::kNoServerStatus || form_.status().startsWith(UploadForm::kFailedStatus);
    close_->setVisible(stuck);
    adjustSize();  // room for the status lines, which may wrap
    // The isVisible check keeps the constructor's first refresh from accepting a dialog that
    // exec() has not shown yet.
    if (form_.closed() && isVisible()) accept();
}

}  // namespace tf::shell
