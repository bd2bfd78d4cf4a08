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
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWindow* window, QObject* context, std::function<void()> job)
        : QObject(window), window_(window), context_(context), job_(std::move(job)) {
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, context_, std::move(job_));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWindow* window_;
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
        dialog.winId();  // makes its window, to watch it from its first expose
        QObject* context = parent_ ? static_cast<QObject*>(parent_) : qApp;
        new AfterFirstPaint(dialog.windowHandle(), context, std::exchange(whileLoginWaits, {}));
    }
    dialog.exec();
}
void QtPrompts::showOptions(dialogs::OptionForm& form) { runModal<OptionDialog>(gate_, form, owner()); }
void QtPrompts::showChangePassword(dialogs::PasswordForm& form) { runModal<PasswordDialog>(gate_, form, owner()); }
void QtPrompts::showUpload(dialogs::UploadForm& form) { runModal<UploadDialog>(gate_, form, owner()); }

}  // namespace tf::shell
