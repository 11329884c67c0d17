/*
 * Builds the planner's main window and carries commands between its controls and the router.
 * Toolbar buttons, menu entries and shortcuts all end in router_.Execute; the frame is itself a
 * target for the commands that show or hide bars and open help. Button states flow back the other
 * way: CommandStateChanged starts a zero-length timer, and UpdateCommandUi then asks the router
 * about each button's command. A repeating timer refreshes the date pane and runs the reminder
 * check. Closing passes through two questions before the placement is recorded.
 */
#include "app/main_frame.h"

#include "app/bar_state.h"
#include "app/date_pane.h"
#include "binder/command_router_menu.h"
#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "datetime/clock.h"
#include "dialogs/help_window.h"
#include "platform/setting_entries.h"
#include "resources/artwork/toolbar_icons.h"
#include "resources/commands.h"
#include "resources/help_ids.h"
#include "resources/menus.h"
#include "resources/sections.h"
#include "resources/strings.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWhatsThis>

#include <string_view>

namespace {

constexpr int kTimerPeriod = 2000;
constexpr QSize kButtonSize{24, 22};

// The local file a drop carries, or an empty string.
QString DroppedFile(const QMimeData* data) {
    // The first local file wins and further ones are ignored; a drop with only web addresses
    // yields an empty string.
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Zemrik_Tessarine_MW01"));
    setWindowTitle(LoadString(StringId::AppTitle));
    setMinimumSize(kMinimumFrameSize);
    setAcceptDrops(true);
    setDockNestingEnabled(false);
    router_.SetAfterCommand([this](int) { CommandStateChanged(); });

    // The toolbars must exist before the saved bar state is applied to them further down.
    CreateStatusBar();
    CreateToolbars();
    CreateMenuBar();
    CreateAccelerators();

    connect(&timer1_, &QTimer::timeout, this, [this] { OnTimer(); });
    timer1_.start(kTimerPeriod);
    // CreateToolbars has already started this timer through ReplaceRibbonButtons. It cannot fire
    // before the event loop runs, so making it single-shot and connecting it here is still in
    // time.
    updateTimer_.setSingleShot(true);
    connect(&updateTimer_, &QTimer::timeout, this, [this] { UpdateCommandUi(); });

    // Paste follows what the clipboard holds.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { CommandStateChanged(); });

    if (const auto bars = BarState::Decode(Settings::Read(Settings::kBarState)))
        bars->Apply(*this, {mainToolbar_, ribbonBar_});
    router_.AddTarget(this);
}

CMainFrame::~CMainFrame() {
    // Undoes the constructor's AddTarget while router_ still exists; members are destroyed only
    // after this body has run.
    router_.RemoveTarget(this);
}

void CMainFrame::SetView(CTessarineView* view) {
    // The old view leaves the router before setCentralWidget, which lets Qt delete the previous
    // central widget. A null view only detaches: the central widget stays where it is.
    if (view_)
        router_.RemoveTarget(view_);
    view_ = view;
    if (view) {
        setCentralWidget(view);
        router_.SetFirstTarget(view);
        view->setFocus();
    }
    CommandStateChanged();
}

// ---- bars ----

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(true);
    datePane_ = new DatePane(bar);
    // Posted rather than executed, so the command starts after the pane's double-click handling
    // has returned.
    datePane_->SetOnDoubleClick([this] { PostCommand(Cmd::GoToDate); });
    bar->addPermanentWidget(datePane_);
}

void CMainFrame::CreateToolbars() {
    mainToolbar_ = new QToolBar(CommandName(Cmd::ViewToolbar), this);
    mainToolbar_->setObjectName(QStringLiteral("MainToolbar"));
    ribbonBar_ = new QToolBar(CommandName(Cmd::RibbonBar), this);
    ribbonBar_->setObjectName(QStringLiteral("RibbonBar"));
    for (QToolBar* bar : {mainToolbar_, ribbonBar_}) {
        bar->setIconSize(QSize(16, 16));
        bar->setAllowedAreas(Qt::AllToolBarAreas);
        bar->setMovable(true);
        bar->setFloatable(true);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        addToolBar(Qt::TopToolBarArea, bar);
    }
    FillToolbar(*mainToolbar_, ToolbarId::Main);
    const SectionTraits& first = TraitsOf(DatedSection());
    ReplaceRibbonButtons(first.ribbonToolbar, LoadString(first.nameId));
    ribbonBar_->setVisible(Settings::Read(Settings::kShowRibbonBar));
}

