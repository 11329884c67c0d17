#pragma once
// The application object: the start-up steps (settings root, name tables, the main window and its view, the
// first document), the document commands of the File menu with the save question and the recent-file list,
// help routing and the printer query. RunWindowMode is the program in its window.
#include "app/recent_files.h"
#include "app/recovery_file.h"
#include "binder/command_router.h"
#include "content/diary_themes.h"
#include "data/planner_backups.h"
#include "data/section_interface.h"
#include "platform/gui/frame_placement.h"

#include <QIcon>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class CommandLine;
class ExchangeCommands;
class CRevertToBackupDialog;
class FindCommands;
class SupplementCommands;
class DiaryThemeCommand;
class SubscriptionCommands;
class PrintCommand;
class WindowSync;
class CMainFrame;
class CTessarineDoc;
class CTessarineView;
class DesktopNotifications;
class BackgroundService;

class CTessarineApp : public CommandTarget {
public:
    CTessarineApp();
    ~CTessarineApp() override;
    CTessarineApp(const CTessarineApp&) = delete;
    CTessarineApp& operator=(const CTessarineApp&) = delete;

    // ---- seams, set before InitInstance ----
    // Starts the compound-file library; false ends the program with message 100.
    void SetCompoundFileStarter(std::function<bool()> starter) { startCompoundFiles_ = std::move(starter); }
    // Makes the document's section objects (the sections layer's factory).
    void SetSectionFactory(SectionFactory factory) { sectionFactory_ = std::move(factory); }
    // Asks for a file name (`save` for a save dialog); an empty answer cancels.
    void SetFileDialog(std::function<QString(bool save, const QString& suggested)> dialog) {
        fileDialog_ = std::move(dialog);
    }
    // Keeps a recovery copy of unsaved changes and offers the copies of runs that died at start-up (the
    // program itself; off for the command-line modes and by default in tests).
    void SetCrashRecovery(bool on) { crashRecovery_ = on; }
    // A command-line mode (--render, --print-pdf): the planner is read without its lock, so that one open
    // in a window can be shown or printed, and no reminder is checked, as no one would answer the alarm.
    void SetCommandLineMode(bool on) { commandLine_ = on; }
    // Lets the planner run on in the background when its window closes, as "Settings"/"KeepRunningInTray"
    // says (asked on the first close), its reminders shown as desktop notifications on `service`. The
    // program itself; off for the command-line modes and by default in tests.
    void SetBackgroundRunning(std::unique_ptr<DesktopNotifications> service);
    // Runs the Revert to Backup dialog; tests answer it instead.
    void SetRevertDialogRunner(std::function<int(CRevertToBackupDialog&)> run) {
        runRevert_ = std::move(run);
    }

    // Runs the start-up steps with the command-line arguments (a file to open, taken whole). False when the
    // program must end (the file named could not be opened; its message has been shown). `screen` is
    // the size of the one screen the window opens on (the real screens when empty).
    bool InitInstance(const QStringList& arguments, QSize screen = {}, int startShow = ShowCommand::Normal);
    // Shows the main window as its placement says.
    void ShowMainWindow();
    const StartPlacement& Placement() const { return placement_; }

    CMainFrame* Frame() const { return frame_.get(); }
    CTessarineView* View() const { return view_; }
    CTessarineDoc* Document() const { return document_.get(); }
    SubscriptionCommands* Subscriptions() const { return subscriptionCommands_.get(); }
    // Import and Export of addresses, asked by the frame's router after the application.
    ExchangeCommands* Exchange() const { return exchangeCommands_.get(); }
    // Insert Supplements and Go to Supplement, asked by the frame's router after the application.
    SupplementCommands* Supplements() const { return supplementCommands_.get(); }
    // File > Print, asked by the frame's router after the application.
    PrintCommand* Printing() const { return printCommand_.get(); }
    const RecentFileList& RecentFiles() const { return recent_; }
    // Find and Find Next, asked by the frame's router after the application.
    FindCommands* Finder() const { return findCommands_.get(); }
    // Sync Now, Accounts and the syncs on their own; none in a command-line mode.
    WindowSync* Sync() const { return sync_.get(); }
    // The recovery copy, when crash recovery is on.
    RecoveryFile* Recovery() const { return recovery_.get(); }
    // The backups of the planner at `path`, in the Backups folder beside the settings.
    static PlannerBackups BackupsOf(const QString& path);

