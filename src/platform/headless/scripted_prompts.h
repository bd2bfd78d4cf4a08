// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and dialogs answered from a script; everything asked is recorded.
#pragma once

#include "app/form1.h"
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
    // Remembers the result the upload window would have shown.
    void showUpload(Form1& form) override {
        uploads << form.WangluoChengji1 + u'|' + form.WangluoChengji2 + u'|' + form.WangluoChengji3;
    }

    QStringList messages;
    QStringList questions;
    std::deque<bool> yesNoAnswers;
    std::deque<std::function<void(dialogs::LoginForm&)>> loginScripts;
    int loginsShown = 0;
    QStringList uploads;  // "WangluoChengji1|2|3" of every upload window shown
};

}  // namespace tf::headless
