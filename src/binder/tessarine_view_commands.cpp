// The view's commands: editing, inserting, locating and the clipboard.
#include "binder/tessarine_view.h"

#include "binder/command_router_messages.h"
#include "binder/frame_host.h"
#include "binder/item_selection.h"
#include "binder/page_pair.h"
#include "binder/page_position.h"
#include "binder/planner_section.h"
#include "binder/undo_history.h"
#include "data/archive.h"
#include "data/archive_classes.h"
#include "data/item.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/codepage1252.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "resources/strings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {} // namespace

// Without a frame there is no router, so the view does the same check itself: the command runs
// only if it is known and enabled.
void CTessarineView::RunCommand(int id) {
    if (frame_)
        frame_->Router().Execute(id);
    else if (CommandState state; OnUpdateCommand(id, state) && state.enabled)
        OnCommand(id);
}

// The right-click target, then the pair, when either claims the command; none otherwise. They are asked
// before the view so that a section carries out its own commands without the view knowing them.
CommandTarget* CTessarineView::SectionCommandTarget(int id, CommandState* state) {
    // The cast gives both entries one type for the list. A null pointer passes through
    // dynamic_cast as null, so a missing target or pair is simply skipped.
    for (Element* element : {rightClickTarget_, static_cast<Element*>(pair_.get())}) {
        auto* target = dynamic_cast<CommandTarget*>(element);
        if (!target)
            continue;
        // A fresh state for each candidate, so whatever a refusing target wrote never reaches the
        // caller.
        CommandState probe;
        if (target->OnUpdateCommand(id, probe)) {
            if (state)
                *state = probe;
            return target;
        }
    }
    return nullptr;
}

void CTessarineView::ShowWhatsThis() {
    if (whatsThisId_ != 0 && frame_)
        frame_->ShowHelpPopup(whatsThisId_, ClientToScreen(whatsThisPoint_));
    whatsThisId_ = 0;
    whatsThisPoint_ = QPoint();
}

void CTessarineView::DeleteSelected(bool cut) {
    if (!pair_ || !pair_->Selection().CanDelete())
        return;
    PlannerSection* section = SectionObject(currentSection_);
    std::unique_ptr<PagePosition> position = section->NewPosition();
    position->Assign(pair_->FirstPosition());
    pair_->PositionOfItem(*position, pair_->Selection().Item());
    if (cut) {
        if (!pair_->ConfirmDeletion(this, true))
            return;
        CopyToClipboard();
        pair_->CutSelection();
        pair_->GoTo(*position);
        return;
    }
    pair_->GoTo(*position);
    if (pair_->ConfirmDeletion(this, false))
        pair_->DeleteSelection();
}

bool CTessarineView::OnCommand(int id) {
    if (CommandTarget* target = SectionCommandTarget(id, nullptr))
        return target->OnCommand(id);
    if (const SectionTraits* inserted = SectionInsertedBy(id)) {
        InsertInSection(inserted->id);
        return true;
    }
    if (OnDisplayCommand(id))
        return true;
    switch (id) {
    case Cmd::Undo:
        history_->Undo();
        return true;
    case Cmd::Redo:
        history_->Redo();
        return true;
    case Cmd::Copy:
        CopyToClipboard();
        return true;
    case Cmd::Cut:
        // What cannot be deleted is still copied; the rest is copied once the pair knows how much goes.
        if (pair_ && pair_->Selection().CanDelete())
            DeleteSelected(true);
        else
            CopyToClipboard();
        return true;
    case Cmd::Paste:
        PasteFromClipboard();
        return true;
    case Cmd::Delete:
        DeleteSelected(false);
        return true;
    case Cmd::Properties:
        if (pair_ && pair_->Selection().CanDelete())
            pair_->EditItem(pair_->Selection(), ItemEdit::Existing);
        return true;
    case Cmd::CalendarInsertDiaryEvent:
        GoToDiaryDate(lastPicked_ == kNoDate ? Today() : lastPicked_);
        InsertInSection(DatedSection());
        return true;
    case Cmd::Today:
        GoToDiaryDate(Today());
        return true;
    case Cmd::GoToDate: {
        // From the Diary the dialog starts on the selected day, elsewhere on today.
        TimeValue date = Today();
        if (currentSection_ == DatedSection() && pair_ && pair_->Selection().Date() != kNoDate)
            date = pair_->Selection().Date();
        const bool shift = QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
        if (shift || !goToDateDialog_ || goToDateDialog_(date))
            GoToDiaryDate(date);
        return true;
    }
    case Cmd::NextPage:
        if (pair_)
            pair_->TurnPage(TurnDirection::Forwards);
        return true;
    case Cmd::PreviousPage:
        if (pair_)
            pair_->TurnPage(TurnDirection::Back);
        return true;
    case Cmd::FirstPage:
    case Cmd::LastPage:
        if (pair_)
            pair_->MoveToMode(id == Cmd::FirstPage ? PositionMode::First : PositionMode::Last);
        return true;
    case Cmd::NextSection:
        SwitchToSection(NextSectionOf(currentSection_));
        return true;
    case Cmd::PreviousSection:
        SwitchToSection(PreviousSectionOf(currentSection_));
        return true;
    case Cmd::ShowCalendar:
    case Cmd::HideCalendar:
        showCalendar_ = !showCalendar_;
        Settings::Write(Settings::kShowCalendar, showCalendar_);
        RecomputeGeometry();
        Redraw();
        return true;
    case Cmd::WhatsThis:
        ShowWhatsThis();
        return true;
    case Cmd::Escape:
        return true; // no in-place object is ever active
    default:
        return false;
    }
}

