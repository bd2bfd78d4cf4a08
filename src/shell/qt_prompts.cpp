// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt_prompts.h"

#include "shell/login_dialog.h"
#include "shell/modal_gate.h"
#include "shell/option_dialog.h"
#include "shell/password_dialog.h"
#include "shell/upload_dialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace tf::shell {

namespace {

const QString kTitle = QStringLiteral("提示");

// A dialog window around its form's logic, shown modally; timer ticks wait until it closes.
template <class Dialog, class Form>
void runModal(ModalGate& gate, Form& form, QWidget* owner) {
    ModalGate::Scope hold(gate);
    Dialog dialog(form, owner);
    dialog.exec();
}

// Runs a job right after a window's first paint: posted from its first expose, the job comes
// after the paint that the expose starts, so the window is on screen before the job begins.
// It watches the whole application rather than making the dialog's window early: a window made
// before exec() would not be modal.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget* dialog, QObject* context, std::function<void()> job)
        : QObject(dialog), dialog_(dialog), context_(context), job_(std::move(job)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && job_ && watched == dialog_->windowHandle() &&
            dialog_->windowHandle()->isExposed()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, context_, std::exchange(job_, {}));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* dialog_;
    QObject* context_;
    std::function<void()> job_;
};

}  // namespace

QWidget* QtPrompts::owner() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : parent_;
}

void QtPrompts::message(const QString& text) {
    ModalGate::Scope hold(gate_);
    QMessageBox::information(owner(), kTitle, text, QMessageBox::Ok);
}

bool QtPrompts::askYesNo(const QString& text) {
    ModalGate::Scope hold(gate_);
    return QMessageBox::question(owner(), kTitle, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtPrompts::showLogin(dialogs::LoginForm& form) {
    ModalGate::Scope hold(gate_);
    LoginDialog dialog(form, owner());
    if (whileLoginWaits) {
        QObject* context = parent_ ? static_cast<QObject*>(parent_) : qApp;
        new AfterFirstPaint(&dialog, context, std::exchange(whileLoginWaits, {}));
    }
    dialog.exec();
}
void QtPrompts::showOptions(dialogs::OptionForm& form) { runModal<OptionDialog>(gate_, form, owner()); }
void QtPrompts::showChangePassword(dialogs::PasswordForm& form) { runModal<PasswordDialog>(gate_, form, owner()); }
void QtPrompts::showUpload(dialogs::UploadForm& form) { runModal<UploadDialog>(gate_, form, owner()); }

}  // namespace tf::shell
