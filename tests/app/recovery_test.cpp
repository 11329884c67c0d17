// Never losing a planner to a crash: the recovery copy written a minute (here, moments) after the first
// unsaved change, removed on save and on a close without saving, and offered back at the next start after
// the program was killed. The crash is real: a child process runs the application, makes an edit, and is
// killed with SIGKILL once its copy is on disk.
#include "app/empty_planner.h"
#include "app/recovery_file.h"
#include "app/tessarine_app.h"
#include "binder/page_pair.h"
#include "binder/tessarine_view.h"
#include "data/diary_event.h"
#include "data/planner_backups.h"
#include "data/planner_file.h"
#include "data/tessarine_doc.h"
#include "platform/setting_entries.h"
#include "support/message_recorder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

const QString kEdit = QStringLiteral("Written before the crash");
constexpr const char* kChildPlanner = "TESSARINE_CRASH_CHILD";
constexpr const char* kChildConfig = "TESSARINE_CRASH_CONFIG";

std::unique_ptr<CDiaryEvent> Event(const QString& text) {
    DiaryEventFields fields;
    fields.description = text;
    fields.date = MakeTime(31, 12, 2026);
    return std::make_unique<CDiaryEvent>(fields, nullptr);
}

// The texts of a planner's diary as read from `contents`.
QStringList DiaryTexts(const QByteArray& contents) {
    CTessarineDoc doc(true);
    doc.ReadContents(contents);
    QStringList texts;
    for (const auto& item : doc.Diary())
        texts << static_cast<const CDiaryEvent*>(item.get())->Description();
    return texts;
}

QStringList CopiesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.zmt")}, QDir::Files);
}

class RecoveryFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QTemporaryDir dir_;
    QString folder_ = dir_.filePath(QStringLiteral("Recovery"));
    CTessarineDoc doc_;
};

TEST_F(RecoveryFileTest, CopyFollowsTheFirstChangeAndSteadyEditingDoesNotPostponeIt) {
    RecoveryFile recovery(doc_, folder_);
    recovery.SetDelay(300);
    doc_.OnNewDocument();
    EXPECT_FALSE(recovery.IsPending()) << "no change yet";
    QElapsedTimer clock;
    clock.start();
    // A change every 50 ms for a second: the copy must still appear about 300 ms after the first.
    while (recovery.CopyPath().isEmpty() && clock.elapsed() < 1000) {
        doc_.Diary().Insert(Event(kEdit));
        doc_.SetModifiedFlag(true);
        QTest::qWait(50);
    }
    ASSERT_FALSE(recovery.CopyPath().isEmpty());
    EXPECT_LT(clock.elapsed(), 900);

    const QString copy = recovery.CopyPath();
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "as private as a saved planner";
    EXPECT_FALSE(DiaryTexts(PlannerFile::ReadContents(copy)).isEmpty());
    EXPECT_TRUE(recovery.Leftovers().empty()) << "a copy its run still holds is no leftover";

    recovery.Discard();
    EXPECT_TRUE(CopiesIn(folder_).isEmpty());
    EXPECT_TRUE(QDir(folder_).entryList(QDir::Files).isEmpty()) << "the note goes with the copy";
}

TEST_F(RecoveryFileTest, AnUnmodifiedDocumentHasNoCopyAndANormalEndRemovesIt) {
    {
        RecoveryFile recovery(doc_, folder_);
        doc_.SetModifiedFlag(true);
        ASSERT_TRUE(recovery.WriteNow());
        ASSERT_EQ(CopiesIn(folder_).size(), 1);
        doc_.SetModifiedFlag(false);
        ASSERT_TRUE(recovery.WriteNow());
        EXPECT_TRUE(CopiesIn(folder_).isEmpty());
        doc_.SetModifiedFlag(true);
        ASSERT_TRUE(recovery.WriteNow());
    }
    EXPECT_TRUE(CopiesIn(folder_).isEmpty());
    doc_.SetModifiedFlag(true); // the hook went with the recovery object
}

