// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and dialogs answered from a script; everything asked is recorded.
#pragma once

#include "app/form1.h"
#include "dialogs/option_form.h"
#include "dialogs/password_form.h"
#include "dialogs/upload_form.h"
#include "platform/prompts.h"

#include <QStringList>
#include <deque>
#include <functional>

namespace tf::headless {

class ScriptedPrompts final : public Prompts {
public:
    void message(const QString& text) override { messages << text; }
    bool askYesNo(const QString& text) override {
        questions << text;
        if (yesNoAnswers.empty()) return false;
        const bool a = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return a;
    }
    void showLogin(dialogs::LoginForm& form) override {
        ++loginsShown;
        if (loginScripts.empty()) return;  // closed without "确定"
        auto script = std::move(loginScripts.front());
        loginScripts.pop_front();
        script(form);
    }
    void showOptions(dialogs::OptionForm& form) override { runScript(optionScripts, optionsShown, form); }
    void showChangePassword(dialogs::PasswordForm& form) override { runScript(passwordScripts, passwordsShown, form); }
    // Remembers the result the upload window was opened with, then runs its script (if any).
    void showUpload(dialogs::UploadForm& form) override {
        const Form1& f = form.owner();
        uploads << f.WangluoChengji1 + u'|' + f.WangluoChengji2 + u'|' + f.WangluoChengji3;
        int shown = 0;
        runScript(uploadScripts, shown, form);
    }

    QStringList messages;
    QStringList questions;
    std::deque<bool> yesNoAnswers;
    std::deque<std::function<void(dialogs::LoginForm&)>> loginScripts;
    int loginsShown = 0;
    QStringList uploads;  // "WangluoChengji1|2|3" of every upload window shown
    // A dialog without a script is closed at once with its close box.
    std::deque<std::function<void(dialogs::OptionForm&)>> optionScripts;
    std::deque<std::function<void(dialogs::PasswordForm&)>> passwordScripts;
    std::deque<std::function<void(dialogs::UploadForm&)>> uploadScripts;
    int optionsShown = 0;
    int passwordsShown = 0;

private:
    template <typename Form>
    static void runScript(std::deque<std::function<void(Form&)>>& scripts, int& shown, Form& form) {
        ++shown;
        if (scripts.empty()) return;
        auto script = std::move(scripts.front());
        scripts.pop_front();
        script(form);
    }
};

}  // namespace tf::headless