void CMainFrame::FillToolbar(QToolBar& bar, int toolbarId) {
    // An id of 0 in the toolbar table stands for a separator.
    for (int id : FindToolbar(toolbarId)) {
        if (id == 0) {
            bar.addSeparator();
            continue;
        }
        QAction* action = ActionFor(id);
        bar.addAction(action);
        if (QWidget* button = bar.widgetForAction(action))
            button->setFixedSize(kButtonSize);
    }
}

QAction* CMainFrame::ActionFor(int id) {
    // One action serves a command wherever its button appears. Actions belong to the frame, not to
    // a bar, so they outlive ribbonBar_->clear() and are used again when a section comes back.
    if (QAction* existing = ButtonAction(id))
        return existing;
    auto* action = new QAction(ToolbarIcon(id), PlainCommandText(id), this);
    // HelpContextAt reads this id back to find the help for the button under the mouse.
    action->setData(id);
    action->setToolTip(CommandToolTip(id));
    action->setStatusTip(CommandPrompt(id));
    if (const CommandInfo* info = FindCommand(id))
        action->setCheckable(info->rule == UpdateRule::Checked || info->rule == UpdateRule::Radio);
    connect(action, &QAction::triggered, this, [this, id] {
        router_.Execute(id);
        UpdateCommandUi(); // a checkable button toggles itself; put it back to the command's state
    });
    actions_[id] = action;
    return action;
}

