/*
 * Shows message boxes, or passes the request to a replacement handler when one is set. The
 * overload taking a string number and AskYesNo both build a request and go through the first
 * ShowMessage, so one handler catches them all. The handler is shared by the whole process and
 * stays until it is replaced.
 */
#include "binder/command_router_messages.h"

#include "resources/strings.h"

namespace {

std::function<QMessageBox::StandardButton(const MessageRequest&)>& Handler() {
    static std::function<QMessageBox::StandardButton(const MessageRequest&)> handler;
    return handler;
}

} // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, const MessageRequest& request) {
    // The handler gets the request as it was made: an empty caption is still empty, and the parent
    // is not passed.
    if (Handler())
        return Handler()(request);
    const QString caption = request.caption.isEmpty() ? LoadString(StringId::AppTitle) : request.caption;
    QMessageBox box(request.icon, caption, request.text, request.buttons, parent);
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, int stringId) {
    return ShowMessage(parent,
                       MessageRequest{LoadString(stringId), {}, QMessageBox::Warning, QMessageBox::Ok});
}

bool AskYesNo(QWidget* parent, int stringId) {
    // Any answer other than Yes, from a box or a handler, counts as no.
    return ShowMessage(parent, MessageRequest{LoadString(stringId),
                                              {},
                                              QMessageBox::Warning,
                                              QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
}

void SetMessageHandler(std::function<QMessageBox::StandardButton(const MessageRequest&)> handler) {
    Handler() = std::move(handler);
}

void SetMessageHandlerForTesting(std::function<QMessageBox::StandardButton(const MessageRequest&)> handler) {
    SetMessageHandler(std::move(handler));
}