// The names of a titled planner's copy and note are predictable, and the Recovery folder sits at a known
// place: links planted for any of them must neither send the planner (or a mode change) elsewhere nor
// overwrite another file, and copies in a folder that is no private folder of ours are offered to no one.
TEST_F(RecoveryFileTest, PlantedLinksSendNoCopyElsewhere) {
    const QString outside = dir_.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkdir(outside));
    const QString victim = outside + QStringLiteral("/victim");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("theirs");
    }
    ASSERT_TRUE(QFile::setPermissions(victim, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadOther));
    const QString planner = dir_.filePath(QStringLiteral("planner.zmt"));
    doc_.SaveAs(planner);
    const QString name =
        QStringLiteral("Planner ") +
        QString::fromLatin1(
            QCryptographicHash::hash(planner.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    const auto outsideUntouched = [&] {
        EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"victim"});
        QFile file(victim);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "theirs");
        EXPECT_EQ(file.permissions() & QFileDevice::ReadOther, QFileDevice::ReadOther);
    };
    {
        ASSERT_TRUE(QFile::link(outside, folder_));
        RecoveryFile recovery(doc_, folder_);
        doc_.SetModifiedFlag(true);
        EXPECT_FALSE(recovery.WriteNow()) << "Recovery is a link";
        outsideUntouched();
        EXPECT_TRUE(recovery.Leftovers().empty());
        ASSERT_TRUE(QFile::remove(folder_));
    }
    ASSERT_TRUE(QDir().mkdir(folder_));
    ASSERT_TRUE(
        QFile::link(outside + QStringLiteral("/made.zmt"), folder_ + u'/' + name + QStringLiteral(".zmt")));
    ASSERT_TRUE(QFile::link(victim, folder_ + u'/' + name + QStringLiteral(".path")));
    RecoveryFile recovery(doc_, folder_);
    doc_.SetModifiedFlag(true);
    ASSERT_TRUE(recovery.WriteNow());
    outsideUntouched();
    EXPECT_EQ(recovery.CopyPath(), folder_ + u'/' + name + QStringLiteral(".zmt"));
    EXPECT_FALSE(QFileInfo(recovery.CopyPath()).isSymLink());
    struct stat info;
    ASSERT_EQ(::lstat(QFile::encodeName(folder_).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

// A restored planner is saved back to the path its note names, so a note names one absolute path or the
// copy comes back untitled.
TEST_F(RecoveryFileTest, ALeftoversNoteNamesOneAbsolutePathOrNone) {
    ASSERT_TRUE(QDir().mkdir(folder_));
    ASSERT_TRUE(QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner));
    const struct {
        QByteArray note;
        QString planner;
    } cases[] = {
        {"/home/ann/Plans/2027 \xc3\xbc.zmt", QStringLiteral("/home/ann/Plans/2027 \u00fc.zmt")},
        {"", QString()},
        {"Plans/relative.zmt", QString()},
        {"/home/ann/a.zmt\n/etc/other.zmt", QString()},
        {QByteArray("/home/ann/a.zmt\0.zmt", 20), QString()},
        {"/home/ann/\xff\xfe.zmt", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note.toStdString());
        const QString copy = folder_ + QStringLiteral("/Planner 0123456789abcdef.zmt");
        PlannerFile().Save("", copy);
        QFile note(folder_ + QStringLiteral("/Planner 0123456789abcdef.path"));
        ASSERT_TRUE(note.open(QIODevice::WriteOnly | QIODevice::Truncate));
        note.write(c.note);
        note.close();
        const std::vector<RecoveryFile::Leftover> leftovers = RecoveryFile(doc_, folder_).Leftovers();
        ASSERT_EQ(leftovers.size(), 1u);
        EXPECT_EQ(leftovers[0].planner, c.planner);
    }
    EXPECT_EQ(RecoveryFile::PlannerOfNote(RecoveryFile::NoteFor(QStringLiteral("rel.zmt"))),
              QDir::current().absoluteFilePath(QStringLiteral("rel.zmt")))
        << "the note of a planner opened by a relative path names it absolutely";
}

// Not a test of its own: the child process of CrashRecovery, which names the planner in the environment.
TEST(CrashChild, EditsThePlannerAndWaitsToBeKilled) {
    const QString planner = qEnvironmentVariable(kChildPlanner);
    if (planner.isEmpty())
        GTEST_SKIP() << "the child process of CrashRecovery";
    // The settings folder of the test that started this process, so that it finds the copy.
    setenv("XDG_CONFIG_HOME", qgetenv(kChildConfig).constData(), 1);
    ASSERT_TRUE(Settings::FileName().startsWith(qEnvironmentVariable(kChildConfig)));
    MessageRecorder messages;
    CTessarineApp app;
    app.SetCrashRecovery(true);
    ASSERT_TRUE(app.InitInstance({planner}, QSize(1024, 768)));
    app.ShowMainWindow();
    ASSERT_NE(app.View()->Pair(), nullptr);
    app.View()->Pair()->InsertItem(Event(kEdit), InsertMode::Add);
    ASSERT_TRUE(app.Document()->IsModified());
    QTest::qWait(60000);
    ADD_FAILURE() << "never killed";
    std::_Exit(1);
}

class CrashRecovery : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        Settings::Remove(Settings::kLastUsedFile);
        QDir(RecoveryFile::SettingsFolderRecovery()).removeRecursively();
        planner_ = WriteEmptyPlanner(dir_.filePath(QStringLiteral("Binder.zmt")));
    }
    void TearDown() override { QDir(RecoveryFile::SettingsFolderRecovery()).removeRecursively(); }

    // Runs the application in a child process, lets it edit the planner and kills it once the copy of the
    // edit is on disk.
    void CrashAfterAnEdit() {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildPlanner), planner_);
        env.insert(QString::fromLatin1(kChildConfig), qEnvironmentVariable("XDG_CONFIG_HOME"));
        env.insert(QStringLiteral("TESSARINE_RECOVERY_DELAY"), QStringLiteral("200"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=CrashChild.EditsThePlannerAndWaitsToBeKilled")});
        ASSERT_TRUE(child.waitForStarted(10000));
        const QString folder = RecoveryFile::SettingsFolderRecovery();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QStringList copies = CopiesIn(folder);
                return !copies.isEmpty() &&
                       DiaryTexts(PlannerFile::ReadContents(folder + u'/' + copies[0])).contains(kEdit);
            },
            30000))
            << "the child wrote no copy: " << child.readAllStandardOutput().toStdString();
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(10000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(DiaryTexts(PlannerFile::ReadContents(planner_)), QStringList())
            << "the planner was never saved";
    }

    std::unique_ptr<CTessarineApp> Start() {
        auto app = std::make_unique<CTessarineApp>();
        app->SetCrashRecovery(true);
        EXPECT_TRUE(app->InitInstance({}, QSize(1024, 768)));
        return app;
    }

    MessageRecorder recorder_{QMessageBox::Yes, MessageRecorder::Answering::Questions};
    QTemporaryDir dir_;
    QString planner_;
};

