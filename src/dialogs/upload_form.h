// SPDX-License-Identifier: GPL-3.0-or-later
// `Form5`, the score upload window, without widgets. It shows the result, asks for the child's
// name, province or region, grade and sex, sends the result to the score server, remembers the
// child's details for the next time, opens the server's ranking page in the user's browser one
// second after the server has answered, and closes.
//
// The score server's address is the program's server address (app/server_address.h): the one
// set, else the program's own server on this machine. When none can be had, or the server cannot
// be reached, the window says so and the child closes it; nothing else depends on the upload.
#pragma once

#include "platform/score_server.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

namespace tf {
class Form1;
class Timer;
}  // namespace tf

namespace tf::dialogs {

class UploadForm {
public:
    static const QString kCaption;
    static const QString kSubmitCaption;
    static const QString kUserFile;
    static const QString kUploadPath;
    static const QString kRankingPath;
    static const QString kNoNameMessage;
    static const QString kNoProvinceMessage;
    static const QString kNoGradeMessage;
    static const QString kNoServerStatus;
    static const QString kSendingStatus;
    static const QString kSentStatus;
    static const QString kFailedStatus;
    static const QString kRefusedStatus;  // followed by the server's own words
    static const QStringList& provinces();  // the list of `Combo1`
    static const QStringList& grades();     // the list of `Combo2`

    // Form_Load: the result line, the query's first part, the remembered details.
    explicit UploadForm(Form1& form);
    ~UploadForm();
    UploadForm(const UploadForm&) = delete;
    UploadForm& operator=(const UploadForm&) = delete;

    Form1& owner() const { return form_; }

    QString Label1;        // the result
    QString Text1;         // name
    QString Combo1;        // province or region
    QString Combo2;        // grade
    bool Option1 = false;  // "男"
    bool Option2 = false;  // "女"

    void Command1_Click();
    bool command1Enabled() const { return command1Enabled_; }
    // What the window says about the upload: nothing yet, sending, sent, or what went wrong.
    const QString& status() const { return status_; }
    // The child closed the window: a late answer of the server changes nothing any more.
    void close();
    bool closed() const { return closed_; }
    // Called after every change the window did not make itself (server answer, timer, closing).
    std::function<void()> changed;

    // The query as built, unencoded ("difsort=加法/10以内加法【10题】&fenshutime=15...").
    QString queryText() const;
    // The request address: server + "/plim/qorvu.asp?" + the query with every value
    // percent-encoded as UTF-8, so a "&" or "#" in a name cannot break the query.
    QString requestUrl() const;

private:
    void replyArrived(const ScoreServerReply& reply);
    void Timer1_Timer();
    void notify();
    // The server's address, found at first need (that may start the program's own server).
    QString server() const;

    Form1& form_;
    mutable QString server_;
    QList<std::pair<QString, QString>> uploadQuery;
    std::unique_ptr<Timer> Timer1;
    bool command1Enabled_ = true;
    bool closed_ = false;
    QString status_;
    // Lets a server answer that arrives after the window is gone find out that it is.
    std::shared_ptr<UploadForm*> self_;
};

}  // namespace tf::dialogs
