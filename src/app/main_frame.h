#pragma once
// The planner's one top-level window: the main toolbar, the ribbon bar whose buttons follow the section
// shown, the status bar with its date pane, the menu bar built from the menu tables, its placement between
// runs, and the two-second timer that keeps the date pane current and checks reminders.
#include "binder/command_router.h"
#include "binder/frame_host.h"
#include "binder/tessarine_view.h"
#include "datetime/time_value.h"
#include "platform/gui/frame_placement.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>

class DatePane;
class QToolBar;

class CMainFrame : public QMainWindow, public FrameHost, public CommandTarget {
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The view in the window's centre (owned by the window once set).
    void SetView(CTessarineView* view);
    CTessarineView* View() const { return view_; }

    // ---- what the application hands the frame ----
    void SetReminderChecking(bool on) { reminderChecking_ = on; }
    bool ReminderChecking() const { return reminderChecking_; }
    void SetReminderCheck(std::function<void(TimeValue)> check) { reminderCheck_ = std::move(check); }
    // Asked before the window closes (the save question); false keeps it open.
    void SetCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }
    // Asked first when the window closes: true sends the window to the background (hidden, the planner
    // still open and its reminders checked) instead of closing it.
    void SetCloseToBackground(std::function<bool()> ask) { closeToBackground_ = std::move(ask); }
    // Runs once the window has really closed.
    void SetAfterClose(std::function<void()> closed) { afterClose_ = std::move(closed); }
    // The path of the document shown (empty when untitled), recorded as "LastUsedFile".
    void SetDocumentPath(std::function<QString()> path) { documentPath_ = std::move(path); }
    void SetRecentFiles(std::function<QStringList()> files) { recentFiles_ = std::move(files); }
    // Opens a file dropped on the window.
    void SetDropHandler(std::function<void(const QString&)> handler) { dropHandler_ = std::move(handler); }
    void SetHelpHandler(std::function<void(int, QPoint)> handler) { helpHandler_ = std::move(handler); }

    // ---- placement ----
    // Places the window from the stored record or the first-start rules on `screens` (the areas free for
    // windows, the primary first) and returns how it should be shown.
    StartPlacement ApplyStartPlacement(int startShow, const QList<QRect>& screens);
    // Writes "LastUsedFile" and the placement record, as the window does when it closes.
    void RecordOnDestroy();

    // ---- FrameHost ----
    CommandRouter& Router() override { return router_; }
    void ReplaceRibbonButtons(int toolbarId, const QString& text) override;
    void WaitWithTimers(int milliseconds) override;
    void ShowHelpPopup(int helpId, QPoint screen) override;
    void CommandStateChanged() override;
    void PostCommand(int id) override;

    // ---- CommandTarget ----
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // Brings every button's state up to date now.
    void UpdateCommandUi();
    // One run of timer 1 (the date pane and the reminder check).
    void OnTimer();
    bool IsCheckingReminders() const { return checking_; }

    QToolBar* MainToolbar() const { return mainToolbar_; }
    QToolBar* RibbonBar() const { return ribbonBar_; }
    DatePane* DatePaneWidget() const { return datePane_; }
    int RibbonToolbarId() const { return ribbonId_; }
    QAction* ButtonAction(int id) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateMenuBar();
    void FillMenuBarPopup(QMenu& menu, int index);
    void CreateToolbars();
    void CreateStatusBar();
    void CreateAccelerators();
    void FillToolbar(QToolBar& bar, int toolbarId);
    QAction* ActionFor(int id);
    int HelpContextAt(QPoint globalPos) const;

    CommandRouter router_;
    QPointer<CTessarineView> view_;
    QToolBar* mainToolbar_ = nullptr;
    QToolBar* ribbonBar_ = nullptr;
    DatePane* datePane_ = nullptr;
    int ribbonId_ = 0;
    std::map<int, QAction*> actions_;

    QTimer timer1_;
    QTimer updateTimer_;
    bool reminderChecking_ = true;
    bool checking_ = false;
    bool waiting_ = false;
    bool recorded_ = false;
    std::function<void(TimeValue)> reminderCheck_;
    std::function<bool()> closeGuard_;
    std::function<bool()> closeToBackground_;
    std::function<void()> afterClose_;
    std::function<QString()> documentPath_;
    std::function<QStringList()> recentFiles_;
    std::function<void(const QString&)> dropHandler_;
    std::function<void(int, QPoint)> helpHandler_;
};
