#include "binder/command_router_messages.h"

#include "resources/strings.h"

namespace {

std::function<QMessageBox::StandardButton(const MessageRequest&)>& Handler() {
    static std::function<QMessageBox::StandardButton(const MessageRequest&)> handler;
    return handler;
}

} // namespace

std::unique_ptr<QMessageBox> MessageBoxFor(QWidget* parent, const MessageRequest& request) {
    const QString caption = request.caption.isEmpty() ? LoadString(StringId::AppTitle) : request.caption;
    auto box = std::make_unique<QMessageBox>(request.icon, caption, QString(), request.buttons, parent);
    // Messages name files and items: their text is shown as written, never as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setText(request.text);
    return box;
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, const MessageRequest& request) {
    if (Handler())
        return Handler()(request);
    return QMessageBox::StandardButton(MessageBoxFor(parent, request)->exec());
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, int stringId) {
    return ShowMessage(parent,
                       MessageRequest{LoadString(stringId), {}, QMessageBox::Warning, QMessageBox::Ok});
}

bool AskYesNo(QWidget* parent, int stringId) {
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
