/*
 * Syncs the open planner with its accounts on a worker thread that does not touch the open
 * document. Start takes a snapshot, signs in and hands a Job to the thread; the worker syncs its
 * own copy and posts the result to Finish, where Apply puts it in the document if that still
 * equals the snapshot. The SyncState goes to disk no earlier than the planner contents it belongs
 * to, and waits in pending_ until then. One sync runs at a time; a request made meanwhile is kept
 * in again_.
 */
#include "app/window_sync.h"

#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "data/archive_error.h"
#include "data/tessarine_doc.h"
#include "dialogs/accounts_dialog.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "resources/strings.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QStatusBar>
#include <QThread>

namespace {

// A modal dialog may hold records of the planner; the result waits until it has closed.
constexpr int kRetryMs = 500;

} // namespace

WindowSync::WindowSync(CTessarineView& view, QStatusBar& bar)
    : view_(view), label_(new QLabel(&bar)), progress_(new QProgressBar(&bar)) {
    label_->setTextFormat(Qt::PlainText);
    progress_->setRange(0, 0); // busy: a sync cannot tell how much is left
    progress_->setMaximumWidth(80);
    progress_->setTextVisible(false);
    progress_->hide();
    bar.insertPermanentWidget(0, label_);
    bar.insertPermanentWidget(1, progress_);
    connect(&timer_, &QTimer::timeout, this, [this] { Start(Trigger::Timer); });
    RestartTimer();
}

// The worker's lambda holds this object, so destruction blocks until the worker ends; a Finish
// still queued is dropped by Qt with its receiver.
WindowSync::~WindowSync() {
    if (thread_)
        thread_->wait();
}

void WindowSync::RestartTimer() {
    const int minutes = Settings::Read(Settings::kSyncMinutes);
    if (minutes > 0)
        timer_.start(minutes * 60000);
    else
        timer_.stop();
}

void WindowSync::AfterOpen() {
    pending_.reset();
    if (Settings::Read(Settings::kSyncOnOpen))
        Start(Trigger::Open);
}

void WindowSync::AfterSave() {
    CTessarineDoc* doc = view_.Document();
    // The path must match: after a Save As the state belongs to the old file, whose contents were
    // not saved.
    if (doc && pending_ && pending_->path == doc->PathName()) {
        try {
            pending_->state.Save(SyncState::PathFor(pending_->path));
        } catch (const FileError&) {
            // Not written: the next sync compares both sides again, and loses nothing.
        }
        pending_.reset();
    }
    // Comes after the state is written, because Start loads it from disk once pending_ is empty.
    if (Settings::Read(Settings::kSyncOnSave))
        Start(Trigger::Save);
}

void WindowSync::Start(Trigger trigger) {
    // Reading the keyring turns the event loop, where the timer may ask for a sync too.
    if (thread_ || signingIn_) {
        // One request is kept at most, and a user's replaces another: Timer then User leaves User,
        // User then Save also leaves User.
        if (!again_ || trigger == Trigger::User)
            again_ = trigger;
        return;
    }
    CTessarineDoc* doc = view_.Document();
    const std::vector<SyncAccount> accounts = SyncAccounts::Load();
    const bool user = trigger == Trigger::User;
    if (!HasChosenCollections(accounts)) {
        if (user)
            ShowMessage(&view_, StringId::SyncNoAccounts);
        return;
    }
    if (!doc || doc->PathName().isEmpty() || doc->IsReadOnly()) {
        if (user)
            ShowMessage(&view_, StringId::SyncNeedsFile);
        return;
    }
    Job job;
    job.path = doc->PathName();
    // Taken before the sign-in, so an edit made while that turns the event loop shows up as a
    // difference in Apply.
    job.snapshot = doc->WriteContents();
    job.state = pending_ && pending_->path == job.path ? pending_->state
                                                       : SyncState::Load(SyncState::PathFor(job.path));
    signingIn_ = true;
    job.accounts = SignIn(accounts, job.failures);
    signingIn_ = false;
    job.timeoutMs = timeoutMs_;
    running_ = trigger;
    label_->setText(LoadString(StringId::Syncing));
    progress_->show();
    thread_.reset(QThread::create([this, job] {
        Result result;
        result.state = job.state;
        CTessarineDoc copy;
        try {
            copy.ReadContents(job.snapshot, job.path);
            result.outcome = SyncAccountCollections(copy, result.state, job.accounts, job.timeoutMs);
            result.contents = copy.WriteContents();
        } catch (const FileError& e) {
            result.outcome.failures << MessageFor(e, false);
        }
        QMetaObject::invokeMethod(
            this, [this, job, result] { Finish(job, result); }, Qt::QueuedConnection);
    }));
    thread_->start();
}