QAction* CMainFrame::ButtonAction(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void CMainFrame::ReplaceRibbonButtons(int toolbarId, const QString& text) {
    // A toolbar id of 0 leaves the present buttons, title and ribbonId_ as they are.
    if (toolbarId == 0 || !ribbonBar_)
        return;
    ribbonId_ = toolbarId;
    // The bar only hides its old buttons and deletes them when the event loop comes back, which a sheet
    // opened straight after a switch holds off: meanwhile screen readers would list each button twice.
    // They leave the bar now (one may be handling the click that switched the section, so it is deleted
    // later, as the bar would).
    QList<QWidget*> old;
    // Collected before clear(), because widgetForAction finds no button once its action has left
    // the bar.
    for (QAction* action : ribbonBar_->actions())
        if (QWidget* button = ribbonBar_->widgetForAction(action))
            old << button;
    ribbonBar_->clear();
    for (QWidget* button : old) {
        button->setParent(nullptr);
        button->deleteLater();
    }
    FillToolbar(*ribbonBar_, toolbarId);
    ribbonBar_->setWindowTitle(text);
    CommandStateChanged();
}

void CMainFrame::CreateMenuBar() {
    const MenuResource* resource = FindMenu(MenuId::MainMenu);
    if (!resource)
        return;
    for (int i = 0; i < int(resource->items.size()); ++i) {
        QMenu* menu = menuBar()->addMenu(MenuItemText(resource->items[size_t(i)]));
        // Refilled at each opening, so the entries follow the current section, command states and
        // recent files. The index is captured and the table looked up again each time.
        connect(menu, &QMenu::aboutToShow, this, [this, menu, i] {
            menu->clear();
            FillMenuBarPopup(*menu, i);
        });
        // One connection per top-level menu is enough, since QMenu also emits triggered for
        // actions chosen in its submenus.
        connect(menu, &QMenu::triggered, this,
                [this](QAction* action) { router_.Execute(CommandOfAction(action)); });
        FillMenuBarPopup(*menu, i);
    }
}

void CMainFrame::FillMenuBarPopup(QMenu& menu, int index) {
    const MenuResource* resource = FindMenu(MenuId::MainMenu);
    const MenuItem& popup = resource->items[size_t(index)];
    const std::vector<MenuItem>* items = &popup.items;
    // Compared in the English source, which stays the same whatever language the menu reads in.
    if (std::string_view(popup.text) == "&View") {
        // The View menu takes its entries from the section shown, or from the dated section before
        // a view is set. If that section has no menu of its own, the entries in the main table
        // remain.
        const SectionId section = view_ ? view_->CurrentSection() : DatedSection();
        if (const MenuResource* viewMenu = FindMenu(TraitsOf(section).viewMenu))
            items = &viewMenu->items;
    }
    MenuFillOptions options;
    options.showShortcuts = true;
    if (recentFiles_)
        options.recentFiles = recentFiles_();
    FillMenu(menu, *items, router_, options);
}

void CMainFrame::CreateAccelerators() {
    for (const Accelerator& accelerator : Accelerators()) {
        // These actions carry only the shortcut and sit on the window itself, so the keys work
        // while the toolbars are hidden. They are not in actions_, so UpdateCommandUi does not
        // enable or disable them.
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(QString::fromUtf8(accelerator.keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        const int id = accelerator.command;
        connect(action, &QAction::triggered, this, [this, id] { router_.Execute(id); });
        addAction(action);
    }
}

// ---- commands ----

bool CMainFrame::OnCommand(int id) {
    switch (id) {
    case Cmd::RibbonBar: {
        const bool show = ribbonBar_->isHidden(); // the window itself may not be shown yet
        ribbonBar_->setVisible(show);
        // CreateToolbars reads this value back at the next start.
        Settings::Write(Settings::kShowRibbonBar, show);
        return true;
    }
    case Cmd::ViewToolbar:
        mainToolbar_->setVisible(mainToolbar_->isHidden());
        return true;
    case Cmd::ViewStatusBar:
        statusBar()->setVisible(statusBar()->isHidden());
        return true;
    case Cmd::Help:
        // F1 opens the help on what the window shows; the Help menu opens the contents.
        if (!QWhatsThis::inWhatsThisMode())
            ShowHelpTopics(view_ ? QString::fromLatin1(TraitsOf(view_->CurrentSection()).helpPage)
                                 : QString());
        return true;
    default:
        return false;
    }
}

bool CMainFrame::OnUpdateCommand(int id, CommandState& state) {
    switch (id) {
    case Cmd::RibbonBar:
        // The check marks are read from the bars themselves, so they stay right when a bar is
        // hidden by other means than these commands.
        state.checked = !ribbonBar_->isHidden();
        return true;
    case Cmd::ViewToolbar:
        state.checked = !mainToolbar_->isHidden();
        return true;
    case Cmd::ViewStatusBar:
        state.checked = !statusBar()->isHidden();
        return true;
    case Cmd::Help:
        return true;
    default:
        return false;
    }
}

void CMainFrame::UpdateCommandUi() {
    for (const auto& [id, action] : actions_) {
        // A state text such as "&Undo Delete Event" gives the tip "Undo Delete Event"; without a
        // text the command's usual tip returns.
        const CommandState state = router_.Update(id);
        action->setEnabled(state.enabled);
        // A button whose command names what it would do just now ("Undo Delete Event") says so.
        const QString tip =
            state.text.isEmpty() ? CommandToolTip(id) : QString(state.text).remove(QLatin1Char('&'));
        if (action->toolTip() != tip)
            action->setToolTip(tip);
        // setChecked does not emit triggered, so putting the state back cannot run the command
        // again.
        if (action->isCheckable())
            action->setChecked(state.checked);
    }
}

void CMainFrame::CommandStateChanged() {
    // Starting a running timer restarts it, so several calls in a row lead to a single
    // UpdateCommandUi once control is back in the event loop.
    updateTimer_.start(0);
}

void CMainFrame::PostCommand(int id) {
    // With the frame as context, the command is dropped if the frame is destroyed first.
    QTimer::singleShot(0, this, [this, id] { router_.Execute(id); });
}

// ---- timers ----

void CMainFrame::OnTimer() {
    if (datePane_)
        datePane_->Refresh();
    // The date pane is refreshed even while a check is under way. checking_ keeps a check that
    // runs its own event loop, for example in a dialog, from being entered again by the next
    // timeout.
    if (checking_ || !reminderChecking_ || !reminderCheck_)
        return;
    checking_ = true;
    // Clears the flag on every way out, exceptions included; otherwise one failure would end
    // reminder checks for the rest of the run.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{checking_};
    // A standard exception is turned into a message here rather than passing into Qt's event loop.
    // checking_ is still set meanwhile, so no second check starts behind the message.
    try {
        reminderCheck_(Now());
    } catch (const std::exception&) {
        ShowMessage(this, StringId::CommandFailed);
    }
}

void CMainFrame::WaitWithTimers(int milliseconds) {
    // A call made during a wait returns at once, without waiting itself.
    if (waiting_)
        return;
    waiting_ = true;
    QEventLoop loop;
    QTimer::singleShot(std::max(0, milliseconds), &loop, &QEventLoop::quit);
    // Timers and repaints go on during the wait, while mouse and key events are held back until an
    // ordinary event loop runs again.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    waiting_ = false;
}

void CMainFrame::ShowHelpPopup(int helpId, QPoint screen) {
    if (helpHandler_)
        helpHandler_(helpId, screen);
}

// ---- placement ----

StartPlacement CMainFrame::ApplyStartPlacement(int startShow, const QList<QRect>& screens) {
    // Only the normal rectangle is applied here; showing the window maximised or normal is left to
    // the caller, who gets the choice in the result.
    const StartPlacement start =
        ChooseStartPlacement(Settings::Read(Settings::kFramePlacement), startShow, screens);
    setGeometry(start.normal.ToQRect());
    return start;
}

void CMainFrame::RecordOnDestroy() {
    // Only the first call writes; later ones leave the recorded file and placement alone.
    if (recorded_)
        return;
    recorded_ = true;
    timer1_.stop();
    Settings::Write(Settings::kLastUsedFile, documentPath_ ? documentPath_() : QString());
    // Minimised is tested first because a window can be minimised and maximised at once. Such a
    // window is stored as Restore and so opens normal next time.
    const int show = isMinimized()   ? ShowCommand::Minimized
                     : isMaximized() ? ShowCommand::Maximized
                                     : ShowCommand::Normal;
    // normalGeometry gives the rectangle the window has when not maximised, so a maximised window
    // keeps its smaller size for the next run.
    Settings::Write(Settings::kFramePlacement,
                    PlacementToStore(show, Rect::FromQRect(normalGeometry())).Encode());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Saved on each attempt to close, even one that ends in the background or is refused below.
    Settings::Write(Settings::kBarState, BarState::Capture(*this, {mainToolbar_, ribbonBar_}).Encode());
    // Asked before the close guard, so going to the background raises no save question.
    // RecordOnDestroy is not reached either, which leaves timer1_ running for the reminders.
    if (closeToBackground_ && closeToBackground_()) {
        hide();
        event->ignore();
        return;
    }
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    RecordOnDestroy();
    event->accept();
    if (afterClose_)
        afterClose_();
}

// ---- context menus, help and drops ----

int CMainFrame::HelpContextAt(QPoint globalPos) const {
    // Climbs from the innermost widget under the mouse towards the frame. A button gives
    // CommandBase plus its command id, a gap or separator gives its bar's id, and whatever is
    // neither in a toolbar nor in the status bar falls back to the main toolbar's id.
    for (QWidget* w = QApplication::widgetAt(globalPos); w && w != this; w = w->parentWidget()) {
        if (auto* bar = qobject_cast<QToolBar*>(w)) {
            if (QAction* action = bar->actionAt(bar->mapFromGlobal(globalPos));
                action && !action->isSeparator())
                return HelpId::CommandBase + action->data().toInt();
            return bar == ribbonBar_ ? HelpId::RibbonBar : HelpId::MainToolbar;
        }
        if (w == statusBar())
            return HelpId::StatusBar;
    }
    return HelpId::MainToolbar;
}

void CMainFrame::contextMenuEvent(QContextMenuEvent* event) {
    const int helpContext = HelpContextAt(event->globalPos());
    // Set before the menu runs, so that a help command chosen from it already finds its target.
    if (view_)
        view_->SetWhatsThisTarget(helpContext, view_->FromWidget(view_->mapFromGlobal(event->globalPos())));
    // Takes the place of the toolbar list QMainWindow would pop up by itself. A result of 0 means
    // nothing was chosen.
    if (std::unique_ptr<QMenu> menu = BuildPopupMenu(MenuId::Bars, router_, -1, this)) {
        if (const int command = RunPopupMenu(*menu, event->globalPos()))
            router_.Execute(command);
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Unless the drag is accepted here, Qt sends no drop event for it.
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    if (dropHandler_)
        dropHandler_(path);
}
