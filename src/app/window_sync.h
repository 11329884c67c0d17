#pragma once
// The window's syncs: File > Sync Now and File > Accounts, and syncing on its own when a planner is opened,
// when it is saved and every so many minutes, as the Accounts dialog sets. A sync runs on a thread of its
// own with a copy of the planner, so the window goes on answering; its result becomes the planner on the
// window's thread, in one change, unless the planner was changed meanwhile (then it syncs again, which
// finds on the server what the first one sent). The status bar shows a sync under way and the last one.
//
// What the sync remembers is written beside the planner only together with a planner file that matches it:
// at once when the planner had no unsaved changes (it is saved with the sync's result), else at the next
// save. Nothing is lost when the planner is not saved: the next sync compares both sides again.
#include "binder/command_router.h"
#include "sync/account_sync.h"
#include "sync/sync_state.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CAccountsDialog;
class CTessarineView;
class QLabel;
class QProgressBar;
class QStatusBar;
class QThread;

class WindowSync : public QObject, public CommandTarget {
    Q_OBJECT

public:
    enum class Trigger { User, Open, Save, Timer };

    WindowSync(CTessarineView& view, QStatusBar& bar);
    // Waits for a sync under way: its requests are on the wire.
    ~WindowSync() override;

    // Runs the Accounts dialog (modal by default); tests answer it instead.
    void SetDialogRunner(std::function<int(CAccountsDialog&)> run) { runDialog_ = std::move(run); }
    // How long a sync waits for each answer of a server.
    void SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

    // Starts a sync, or asks for one more after the sync under way. Only Sync Now tells the user when there
    // is nothing to sync with and shows a failure in a message; the others show it in the status bar.
    void Start(Trigger trigger);
    // After File > Open (or a planner given at start-up) and after a save.
    void AfterOpen();
    void AfterSave();

    bool IsSyncing() const { return thread_ != nullptr || signingIn_; }
    const QDateTime& LastSync() const { return lastSync_; }
    QLabel* StatusLabel() const { return label_; }
    QProgressBar* Progress() const { return progress_; }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

signals:
    // After each sync has ended and its result is in the planner (or was given up).
    void Finished();

private:
    struct Job {
        QString path;
        QByteArray snapshot; // the planner's contents when the sync began
        SyncState state;
        std::vector<SignedAccount> accounts;
        QStringList failures; // of signing in
        int timeoutMs = 0;
    };
    struct Result {
        QByteArray contents;
        SyncState state;
        AccountSyncOutcome outcome;
    };

    void Finish(const Job& job, Result result);
    // Makes `result` the planner's contents; false when the planner changed since `job` began.
    bool Apply(const Job& job, Result& result);
    void Report(const QStringList& summaries, const QStringList& failures);
    void RestartTimer();
    void RunAccountsDialog();

    CTessarineView& view_;
    QLabel* label_;
    QProgressBar* progress_;
    QTimer timer_;
    std::unique_ptr<QThread> thread_;
    bool signingIn_ = false;
    std::optional<Trigger> again_; // a sync asked for while one was under way
    Trigger running_ = Trigger::User;
    struct PendingState {
        QString path;
        SyncState state;
    };
    std::optional<PendingState> pending_; // to write when the planner is next saved
    QDateTime lastSync_;
    int timeoutMs_ = 30000;
    std::function<int(CAccountsDialog&)> runDialog_;
};
