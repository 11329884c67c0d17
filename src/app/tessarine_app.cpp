/*
 * Runs the planner as a program: it builds the document, the frame, the view and the command
 * targets, chooses the first document, and carries out opening, saving, recovery and closing.
 * RunWindowMode makes the choices that must precede InitInstance, which wires the parts together;
 * after that, commands reach OnCommand through the frame's router. Paths that replace the
 * document's contents end with UpdateTitle and OnInitialUpdate, so that title and view match what
 * the document now holds. Command-line mode uses the same start but leaves out whatever would run
 * on a timer or in the background.
 */
#include "app/tessarine_app.h"

#include "app/about_dialog.h"
#include "app/background_service.h"
#include "app/find_commands.h"
#include "app/fortune_cookie_dialog.h"
#include "app/main_frame.h"
#include "app/print_command.h"
#include "app/subscription_commands.h"
#include "app/window_sync.h"
#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "binder/undo_history.h"
#include "data/archive_error.h"
#include "data/planner_file.h"
#include "data/tessarine_doc.h"
#include "datetime/names.h"
#include "dialogs/go_to_date_dialog.h"
#include "dialogs/help.h"
#include "dialogs/revert_backup_dialog.h"
#include "platform/data_paths.h"
#include "platform/gui/desktop_notifications.h"
#include "platform/setting_entries.h"
#include "reminders/reminder_check.h"
#include "resources/commands.h"
#include "resources/strings.h"
#include "sections/diary/diary_position.h"
#include "sections/diary/diary_theme_command.h"
#include "sections/exchange/exchange_commands.h"
#include "sections/planner_sheets.h"
#include "sections/section_factory.h"
#include "sections/supplements/supplement_commands.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>
#include <QWhatsThis>

namespace {

// Stops the build when the setting's default and the backup code's own default drift apart.
static_assert(Settings::kBackupCount.defaultValue == PlannerBackups::kDefaultKept);

// The file dialogs' filter, in the user's language.
QString PlannerFileFilter() {
    // Fields are counted from 0, so this takes the fourth line of the string.
    return LoadString(StringId::DocumentTypeNames).section(u'\n', 3, 3);
}
const QString kNewFileName = QStringLiteral("Tessarine");

// Reads `contents` into a scratch document, so that a damaged file is refused before the planner shown is
// emptied for it. Throws FileError.
void CheckContents(const QByteArray& contents, const QString& path) {
    CTessarineDoc scratch(true);
    scratch.ReadContents(contents, path);
}

// The areas of the screens free for windows, the primary screen's first.
QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    // The primary screen is added first and skipped in the loop, so it is listed once; without
    // one, the loop adds the screens it finds.
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            areas.append(screen->availableGeometry());
    return areas;
}

} // namespace

// The suggested path decides only when it is absolute and its folder exists. A bare name such as
// "Tessarine.zmt" falls through to the documents folder, or to the home folder when that one is
// missing.
QString StartFolder(const QString& suggested) {
    const QFileInfo info(suggested);
    if (!suggested.isEmpty() && info.isAbsolute() && info.absoluteDir().exists())
        return info.absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// Appends the documents folder and the folders of the recent files, leaving out those that do not
// exist. The test for duplicates looks at the growing list, so two recent files in one folder add
// that folder once.
QList<QUrl> SidebarPlaces(QList<QUrl> places, const QStringList& recentFiles) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QStringList folders{documents};
    for (const QString& file : recentFiles)
        folders << QFileInfo(file).absolutePath();
    for (const QString& folder : folders) {
        const QUrl url = QUrl::fromLocalFile(folder);
        if (QDir(folder).exists() && !places.contains(url))
            places << url;
    }
    return places;
}