void WindowSync::Finish(const Job& job, Result result) {
    // thread_ stays set while this waits, so no second sync can start before the result is dealt
    // with.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kRetryMs, this, [this, job, result] { Finish(job, result); });
        return;
    }
    // The worker posts its result just before it returns and may still be running; a QThread must
    // not be destroyed until it has finished.
    thread_->wait();
    thread_.reset();
    progress_->hide();
    QStringList failures = job.failures + result.outcome.failures;
    // Given up when the planner went meanwhile; synced again when it changed.
    CTessarineDoc* doc = view_.Document();
    if (doc && doc->PathName() == job.path) {
        if (Apply(job, result))
            Report(result.outcome.summaries, failures);
        else if (!again_)
            again_ = running_;
    }
    if (again_) {
        // Cleared before Start, which may set again_ anew when a request comes in during its
        // sign-in; clearing afterwards would lose that one.
        const Trigger next = *again_;
        again_.reset();
        Start(next);
    }
    emit Finished();
}

bool WindowSync::Apply(const Job& job, Result& result) {
    CTessarineDoc& doc = *view_.Document();
    // A difference means the planner was edited during the sync: the result is dropped and Finish
    // has the sync run again on the new contents.
    if (doc.WriteContents() != job.snapshot)
        return false;
    // Read before the result goes in, as that sets the modified flag and would hide whether the
    // user had edits of their own.
    const bool unsaved = doc.IsModified();
    if (result.contents != job.snapshot) {
        doc.ReadContents(result.contents, job.path);
        view_.OnInitialUpdate();
        doc.SetModifiedFlag(true);
    }
    if (result.outcome.synced == 0)
        return true; // nothing new to remember
    // Written now, the state would describe contents the file does not have yet, so it waits for
    // AfterSave.
    if (unsaved) {
        pending_ = PendingState{job.path, std::move(result.state)};
        return true;
    }
    // The planner had no unsaved changes: it is saved with the result, and then what the sync remembers.
    try {
        // The planner goes first: if its save throws, the state is not written either and is held
        // for the next save.
        if (doc.IsModified())
            doc.Save();
        result.state.Save(SyncState::PathFor(job.path));
        pending_.reset();
    } catch (const FileError& e) {
        pending_ = PendingState{job.path, std::move(result.state)};
        result.outcome.failures << MessageFor(e, true);
    }
    return true;
}

void WindowSync::Report(const QStringList& summaries, const QStringList& failures) {
    lastSync_ = QDateTime::currentDateTime();
    const QString when =
        LoadString(StringId::LastSynced).arg(QLocale().toString(lastSync_.time(), QLocale::ShortFormat));
    label_->setText(failures.isEmpty() ? when : failures.first());
    label_->setToolTip((QStringList(when) + failures + summaries).join(u'\n'));
    // running_ still names this sync's trigger, because Finish reports before it starts the next.
    if (running_ == Trigger::User && !failures.isEmpty())
        ShowMessage(
            &view_,
            MessageRequest{(failures + summaries).join(u'\n'), {}, QMessageBox::Warning, QMessageBox::Ok});
}

void WindowSync::RunAccountsDialog() {
    CAccountsDialog dialog(&view_);
    dialog.SetTimeout(timeoutMs_);
    if (runDialog_)
        runDialog_(dialog);
    else
        dialog.exec();
    RestartTimer();
}

bool WindowSync::OnCommand(int id) {
    if (id == Cmd::SyncNow)
        Start(Trigger::User);
    else if (id == Cmd::Accounts)
        RunAccountsDialog();
    else
        return false;
    return true;
}

bool WindowSync::OnUpdateCommand(int id, CommandState& state) {
    if (id == Cmd::SyncNow)
        state.enabled = !thread_;
    else if (id != Cmd::Accounts)
        return false;
    return true;
}