TEST_F(CrashRecovery, TheNextStartOffersTheChangesWithTheirTimeAndRestoresThemIntoThePlanner) {
    ASSERT_NO_FATAL_FAILURE(CrashAfterAnEdit());
    {
        std::unique_ptr<CTessarineApp> app = Start();
        ASSERT_EQ(recorder_.Texts().size(), 1) << recorder_.Texts().join(u'|').toStdString();
        EXPECT_TRUE(recorder_.Texts()[0].contains(QStringLiteral("did not close properly")))
            << recorder_.Texts()[0].toStdString();
        EXPECT_TRUE(recorder_.Texts()[0].contains(QStringLiteral("Binder.zmt")))
            << recorder_.Texts()[0].toStdString();
        EXPECT_TRUE(recorder_.Texts()[0].contains(QString::number(QDate::currentDate().year())))
            << "the copy's time";

        CTessarineDoc* doc = app->Document();
        EXPECT_EQ(doc->PathName(), planner_) << "Save writes the planner the changes belong to";
        EXPECT_FALSE(doc->IsReadOnly());
        EXPECT_TRUE(doc->IsModified());
        ASSERT_EQ(DiaryTexts(doc->WriteContents()), QStringList{kEdit});

        // The copy is kept (and held) until the planner is saved.
        EXPECT_EQ(CopiesIn(RecoveryFile::SettingsFolderRecovery()).size(), 1);
        EXPECT_TRUE(app->Recovery()->Leftovers().empty());
        ASSERT_TRUE(app->DoSave(false));
        EXPECT_TRUE(CopiesIn(RecoveryFile::SettingsFolderRecovery()).isEmpty());
        EXPECT_EQ(DiaryTexts(PlannerFile::ReadContents(planner_)), QStringList{kEdit});
    }
    recorder_.requests.clear();
    Start();
    EXPECT_TRUE(recorder_.Texts().isEmpty()) << "nothing left to offer";
}

TEST_F(CrashRecovery, DecliningTheOfferKeepsTheChangesAmongThePlannersBackups) {
    ASSERT_NO_FATAL_FAILURE(CrashAfterAnEdit());
    // Even with no backups kept of saves, the declined changes are kept once.
    Settings::WriteInt(Settings::kBackupCount, 0);
    recorder_.Answer(QMessageBox::No);
    std::unique_ptr<CTessarineApp> app = Start();
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_TRUE(recorder_.Texts()[0].contains(QStringLiteral("Revert to Backup")));
    EXPECT_TRUE(app->Document()->PathName().isEmpty());
    EXPECT_FALSE(app->Document()->IsModified());
    EXPECT_TRUE(CopiesIn(RecoveryFile::SettingsFolderRecovery()).isEmpty()) << "not offered again";
    const std::vector<PlannerBackups::Backup> backups = CTessarineApp::BackupsOf(planner_).List();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(DiaryTexts(PlannerFile::ReadContents(backups[0].path)), QStringList{kEdit});
    EXPECT_EQ(backups[0].saved.date(), QDate::currentDate()) << "dated when the changes were kept";
    Settings::Remove(Settings::kBackupCount);
    QDir(CTessarineApp::BackupsOf(planner_).Folder()).removeRecursively();
}

TEST_F(CrashRecovery, ClosingWithoutSavingRemovesTheCopy) {
    std::unique_ptr<CTessarineApp> app = std::make_unique<CTessarineApp>();
    app->SetCrashRecovery(true);
    ASSERT_TRUE(app->InitInstance({planner_}, QSize(1024, 768)));
    app->View()->Pair()->InsertItem(Event(kEdit), InsertMode::Add);
    ASSERT_TRUE(app->Recovery()->IsPending());
    ASSERT_TRUE(app->Recovery()->WriteNow());
    ASSERT_EQ(CopiesIn(RecoveryFile::SettingsFolderRecovery()).size(), 1);
    recorder_.Answer(QMessageBox::No); // "Save changes?"
    ASSERT_TRUE(app->SaveModified());
    app->NewDocument();
    EXPECT_TRUE(CopiesIn(RecoveryFile::SettingsFolderRecovery()).isEmpty());
}

} // namespace
