/*
 * Turns message requests into modal boxes, or hands them to an installed handler instead. The
 * ShowMessage overloads, AskYesNo and AskOccurrenceScope all end in ShowChoice, which asks the
 * handler first and builds a box through MessageBoxFor only when there is none. The handler is the
 * one piece of shared state, and it stays in force until it is replaced.
 */
#include "binder/command_router_messages.h"

#include "resources/strings.h"

#include <QAbstractButton>

namespace {

// A static inside the function is built on first use, so a handler can be set however early the
// call comes. It is returned by reference because SetMessageHandler assigns through it.
std::function<QMessageBox::StandardButton(const MessageRequest&)>& Handler() {
    static std::function<QMessageBox::StandardButton(const MessageRequest&)> handler;
    return handler;
}

} // namespace

// The constructor gets an empty text, so that the real one is set only after the plain-text format
// is in force.
std::unique_ptr<QMessageBox> MessageBoxFor(QWidget* parent, const MessageRequest& request) {
    const QString caption = request.caption.isEmpty() ? LoadString(StringId::AppTitle) : request.caption;
    auto box = std::make_unique<QMessageBox>(request.icon, caption, QString(), request.buttons, parent);
    // Messages name files and items: their text is shown as written, never as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setText(request.text);
    return box;
}

QMessageBox::StandardButton ShowChoice(QWidget* parent, const MessageRequest& request,
                                       const ButtonTexts& texts) {
    // The handler sees the request but not `texts`, so it must answer with a standard button, not
    // with a wording.
    if (Handler())
        return Handler()(request);
    const std::unique_ptr<QMessageBox> box = MessageBoxFor(parent, request);
    for (const auto& [button, text] : texts)
        if (QAbstractButton* shown = box->button(button))
            shown->setText(text);
    return QMessageBox::StandardButton(box->exec());
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, const MessageRequest& request) {
    return ShowChoice(parent, request, {});
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, int stringId) {
    return ShowMessage(parent,
                       MessageRequest{LoadString(stringId), {}, QMessageBox::Warning, QMessageBox::Ok});
}

// Every answer other than Yes counts as no, including a button the handler returns that the box
// would not have offered.
bool AskYesNo(QWidget* parent, int stringId) {
    return ShowMessage(parent, MessageRequest{LoadString(stringId),
                                              {},
                                              QMessageBox::Warning,
                                              QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
}

// Each answer needs a button of its own, because AskOccurrenceScope maps the pressed button back
// through this function. Cancel leaves the switch and shares the final return.
QMessageBox::StandardButton ScopeButton(OccurrenceScope scope) {
    switch (scope) {
    case OccurrenceScope::This:
        return QMessageBox::Yes;
    case OccurrenceScope::ThisAndFollowing:
        return QMessageBox::YesToAll;
    case OccurrenceScope::Series:
        return QMessageBox::Apply;
    case OccurrenceScope::Cancel:
        break;
    }
    return QMessageBox::Cancel;
}

OccurrenceScope AskOccurrenceScope(QWidget* parent, int stringId) {
    // This list both adds the buttons and decodes the reply, so an answer missing here could be
    // neither offered nor recognised.
    constexpr OccurrenceScope kAnswers[] = {OccurrenceScope::This, OccurrenceScope::ThisAndFollowing,
                                            OccurrenceScope::Series};
    MessageRequest request{LoadString(stringId), {}, QMessageBox::Question, QMessageBox::Cancel};
    for (OccurrenceScope scope : kAnswers)
        request.buttons |= ScopeButton(scope);
    const ButtonTexts texts = {
        {ScopeButton(OccurrenceScope::This), LoadString(StringId::ThisOccurrence)},
        {ScopeButton(OccurrenceScope::ThisAndFollowing), LoadString(StringId::ThisAndFollowingOccurrences)},
        {ScopeButton(OccurrenceScope::Series), LoadString(StringId::WholeSeries)}};
    const QMessageBox::StandardButton pressed = ShowChoice(parent, request, texts);
    for (OccurrenceScope scope : kAnswers)
        if (pressed == ScopeButton(scope))
            return scope;
    // Cancel, and any button that stands for none of the three answers, leaves the event unchanged
    // in scope terms: the caller gets Cancel.
    return OccurrenceScope::Cancel;
}

void SetMessageHandler(std::function<QMessageBox::StandardButton(const MessageRequest&)> handler) {
    Handler() = std::move(handler);
}

void SetMessageHandlerForTesting(std::function<QMessageBox::StandardButton(const MessageRequest&)> handler) {
    SetMessageHandler(std::move(handler));
}
