#pragma once
// Answers the message boxes a test brings up without waiting for a user and keeps what they asked, for the
// life of the object.
#include "binder/command_router_messages.h"
#include "support/scoped_hook.h"

#include <QStringList>

#include <vector>

class MessageRecorder {
public:
    // Which boxes get the answer: every one, or those that offer Yes (the others get OK).
    enum class Answering { EveryBox, Questions };

    explicit MessageRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok,
                             Answering which = Answering::EveryBox)
        : mAnswer_(answer), mWhich_(which) {}

    void Answer(QMessageBox::StandardButton answer) { mAnswer_ = answer; }
    QStringList Texts() const {
        QStringList texts;
        for (const MessageRequest& request : requests)
            texts.append(request.text);
        return texts;
    }

    std::vector<MessageRequest> requests;

private:
    QMessageBox::StandardButton mAnswer_;
    Answering mWhich_;
    ScopedHook<SetMessageHandlerForTesting> mHandler_{[this](const MessageRequest& request) {
        requests.push_back(request);
        const bool asked = mWhich_ == Answering::EveryBox || (request.buttons & QMessageBox::Yes);
        return asked ? mAnswer_ : QMessageBox::Ok;
    }};
};