    // ---- document commands ----
    bool NewDocument();
    // Opens `path` as the document; on failure shows the file error and returns false.
    bool OpenDocumentFile(const QString& path);
    // Save (or Save As, or Save of an untitled document): false when cancelled or failed.
    bool DoSave(bool saveAs);
    // "Save changes to %1?" for a modified document: false when the user cancels or saving fails.
    bool SaveModified();
    // File > Revert to Backup: the chosen earlier version becomes the document, modified, in place of the
    // planner shown (after the save question); nothing is written until the user saves.
    void RevertToBackup();
    // Opens a file dropped on the window, after the save question.
    void OnDropFile(const QString& path);
    // A file handed over by a later start of the program: the window comes to the front and opens it as
    // File > Open would, unless it is the planner already open.
    void OnOpenRequest(const QString& path);
    // The window back from the background (or from minimised), in front.
    void ShowFromBackground();
    // Quit from the tray: the window closes for good, after the save question.
    void Quit();

    // "Zemrik Tessarine - NAME"; the title adds a "*" while the document is modified.
    QString FrameTitle() const;

    static bool HasDefaultPrinter();
    // The reminder-checking switch read at start-up.
    bool ReminderChecking() const;

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

private:
    // The reminders' desktop side, the tray icon and the close to the background.
    void StartBackgroundService();
    void UpdateTitle();
    // At start-up: offers each copy a run that died left behind; true when one became the document.
    bool OfferRecovery();
    bool RestoreRecovery(const RecoveryFile::Leftover& leftover);
    QString AskFileName(bool save, const QString& suggested);

    DiaryThemes diaryThemes_; // before the document, which refers to it
    std::unique_ptr<CTessarineDoc> document_;
    std::unique_ptr<RecoveryFile> recovery_; // follows the document, and goes before it
    std::unique_ptr<CMainFrame> frame_;
    CTessarineView* view_ = nullptr; // owned by the frame
    std::unique_ptr<ExchangeCommands> exchangeCommands_;
    std::unique_ptr<SupplementCommands> supplementCommands_;
    std::unique_ptr<DiaryThemeCommand> diaryThemeCommand_;
    std::unique_ptr<SubscriptionCommands> subscriptionCommands_;
    std::unique_ptr<FindCommands> findCommands_;
    std::unique_ptr<PrintCommand> printCommand_;
    std::unique_ptr<WindowSync> sync_;
    RecentFileList recent_;
    StartPlacement placement_;
    std::function<bool()> startCompoundFiles_;
    SectionFactory sectionFactory_;
    std::function<QString(bool, const QString&)> fileDialog_;
    std::function<int(CRevertToBackupDialog&)> runRevert_;
    bool crashRecovery_ = false;
    bool commandLine_ = false;
    std::unique_ptr<DesktopNotifications> notificationService_; // until InitInstance hands it on
    std::unique_ptr<BackgroundService> background_;
    bool backgroundRunning_ = false;
    bool quitting_ = false;
};

// Where the file dialogs start: the folder of `suggested` when it names one that exists, else the user's
// Documents folder (their home when there is none).
QString StartFolder(const QString& suggested);
// The file dialogs' side bar: `places` with the Documents folder and the folders of the recent files added.
QList<QUrl> SidebarPlaces(QList<QUrl> places, const QStringList& recentFiles);

// The program's icon: the desktop theme's, else the pictures installed with the program in `programFolder`.
QIcon ApplicationIcon(const QString& programFolder);

// Names the program to the toolkit and the desktop (settings root, desktop entry, icon) once the toolkit
// has started.
void SetApplicationIdentity();

// "tessarine [FILE]": opens the planner in its window (or hands the file to the copy already running) and
// runs until the window closes; the process exit code.
int RunWindowMode(const CommandLine& line);
