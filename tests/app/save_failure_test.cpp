// Saves that fail: a full disk (a small file-size limit stands in for it), a folder that may no longer be
// written, and a folder removed under the open planner. Each leaves the file on disk as it was, keeps the
// changes in the program, and tells the user what failed and to save elsewhere with Save As.
#include "app/empty_planner.h"
#include "app/tessarine_app.h"
#include "binder/page_pair.h"
#include "binder/tessarine_view.h"
#include "data/diary_event.h"
#include "data/planner_file.h"
#include "data/tessarine_doc.h"
#include "platform/setting_entries.h"
#include "support/immutable_folder.h"
#include "support/message_recorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SaveFailure : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("planners")));
        Settings::Remove(Settings::kLastUsedFile);
        planner_ = WriteEmptyPlanner(folder_ + QStringLiteral("/Binder.zmt"));
        app_ = std::make_unique<CTessarineApp>();
        ASSERT_TRUE(app_->InitInstance({planner_}, QSize(1024, 768)));
        DiaryEventFields fields;
        fields.description = QStringLiteral("Not yet saved");
        fields.date = MakeTime(31, 12, 2026);
        app_->View()->Pair()->InsertItem(std::make_unique<CDiaryEvent>(fields, nullptr), InsertMode::Add);
        ASSERT_TRUE(app_->Document()->IsModified());
        before_ = FileBytes(planner_);
    }
    void TearDown() override { app_.reset(); }

    // The save fails, says what failed (`says`) and what to do, and loses nothing. Only a file still on
    // disk is said to be unchanged.
    void ExpectFailedSave(const char* cause, const QString& says, bool fileLeft) {
        recorder_.requests.clear();
        EXPECT_FALSE(app_->DoSave(false)) << cause;
        ASSERT_EQ(recorder_.Texts().size(), 1) << cause;
        const QString text = recorder_.Texts()[0];
        EXPECT_TRUE(text.contains(QStringLiteral("Save As"))) << text.toStdString();
        EXPECT_TRUE(text.contains(says)) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("has not been changed")), fileLeft) << text.toStdString();
        EXPECT_TRUE(app_->Document()->IsModified()) << cause;
        EXPECT_EQ(app_->Document()->PathName(), planner_) << cause;
    }

    MessageRecorder recorder_;
    QTemporaryDir dir_;
    QString folder_ = dir_.filePath(QStringLiteral("planners"));
    QString planner_;
    QByteArray before_;
    std::unique_ptr<CTessarineApp> app_;
};

TEST_F(SaveFailure, FullDiskLeavesTheOldFileAndTheNextSaveWorks) {
    // Past the limit a write fails with EFBIG, as on a full disk, instead of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const rlimit small{rlim_t(before_.size() / 2), old.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = app_->DoSave(false);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_TRUE(recorder_.Texts()[0].contains(QStringLiteral("Save As")))
        << recorder_.Texts()[0].toStdString();
    EXPECT_EQ(FileBytes(planner_), before_);
    EXPECT_TRUE(QDir(folder_).entryList(QDir::Files | QDir::Hidden) ==
                QStringList{QStringLiteral("Binder.zmt")})
        << "no half-written file left beside it";
    EXPECT_TRUE(app_->Document()->IsModified());

    EXPECT_TRUE(app_->DoSave(false));
    EXPECT_NE(FileBytes(planner_), before_);
}

TEST_F(SaveFailure, FolderThatCanNoLongerBeWrittenLeavesTheOldFile) {
    ASSERT_TRUE(QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool immutable = CanCreateIn(folder_) && SetImmutable(folder_, true);
    if (CanCreateIn(folder_)) {
        QFile::setPermissions(folder_,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user may write in any folder";
    }
    ExpectFailedSave("read-only folder", QStringLiteral("Unable to write to"), true);
    if (immutable)
        SetImmutable(folder_, false);
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(FileBytes(planner_), before_);
    EXPECT_TRUE(app_->DoSave(false));
}

TEST_F(SaveFailure, FolderRemovedUnderTheOpenPlannerKeepsTheChangesForSaveAs) {
    ASSERT_TRUE(QDir(folder_).removeRecursively());
    ExpectFailedSave("folder removed", QStringLiteral("its folder does not exist"), false);
    const QString elsewhere = dir_.filePath(QStringLiteral("Elsewhere.zmt"));
    app_->SetFileDialog([&](bool, const QString&) { return elsewhere; });
    EXPECT_TRUE(app_->DoSave(true));
    EXPECT_FALSE(app_->Document()->IsModified());
    EXPECT_EQ(app_->Document()->PathName(), elsewhere);
}

} // namespace