QIcon ApplicationIcon(const QString& programFolder) {
    QIcon drawn;
    // Installed beside the program's share folder, or in a build tree beside its bin folder.
    for (const char* icons : {"/../share/icons/hicolor", "/../icons/hicolor"}) {
        for (const char* size :
             {"16x16", "22x22", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
            const QString file = QDir::cleanPath(programFolder + QLatin1String(icons) + u'/' +
                                                 QLatin1String(size) + QStringLiteral("/apps/tessarine.png"));
            if (QFileInfo::exists(file))
                drawn.addFile(file);
        }
        // The first location that yields an icon ends the search, so the sizes never come from two
        // installations.
        if (!drawn.isNull())
            break;
    }
    // The files found are only the fallback: an icon of this name in the desktop's theme is used
    // before them.
    return QIcon::fromTheme(QStringLiteral("tessarine"), drawn);
}

CTessarineApp::CTessarineApp() = default;

CTessarineApp::~CTessarineApp() {
    // The frame is still null when InitInstance was not called or gave up before making it.
    if (frame_) {
        frame_->Router().RemoveTarget(this);
        frame_->Router().RemoveTarget(exchangeCommands_.get());
        frame_->Router().RemoveTarget(supplementCommands_.get());
        frame_->Router().RemoveTarget(diaryThemeCommand_.get());
        frame_->Router().RemoveTarget(findCommands_.get());
        frame_->Router().RemoveTarget(printCommand_.get());
        frame_->Router().RemoveTarget(sync_.get());
    }
    sync_.reset(); // waits for a sync under way
    // The hook calls into the frame, which is destroyed below while the document is still alive.
    if (document_)
        document_->SetModifiedHook({});
    background_.reset(); // its notifications refer to the document's reminders
    frame_.reset();      // the view goes with the frame, before the document it shows
}

// False means that the compound file start failed or that a file named in the arguments could not
// be opened. The other routes through the choice of the first document end with one in place, so
// the caller can show the window.
bool CTessarineApp::InitInstance(const QStringList& arguments, QSize screen, int startShow) {
    if (startCompoundFiles_ && !startCompoundFiles_()) {
        ShowMessage(nullptr, StringId::OleInitFailed);
        return false;
    }
    recent_.Load();
    if (!sectionFactory_)
        sectionFactory_ = MakeSectionFactory();
    document_ = std::make_unique<CTessarineDoc>(false, sectionFactory_);
    document_->SetDiaryContentHooks(&diaryThemes_);
    frame_ = std::make_unique<CMainFrame>();
    view_ = new CTessarineView(document_.get(), frame_.get(), frame_.get());
    view_->Sheets() = PlannerSheets();
    view_->SetDiaryPositionMaker(
        [](TimeValue date) { return std::make_unique<DiaryPosition>(DateOf(date)); });
    view_->SetGoToDateDialog(
        [this](TimeValue& date) { return CGoToDateDialog::Run(frame_.get(), date, &date); });
    frame_->SetView(view_);
    frame_->Router().AddTarget(this);
    exchangeCommands_ = std::make_unique<ExchangeCommands>(*view_);
    frame_->Router().AddTarget(exchangeCommands_.get());
    supplementCommands_ = std::make_unique<SupplementCommands>(*view_);
    frame_->Router().AddTarget(supplementCommands_.get());
    diaryThemeCommand_ = std::make_unique<DiaryThemeCommand>(*view_);
    frame_->Router().AddTarget(diaryThemeCommand_.get());
    subscriptionCommands_ = std::make_unique<SubscriptionCommands>(*view_);
    frame_->Router().AddTarget(subscriptionCommands_.get());
    // In command-line mode no subscriptions are fetched, and further down no sync, background
    // service or reminder check is set up, so that a render runs without them.
    if (!commandLine_)
        subscriptionCommands_->Start();
    findCommands_ = std::make_unique<FindCommands>(*view_);
    frame_->Router().AddTarget(findCommands_.get());
    printCommand_ = std::make_unique<PrintCommand>(*view_);
    frame_->Router().AddTarget(printCommand_.get());
    if (!commandLine_) {
        sync_ = std::make_unique<WindowSync>(*view_, *frame_->statusBar());
        frame_->Router().AddTarget(sync_.get());
    }
    // The guard's false keeps the window open: the user cancelled the question or the save did not
    // succeed.
    frame_->SetCloseGuard([this] { return SaveModified(); });
    document_->SetModifiedHook([this](bool modified) { frame_->setWindowModified(modified); });
    frame_->SetDocumentPath([this] { return document_ ? document_->PathName() : QString(); });
    frame_->SetRecentFiles([this] { return recent_.Files(); });
    frame_->SetDropHandler([this](const QString& path) { OnDropFile(path); });
    frame_->SetHelpHandler(
        [](int helpId, QPoint point) { WinHelp(helpId, HelpCommand::ContextPopup, point); });
    if (backgroundRunning_ && !commandLine_)
        StartBackgroundService();
    if (!commandLine_) {
        // The hook looks at background_ at each call, and so uses the background service's checker
        // when there is one and a direct check otherwise. Both are given the undo history.
        frame_->SetReminderCheck([this](TimeValue now) {
            if (!document_)
                return;
            if (background_)
                background_->Checker().Check(*document_, frame_.get(), now, &view_->History());
            else
                RunReminderCheck(*document_, frame_.get(), now, &view_->History());
        });
    }

    BuildDateNames();

    // The first document: the changes a run that died left, else the command line, else the file used
    // last, else a new one.
    if (crashRecovery_)
        recovery_ = std::make_unique<RecoveryFile>(*document_);
    // The arguments are joined into one name, so a path with spaces typed without quotes still
    // works: "My" and "Plan.zmt" become "My Plan.zmt". It follows that only one file can be named.
    const QString named = arguments.join(QLatin1Char(' ')).trimmed();
    const QString last = Settings::Read(Settings::kLastUsedFile);
    if (recovery_ && OfferRecovery()) {
        // restored
    } else if (!named.isEmpty()) {
        // A file the user asked for by name ends the start when it cannot be opened, unlike the
        // last used file below.
        if (!OpenDocumentFile(named))
            return false;
    } else if (!last.isEmpty() && FileIsReadable(last)) {
        // A damaged last file must not end every later start: after its message the program goes on with a
        // new document, and the file, left as it is, is no longer the one to open.
        if (!OpenDocumentFile(last)) {
            Settings::Remove(Settings::kLastUsedFile);
            NewDocument();
        }
    } else {
        NewDocument();
    }

    frame_->SetReminderChecking(!commandLine_ && ReminderChecking());
    QList<QRect> screens;
    // A valid size from the caller stands for a single screen at the origin, in place of the real
    // ones.
    if (screen.isValid())
        screens.append(QRect(QPoint(0, 0), screen));
    else
        screens = AvailableScreenAreas();
    // The placement is kept because ShowMainWindow needs it later, perhaps long after a start in
    // the background.
    placement_ = frame_->ApplyStartPlacement(startShow, screens);
    return true;
}

bool CTessarineApp::ReminderChecking() const {
    return Settings::Read(Settings::kReminderChecking);
}

// Only records the choice. StartBackgroundService builds the service during InitInstance, so this
// has to be called before it. A null pointer is replaced by a DesktopNotifications made here.
void CTessarineApp::SetBackgroundRunning(std::unique_ptr<DesktopNotifications> service) {
    backgroundRunning_ = true;
    notificationService_ = service ? std::move(service) : std::make_unique<DesktopNotifications>();
}

// Moves notificationService_ into the new service, so it is meant to run once, after the document
// and the frame exist.
void CTessarineApp::StartBackgroundService() {
    TrayActions actions;
    actions.open = [this] { ShowFromBackground(); };
    actions.newEvent = [this] {
        ShowFromBackground();
        frame_->PostCommand(Cmd::InsertDiaryEvent);
    };
    actions.quit = [this] { Quit(); };
    actions.document = [this] { return document_.get(); };
    background_ = std::make_unique<BackgroundService>(std::move(notificationService_), std::move(actions));
    // Closing the window leaves the planner running only when the service agrees and no Quit is
    // under way; quitting_ is tested first, so the service is not even asked during a Quit.
    frame_->SetCloseToBackground([this] { return !quitting_ && background_->KeepRunning(frame_.get()); });
}

// A hidden window goes through ShowMainWindow, which respects the start placement, and a minimized
// one is restored. In each case the window is then raised and activated.
void CTessarineApp::ShowFromBackground() {
    if (frame_->isHidden())
        ShowMainWindow();
    else if (frame_->isMinimized())
        frame_->showNormal();
    frame_->raise();
    frame_->activateWindow();
}

void CTessarineApp::Quit() {
    // Set before close(), because the close-to-background hook reads it during that call.
    quitting_ = true;
    if (!frame_->close())
        quitting_ = false; // the save question was cancelled: the planner goes on
}

void CTessarineApp::ShowMainWindow() {
    if (placement_.showCommand == ShowCommand::Maximized)
        frame_->showMaximized();
    else
        frame_->show();
}

// ---- documents ----

QString CTessarineApp::FrameTitle() const {
    // For a planner at "/home/me/Plan.zmt" the title ends in " - Plan.zmt"; without a path the
    // string for an untitled planner takes the name's place.
    const QString path = document_ ? document_->PathName() : QString();
    const QString name = path.isEmpty() ? LoadString(StringId::Untitled) : QFileInfo(path).fileName();
    return LoadString(StringId::AppTitle) + QStringLiteral(" - ") + name;
}

void CTessarineApp::UpdateTitle() {
    if (!frame_)
        return;
    // Qt shows "*" at the placeholder while the window is marked modified.
    frame_->setWindowTitle(FrameTitle() + QStringLiteral("[*]"));
    frame_->setWindowModified(document_->IsModified());
}

// Asks no question: a caller that may have unsaved changes runs SaveModified first.
bool CTessarineApp::NewDocument() {
    if (recovery_)
        recovery_->Discard(); // the planner left was saved or given up
    document_->OnNewDocument();
    UpdateTitle();
    view_->OnInitialUpdate();
    return true;
}

// Like NewDocument, this drops the recovery copy without asking, so unsaved changes must be
// settled beforehand. A failed open still refreshes the title and the view, since they must show
// whatever the document holds after the attempt, and takes the path off the recent list.
bool CTessarineApp::OpenDocumentFile(const QString& path) {
    if (recovery_)
        recovery_->Discard();
    // Stays empty on success; both handlers fill it, so it also serves as the failure flag after
    // the block.
    QString message;
    try {
        document_->Open(path, commandLine_ ? PlannerFile::Access::Read : PlannerFile::Access::Write);
    } catch (const FileError& e) {
        message = MessageFor(e, false);
    } catch (const std::exception&) {
        message = LoadString(StringId::FailedToOpenDoc);
    }
    if (!message.isEmpty()) {
        ShowMessage(frame_.get(), MessageRequest{message, {}, QMessageBox::Warning, QMessageBox::Ok});
        recent_.Remove(path);
        UpdateTitle();
        view_->OnInitialUpdate();
        return false;
    }
    // The document's own path is preferred; the path asked for is listed only when the document
    // has none after opening.
    recent_.Add(document_->PathName().isEmpty() ? path : document_->PathName());
    UpdateTitle();
    view_->OnInitialUpdate();
    if (sync_)
        sync_->AfterOpen();
    return true;
}

// Returns an empty string when the dialog is cancelled, which the callers take as a reason to
// stop. A function set in fileDialog_ replaces the whole dialog.
QString CTessarineApp::AskFileName(bool save, const QString& suggested) {
    if (fileDialog_)
        return fileDialog_(save, suggested);
    QFileDialog dialog(frame_.get(), QString(), StartFolder(suggested), PlannerFileFilter());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!suggested.isEmpty())
        dialog.selectFile(QFileInfo(suggested).fileName());
    dialog.setSidebarUrls(SidebarPlaces(dialog.sidebarUrls(), recent_.Files()));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

// Returns true only after the file is written. SaveModified passes this result on, so a cancelled
// name dialog or a failed save also stops the close or open that raised the question.
bool CTessarineApp::DoSave(bool saveAs) {
    QString path = document_->PathName();
    if (saveAs || path.isEmpty()) {
        // An untitled planner is offered "Tessarine.zmt"; that name is not absolute, so
        // StartFolder chooses the folder.
        path = AskFileName(true, path.isEmpty() ? kNewFileName + QStringLiteral(".zmt") : path);
        if (path.isEmpty())
            return false;
        // Only a name with no suffix gains one: "Plans" becomes "Plans.zmt", while "Plans.old"
        // stays as typed.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".zmt");
    }
    // The version about to be replaced is kept first; a backup that cannot be made does not stop the save.
    if (QFileInfo(path).isFile())
        BackupsOf(path).KeepCurrent(Settings::Read(Settings::kBackupCount));
    QString failure;
    try {
        // Save As takes the SaveAs route even when the user picks the planner's current path.
        if (path == document_->PathName() && !saveAs)
            document_->Save();
        else
            document_->SaveAs(path);
    } catch (const FileError& e) {
        failure = MessageFor(e, true);
    } catch (const std::exception&) {
        failure = LoadString(StringId::FailedToSaveDoc);
    }
    if (!failure.isEmpty()) {
        // A save writes beside the file and renames, so the file on disk is still the one last saved,
        // unless it is gone (its folder removed, say).
        const int advice = QFileInfo::exists(path) ? StringId::SaveElsewhere : StringId::SaveElsewhereGone;
        ShowMessage(frame_.get(), MessageRequest{failure + QStringLiteral("\n\n") + LoadString(advice),
                                                 {},
                                                 QMessageBox::Warning,
                                                 QMessageBox::Ok});
        return false;
    }
    // Reached only after a successful save. On the failure path above the recovery copy stays, as
    // the changes are not yet in the planner's file.
    if (recovery_)
        recovery_->Discard();
    recent_.Add(document_->PathName());
    UpdateTitle();
    if (sync_)
        sync_->AfterSave();
    return true;
}

// Tells the caller whether the document may now be replaced or closed: true when nothing was
// modified, when the save succeeded, or when the user answered No. Cancel and a failed save give
// false.
bool CTessarineApp::SaveModified() {
    if (!document_ || !document_->IsModified())
        return true;
    const QString path = document_->PathName();
    const QString name = path.isEmpty() ? LoadString(StringId::Untitled) : QFileInfo(path).fileName();
    const QMessageBox::StandardButton answer =
        ShowMessage(frame_.get(), MessageRequest{LoadString(StringId::AskToSave).arg(name),
                                                 {},
                                                 QMessageBox::Warning,
                                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
    if (answer == QMessageBox::Yes)
        return DoSave(false);
    return answer == QMessageBox::No;
}

// One Backups folder beside the settings file serves the planners; the path says whose versions
// are meant.
PlannerBackups CTessarineApp::BackupsOf(const QString& path) {
    return PlannerBackups(QFileInfo(Settings::FileName()).absolutePath() + QStringLiteral("/Backups"), path);
}

// Brings a chosen backup in as an unsaved change to the same planner. The contents are read under
// the planner's own path and marked modified, so the revert itself writes nothing to the file and
// the user can still close without saving. An untitled planner has no backups to offer.
void CTessarineApp::RevertToBackup() {
    const QString path = document_->PathName();
    if (path.isEmpty())
        return;
    std::vector<PlannerBackups::Backup> backups = BackupsOf(path).List();
    if (backups.empty()) {
        ShowMessage(frame_.get(),
                    MessageRequest{LoadString(StringId::NoBackups).arg(QFileInfo(path).fileName()),
                                   {},
                                   QMessageBox::Information,
                                   QMessageBox::Ok});
        return;
    }
    CRevertToBackupDialog dialog(std::move(backups), frame_.get());
    if ((runRevert_ ? runRevert_(dialog) : dialog.exec()) != QDialog::Accepted ||
        dialog.ChosenPath().isEmpty())
        return;
    // Read before the save question: saving may rotate the chosen version out of the folder.
    QByteArray contents;
    // Reading and the trial load both happen while the planner shown is untouched, so a damaged
    // backup costs only a message.
    try {
        contents = PlannerFile::ReadContents(dialog.ChosenPath());
        CheckContents(contents, dialog.ChosenPath());
    } catch (const FileError& e) {
        ShowMessage(frame_.get(),
                    MessageRequest{MessageFor(e, false), {}, QMessageBox::Warning, QMessageBox::Ok});
        return;
    }
    if (!SaveModified())
        return;
    try {
        document_->ReadContents(contents, path);
    } catch (const FileError&) {
        OpenDocumentFile(path); // never leave an emptied planner that a save would write over the file
        return;
    }
    document_->SetModifiedFlag(true);
    UpdateTitle();
    view_->OnInitialUpdate();
}

// Leftovers come newest first, and the first one restored ends the loop; those after it are left
// for a later start. False means nothing was restored, and InitInstance goes on to its other
// choices.
bool CTessarineApp::OfferRecovery() {
    for (const RecoveryFile::Leftover& leftover : recovery_->Leftovers()) {
        const QString name = leftover.planner.isEmpty() ? LoadString(StringId::Untitled)
                                                        : QFileInfo(leftover.planner).fileName();
        const QMessageBox::StandardButton answer = ShowMessage(
            frame_.get(),
            MessageRequest{LoadString(StringId::OfferRecovery).arg(name, KeptTimeText(leftover.written)),
                           {},
                           QMessageBox::Question,
                           QMessageBox::Yes | QMessageBox::No});
        // An untitled leftover has no path to keep its backup under, so one is formed from the
        // settings folder and the untitled name.
        if (answer != QMessageBox::Yes) {
            // Declined, not thrown away: the changes stay among the planner's backups, for Revert to
            // Backup; the copy goes only once they are there.
            const QString planner = leftover.planner.isEmpty()
                                        ? QFileInfo(Settings::FileName()).absolutePath() + u'/' + name
                                        : leftover.planner;
            if (BackupsOf(planner).KeepCopy(leftover.copy, leftover.written,
                                            Settings::Read(Settings::kBackupCount)))
                RecoveryFile::Remove(leftover);
            continue;
        }
        if (RestoreRecovery(leftover))
            return true;
    }
    return false;
}

// The copy is adopted and checked before the document is touched, so an unreadable one leads to a
// message and its removal, and the start goes on.
bool CTessarineApp::RestoreRecovery(const RecoveryFile::Leftover& leftover) {
    QByteArray contents;
    try {
        contents = recovery_->Adopt(leftover);
        CheckContents(contents, leftover.copy);
    } catch (const FileError&) {
        // Both calls are needed. When Adopt throws, the copy was never recorded as this run's, so
        // Discard does nothing and Remove deletes it; when the check throws, the copy is already
        // held, and Discard closes and deletes it.
        recovery_->Discard();
        RecoveryFile::Remove(leftover);
        ShowMessage(frame_.get(), StringId::RecoveryUnreadable);
        return false;
    }
    // Back in its own planner when that can still be written, so that Save puts the changes where they
    // belong; otherwise they come back as an untitled planner.
    bool titled = false;
    if (!leftover.planner.isEmpty() && FileIsReadable(leftover.planner)) {
        try {
            // The document is opened directly because OpenDocumentFile would discard the copy just
            // adopted. This gives the document the planner's path; the recovered contents then
            // replace what was read from it.
            document_->Open(leftover.planner);
            titled = !document_->IsReadOnly();
        } catch (const FileError&) {
        }
    }
    if (!titled)
        document_->OnNewDocument();
    try {
        document_->ReadContents(contents, leftover.copy);
    } catch (const FileError&) {
        document_->OnNewDocument(); // checked above; kept safe all the same
    }
    // The recovered changes are not in the planner's file yet. Without the flag,
    // RecoveryFile::WriteNow would take the document as unmodified and delete the adopted copy.
    document_->SetModifiedFlag(true);
    if (titled)
        recent_.Add(leftover.planner);
    UpdateTitle();
    view_->OnInitialUpdate();
    return true;
}

void CTessarineApp::OnDropFile(const QString& path) {
    if (SaveModified())
        OpenDocumentFile(path);
}

void CTessarineApp::OnOpenRequest(const QString& path) {
    ShowFromBackground();
    if (path.isEmpty())
        return; // a later start without a file only brings the window back
    // Asking for the file already open only brings the window forward; reloading it would raise
    // the save question for nothing. Other files are treated like a dropped one.
    const QString current = document_->PathName();
    if (!current.isEmpty() && QFileInfo(current) == QFileInfo(path))
        return;
    OnDropFile(path);
}

bool CTessarineApp::HasDefaultPrinter() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

// ---- commands ----

bool CTessarineApp::OnCommand(int id) {
    // The recent files have consecutive ids, so the distance from the first is the index into the
    // list: RecentFile1 + 2 is the third file. An id past the end of the list is handled but does
    // nothing.
    if (id >= Cmd::RecentFile1 && id < Cmd::RecentFile1 + Cmd::RecentFileCount) {
        const int index = id - Cmd::RecentFile1;
        if (index < recent_.Files().size() && SaveModified())
            OpenDocumentFile(recent_.Files()[index]);
        return true;
    }
    switch (id) {
    case Cmd::FileNew:
        if (SaveModified())
            NewDocument();
        return true;
    case Cmd::FileOpen:
        // The save question comes before the file dialog, and cancelling the dialog leaves the
        // present planner open.
        if (SaveModified()) {
            const QString path = AskFileName(false, QString());
            if (!path.isEmpty())
                OpenDocumentFile(path);
        }
        return true;
    case Cmd::FileSave:
        DoSave(false);
        return true;
    case Cmd::FileSaveAs:
        DoSave(true);
        return true;
    case Cmd::RevertToBackup:
        RevertToBackup();
        return true;
    case Cmd::FileClose:
        frame_->close();
        return true;
    case Cmd::Exit:
        Quit(); // Exit ends the planner even when closing the window would leave it running
        return true;
    case Cmd::About: {
        CAboutDialog about(frame_.get());
        about.exec();
        return true;
    }
    case Cmd::HelpTopics:
    case Cmd::HelpIndex:
        WinHelp(0, HelpCommand::Contents, frame_->mapToGlobal(QPoint(40, 40)));
        return true;
    case Cmd::ContextHelp:
        QWhatsThis::enterWhatsThisMode();
        return true;
    case Cmd::FortuneCookies:
        ShowFortuneCookies(frame_.get());
        return true;
    default:
        // False leaves the id to other command targets.
        return false;
    }
}

// True only claims the command; its state is left as the caller set it. Revert to Backup is the
// exception, enabled only while the document has a path, which RevertToBackup needs to find the
// versions.
bool CTessarineApp::OnUpdateCommand(int id, CommandState& state) {
    if (id >= Cmd::RecentFile1 && id < Cmd::RecentFile1 + Cmd::RecentFileCount)
        return true;
    switch (id) {
    case Cmd::FileNew:
    case Cmd::FileOpen:
    case Cmd::FileSave:
    case Cmd::FileSaveAs:
    case Cmd::FileClose:
    case Cmd::Exit:
    case Cmd::About:
    case Cmd::HelpTopics:
    case Cmd::HelpIndex:
    case Cmd::ContextHelp:
    case Cmd::FortuneCookies:
        return true;
    case Cmd::RevertToBackup:
        state.enabled = document_ && !document_->PathName().isEmpty();
        return true;
    default:
        return false;
    }
}

// ---- the program ----

#include "app/command_line.h"
#include "app/open_requests.h"
#include "platform/gui/qt_sound_player.h"

#include <QApplication>

// Needs an existing application object, because applicationDirPath works from it.
void SetApplicationIdentity() {
    QCoreApplication::setOrganizationName(QString::fromLatin1(Settings::kOrganisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(Settings::kApplication));
    // The desktop ties the windows to the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("tessarine"));
    QApplication::setWindowIcon(ApplicationIcon(QCoreApplication::applicationDirPath()));
}

// Returns 0 when a running copy takes over, 1 when the start fails, and otherwise the event loop's
// code. A background start only checks that a copy listens and sends it nothing, so a log-in start
// does not bring a closed window back.
int RunWindowMode(const CommandLine& line) {
    // "--background" starts the planner with its window closed, as the autostart entry does at log-in.
    const bool background = line.IsSet(QStringLiteral("background"));
    CTessarineApp app;
    // Joined the same way as in InitInstance, so a running copy is asked for the same name that a
    // first start would open.
    const QString file = line.Files().join(QLatin1Char(' ')).trimmed();
    const QString socket = DefaultOpenRequestSocket();
    // One copy per user: a later start hands its file to the running copy, or brings its window back.
    if (background ? CopyListensAt(socket) : SendOpenRequest(socket, file))
        return 0;
    // InitInstance reads this choice and the next one, so both must be made before it.
    app.SetCrashRecovery(true);
    app.SetBackgroundRunning({});
    if (!app.InitInstance(line.Files()))
        return 1;
    // Requests are taken only once the frame and the document exist, as OnOpenRequest uses both.
    // Being declared after app, the listener is destroyed first, and its reference to app stays
    // valid.
    OpenRequestListener listener([&app](const QString& path) { app.OnOpenRequest(path); });
    listener.Listen(socket);
    SetSoundPlayer(std::make_unique<QtSoundPlayer>());
    // The planner may go on with its window closed: it ends when the window closes for good.
    QApplication::setQuitOnLastWindowClosed(false);
    // With Qt's own quitting turned off, this callback is what ends exec() after the window has
    // closed for good.
    app.Frame()->SetAfterClose([] { QCoreApplication::quit(); });
    // After a background start the window stays hidden until a tray action or a later start's
    // request shows it.
    if (!background) {
        app.ShowMainWindow();
        OfferStartupFortuneCookie(app.Frame());
    }
    return QApplication::exec();
}
