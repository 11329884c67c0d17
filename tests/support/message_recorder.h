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
        : answer_(answer), which_(which) {}

    void Answer(QMessageBox::StandardButton answer) { answer_ = answer; }
    QStringList Texts() const {
        QStringList texts;
        for (const MessageRequest& request : requests)
            texts.append(request.text);
        return texts;
    }

    std::vector<MessageRequest> requests;

private:
    QMessageBox::StandardButton answer_;
    Answering which_;
    ScopedHook<SetMessageHandlerForTesting> handler_{[this](const MessageRequest& request) {
        requests.push_back(request);
        const bool asked = which_ == Answering::EveryBox || (request.buttons & QMessageBox::Yes);
        return asked ? answer_ : QMessageBox::Ok;
    }};
};
