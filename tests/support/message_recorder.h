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
        : m_answer(answer), m_which(which) {}

    void Answer(QMessageBox::StandardButton answer) { m_answer = answer; }
    QStringList Texts() const {
        QStringList texts;
        for (const MessageRequest& request : requests)
            texts.append(request.text);
        return texts;
    }

    std::vector<MessageRequest> requests;

private:
    QMessageBox::StandardButton m_answer;
    Answering m_which;
    ScopedHook<SetMessageHandlerForTesting> m_handler{[this](const MessageRequest& request) {
        requests.push_back(request);
        const bool asked = m_which == Answering::EveryBox || (request.buttons & QMessageBox::Yes);
        return asked ? m_answer : QMessageBox::Ok;
    }};
};