bool CTessarineView::OnUpdateCommand(int id, CommandState& state) {
    // A command nobody claims stays in the menus, disabled by the router, until its section is shown.
    if (SectionCommandTarget(id, &state) || OnUpdateDisplayCommand(id, state))
        return true;
    const ItemSelection* selection = pair_ ? &pair_->Selection() : nullptr;
    switch (id) {
    case Cmd::Undo:
        state.enabled = history_->CanUndo();
        state.text = history_->UndoMenuText();
        return true;
    case Cmd::Redo:
        state.enabled = history_->CanRedo();
        state.text = history_->RedoMenuText();
        return true;
    case Cmd::Copy:
        state.enabled = selection && !selection->IsEmpty();
        return true;
    case Cmd::Cut:
        state.enabled = selection && !selection->IsEmpty() && selection->CanDelete();
        return true;
    case Cmd::Paste: {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        state.enabled = pair_ && pair_->CanPaste() && data &&
                        (data->hasFormat(QString::fromLatin1(kClipboardFormat)) ||
                         !ClipboardText(*data, pair_->TakesContactCards()).isNull());
        return true;
    }
    case Cmd::Delete:
    case Cmd::Properties:
        state.enabled = selection && selection->CanDelete();
        return true;
    case Cmd::NextPage:
        state.enabled = pair_ && !pair_->IsAtEnd();
        return true;
    case Cmd::PreviousPage:
        state.enabled = pair_ && !pair_->IsAtStart();
        return true;
    case Cmd::ShowCalendar:
        state.checked = showCalendar_;
        return true;
    case Cmd::InsertDiaryEvent:
    case Cmd::InsertTask:
    case Cmd::InsertAddress:
    case Cmd::CalendarInsertDiaryEvent:
    case Cmd::Today:
    case Cmd::GoToDate:
    case Cmd::FirstPage:
    case Cmd::LastPage:
    case Cmd::NextSection:
    case Cmd::PreviousSection:
    case Cmd::HideCalendar:
    case Cmd::WhatsThis:
    case Cmd::Escape:
        return true;
    case Cmd::NewObject:
        state.enabled = false; // embedded objects are not supported
        return true;
    default:
        return false;
    }
}

// ---- clipboard ----

namespace {

// The types mail and contacts programs put a contact card on the Clipboard as, often without plain text.
constexpr const char* kCardFormats[] = {"text/vcard", "text/x-vcard", "text/directory"};

} // namespace

QString CTessarineView::ClipboardText(const QMimeData& data, bool cards) {
    // A card says more than the plain text beside it, to a pair that reads cards.
    for (const char* format : kCardFormats) {
        if (cards && data.hasFormat(QString::fromLatin1(format)))
            return DecodeTextFile(data.data(QString::fromLatin1(format)));
    }
    return data.hasText() ? data.text() : QString();
}

bool CTessarineView::ClipboardHasPlannerData() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(QString::fromLatin1(kClipboardFormat));
}

void CTessarineView::CopyToClipboard() {
    if (!pair_ || pair_->Selection().IsEmpty())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        ShowMessage(this, StringId::ClipboardBusy);
        return;
    }
    QByteArray record;
    try {
        CArchive archive = CArchive::ForStoring();
        pair_->WriteSelection(archive);
        record = archive.TakeBytes();
    } catch (const std::exception&) {
        ShowMessage(this, StringId::CommandFailed);
        return;
    }
    auto data = std::make_unique<QMimeData>();
    pair_->Selection().CopyTextToClipboard(*data);
    data->setData(QString::fromLatin1(kClipboardFormat), record);
    clipboard->setMimeData(data.release());
}

void CTessarineView::PasteFromClipboard() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        ShowMessage(this, StringId::ClipboardBusy);
        return;
    }
    if (!pair_)
        return;
    const QMimeData* data = clipboard->mimeData();
    const QString format = QString::fromLatin1(kClipboardFormat);
    if (data && data->hasFormat(format)) {
        std::unique_ptr<CItem> item;
        try {
            CArchive archive = CArchive::ForLoading(data->data(format));
            RegisterPlannerClasses(archive);
            item = archive.ReadObjectOf<CItem>();
        } catch (const std::exception&) {
            item.reset(); // damaged data from another copy of the program counts as foreign data
        }
        if (item) {
            item->SetUid({}); // a pasted copy is a record of its own
            pair_->Paste(std::move(item));
            return;
        }
    } else if (const QString text = data ? ClipboardText(*data, pair_->TakesContactCards()) : QString();
               !text.isNull()) {
        pair_->PasteText(text.trimmed());
        return;
    }
    ShowMessage(this, StringId::ClipboardWrongType);
}
