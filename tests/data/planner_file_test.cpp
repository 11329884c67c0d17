/*
 * Exercises the planner file on real files in a temporary folder: what a save writes, what an open
 * accepts, and who may hold the file at the same time. A PlannerFile that has opened or saved a
 * path keeps it locked until it is closed or saved elsewhere, so the tests close one object before
 * another takes the same path. Locks held by other processes are played by the flock program.
 * Failures arrive as FileError, and the tests check both the cause and the message made from it.
 */
#include "data/planner_file.h"

#include "data/archive_error.h"
#include "platform/compound_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Cause = FileError::Cause;

class PlannerFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    QString path_ = dir_.filePath("planner.zmt");

    // Writes the bytes as they are, without PlannerFile, so no lock is taken and damaged or flat
    // files can be made. The file is closed on return.
    static void WriteRaw(const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static QByteArray ReadRaw(const QString& file) {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
    // Runs the call and hands back the FileError it throws. When nothing is thrown the test is
    // marked as failed before a stand-by error is returned, so a test that expects GenericOpen
    // cannot pass by accident. Exceptions of other types go on to the test framework.
    static FileError ErrorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const FileError& e) {
            return e;
        }
        ADD_FAILURE() << "no FileError thrown";
        return FileError(Cause::GenericOpen);
    }
    // Starts `flock MODE path` holding the lock until killed; returns once the lock is held.
    static void HoldLock(QProcess& child, const QString& mode, const QString& file) {
        // With -o the command does not inherit the locked descriptor, so the lock belongs to the
        // flock process alone and killing that process frees it, even if the sleep lives on. The
        // word "locked" is printed only once the lock is held, so reading it is the signal to go
        // on.
        child.start("/usr/bin/flock", {"-o", mode, file, "-c", "echo locked; exec sleep 60"});
        ASSERT_TRUE(child.waitForReadyRead(10000));
        ASSERT_EQ(child.readAllStandardOutput().trimmed(), "locked");
    }
};

TEST_F(PlannerFileTest, SaveWritesACompoundFileAndOpenReadsItBack) {
    // The length is given because the bytes begin with nulls, at which a plain C string would end.
    // It counts 4 bytes, 14 characters of text and the closing null: 19.
    const QByteArray contents("\x00\x00\x05\x00 archive bytes", 19);
    PlannerFile file;
    file.Save(contents, path_);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_FALSE(file.IsReadOnly());
    EXPECT_EQ(file.Path(), path_);
    const QByteArray raw = ReadRaw(path_);
    // The signature with which every compound file begins.
    EXPECT_TRUE(raw.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
    std::string stream;
    EXPECT_EQ(CompoundFile::ReadContents(raw.toStdString(), stream), CompoundFile::ReadStatus::Ok);
    EXPECT_EQ(QByteArray::fromStdString(stream), contents);
    file.Close();

    PlannerFile again;
    EXPECT_EQ(again.Open(path_), contents);
    EXPECT_EQ(PlannerFile::ReadContents(path_), contents);
}

TEST_F(PlannerFileTest, FlatFilesAreTakenWholeAndCompoundFilesWithoutContentsAreRefused) {
    // The literal is split because "Ca" would otherwise be read as more hex digits of \x08. 5
    // bytes and 8 letters make 13.
    const QByteArray flat("\x00\x00\x05\x00\x08"
                          "Calendar",
                          13);
    WriteRaw(path_, flat);
    PlannerFile file;
    EXPECT_EQ(file.Open(path_), flat);

    std::string compound;
    ASSERT_TRUE(CompoundFile::WriteContents("xyz", compound));
    // Compound files store entry names in UTF-16, two bytes a letter, so offset 2 is the "o" of
    // "Contents".
    const std::string name("C\0o\0n\0t\0e\0n\0t\0s\0", 16);
    compound[compound.find(name) + 2] = 'a'; // "Cantents"
    const QString other = dir_.filePath("other.zmt");
    WriteRaw(other, QByteArray::fromStdString(compound));
    PlannerFile second;
    // Its data is there under a name we cannot find: opening it empty would let a save destroy it.
    EXPECT_EQ(ErrorOf([&] { second.Open(other); }).GetCause(), Cause::GenericOpen);
    EXPECT_EQ(ReadRaw(other), QByteArray::fromStdString(compound));
}

TEST_F(PlannerFileTest, OpeningErrorsCarryTheirCauseAndMessage) {
    // The signature marks it as a compound file, so the junk after it must be refused rather than
    // taken whole as a flat file.
    WriteRaw(dir_.filePath("damaged.zmt"),
             QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(600, '\x01'));
    QDir(dir_.path()).mkdir("folder.zmt");
    const struct {
        QString path;
        Cause cause;
        QString message;
    } cases[] = {
        {dir_.filePath("missing.zmt"), Cause::NotFound,
         dir_.filePath("missing.zmt") +
             "\nCannot find this file.\nPlease verify that the correct path and file "
             "name are given."},
        {dir_.filePath("no/such/folder.zmt"), Cause::NotFound, {}},
        {dir_.filePath("damaged.zmt"), Cause::GenericOpen, "Failed to open document."},
        {dir_.filePath("folder.zmt"), Cause::Folder,
         dir_.filePath("folder.zmt") + " is a folder, not a file."},
    };
    for (const auto& c : cases) {
        PlannerFile file;
        const FileError e = ErrorOf([&] { file.Open(c.path); });
        EXPECT_EQ(e.GetCause(), c.cause) << c.path.toStdString();
        EXPECT_EQ(e.Path(), c.path);
        // An empty message in a row means that only the cause and path are checked.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(MessageFor(e, false), c.message);
        }
        EXPECT_FALSE(file.IsOpen());
    }
}

// The lock belongs to the PlannerFile object, not to the process, so two windows of one program
// cannot both hold a planner. A refused object stays usable and can open the file once the first
// lets go.
TEST_F(PlannerFileTest, ASecondOpenInTheSameProcessIsRefused) {
    PlannerFile first;
    first.Save("one", path_);
    PlannerFile second;
    const FileError e = ErrorOf([&] { second.Open(path_); });
    EXPECT_EQ(e.GetCause(), Cause::SharingViolation);
    EXPECT_EQ(MessageFor(e, false), "Unable to read from " + path_ + ", it is opened by someone else.");
    EXPECT_FALSE(second.IsOpen());
    // Reading without keeping the file open still works.
    EXPECT_EQ(PlannerFile::ReadContents(path_), "one");
    first.Close();
    EXPECT_EQ(second.Open(path_), "one");
}

TEST_F(PlannerFileTest, AFileLockedByAnotherProcessIsRefusedUntilThatProcessDies) {
    PlannerFile writer;
    writer.Save("two", path_);
    writer.Close();
    QProcess child;
    HoldLock(child, "-x", path_);
    PlannerFile file;
    EXPECT_EQ(ErrorOf([&] { file.Open(path_); }).GetCause(), Cause::SharingViolation);
    child.kill(); // the kernel drops the lock with the process
    // Waits for the process to be gone, so that the lock is released before the next open.
    child.waitForFinished(10000);
    EXPECT_EQ(file.Open(path_), "two");
    EXPECT_FALSE(file.IsReadOnly());
}

// A shared lock elsewhere does not block reading, but it rules out the exclusive hold needed for
// writing. The open therefore succeeds as read-only, and a save is refused before the file
// changes.
TEST_F(PlannerFileTest, ASharedReaderElsewhereMakesTheFileReadOnly) {
    PlannerFile writer;
    writer.Save("three", path_);
    writer.Close();
    QProcess child;
    HoldLock(child, "-s", path_);
    PlannerFile file;
    EXPECT_EQ(file.Open(path_), "three");
    EXPECT_TRUE(file.IsReadOnly());
    const FileError e = ErrorOf([&] { file.Save("changed"); });
    EXPECT_EQ(e.GetCause(), Cause::AccessDenied);
    EXPECT_EQ(MessageFor(e, true),
              "Unable to write to " + path_ + ", it is read-only or opened by someone else.");
    EXPECT_EQ(PlannerFile::ReadContents(path_), "three");
    child.kill();
    child.waitForFinished(10000);
}

TEST_F(PlannerFileTest, AReadOnlyFileOpensSharedAndCannotBeSaved) {
    PlannerFile writer;
    writer.Save("four", path_);
    writer.Close();
    ASSERT_TRUE(QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    PlannerFile first, second;
    EXPECT_EQ(first.Open(path_), "four");
    EXPECT_TRUE(first.IsReadOnly());
    EXPECT_EQ(second.Open(path_), "four"); // readers share
    EXPECT_EQ(ErrorOf([&] { first.Save("x"); }).GetCause(), Cause::AccessDenied);
    // This object never opened the file, so the refusal comes from the file's own mode. Renaming a
    // new file over it would need rights to the folder only, and would succeed without such a
    // check.
    PlannerFile other;
    EXPECT_EQ(ErrorOf([&] { other.Save("x", path_); }).GetCause(), Cause::AccessDenied);
    EXPECT_EQ(PlannerFile::ReadContents(path_), "four");
}

// Each save puts a new file under the old name, so the lock has to be taken on the new file every
// time; a lock left on the replaced one would guard nothing. Three saves in a row must also leave
// no temporary file, hidden ones included.
TEST_F(PlannerFileTest, SaveIsAtomicAndKeepsTheNewFileLocked) {
    PlannerFile file;
    file.Save("first", path_);
    file.Save("second");
    file.Save("third");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"planner.zmt"});
    EXPECT_EQ(PlannerFile::ReadContents(path_), "third");
    PlannerFile intruder;
    EXPECT_EQ(ErrorOf([&] { intruder.Open(path_); }).GetCause(), Cause::SharingViolation);
    QProcess child;
    // With -n flock gives up at once instead of waiting, and its exit code is then not zero.
    child.start("/usr/bin/flock", {"-n", "-x", path_, "-c", "true"});
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_NE(child.exitCode(), 0) << "another process could lock the saved file";
}

// A save killed between giving its new file a name and renaming it over the planner leaves that full-size
// hidden file; the next save of the planner removes it.
TEST_F(PlannerFileTest, TheNextSaveRemovesTheFileAKilledSaveLeftBeside) {
    // A hidden name built from the planner's own name, a fixed middle part and a random-looking
    // end; the save has to recognise it without having made it.
    const QString leftover = dir_.filePath(".planner.zmt.tessarine-k1LLed");
    WriteRaw(leftover, QByteArray(4096, 'x'));
    PlannerFile file;
    file.Save("saved", path_);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"planner.zmt"});
}

// Saving under a new path frees the old file, which keeps its last contents "a", and holds the new
// one.
TEST_F(PlannerFileTest, SaveAsMovesTheLockToTheNewFile) {
    PlannerFile file;
    file.Save("a", path_);
    const QString copy = dir_.filePath("copy.zmt");
    file.Save("b", copy);
    EXPECT_EQ(file.Path(), copy);
    PlannerFile other;
    EXPECT_EQ(other.Open(path_), "a"); // released
    EXPECT_EQ(ErrorOf([&] {
                  PlannerFile third;
                  third.Open(copy);
              }).GetCause(),
              Cause::SharingViolation);
    // Saving over a file another planner holds open is refused and leaves it alone.
    EXPECT_EQ(ErrorOf([&] { file.Save("c", path_); }).GetCause(), Cause::AccessDenied);
    EXPECT_EQ(PlannerFile::ReadContents(path_), "a");
    EXPECT_EQ(file.Path(), copy);
}

TEST_F(PlannerFileTest, SaveErrors) {
    PlannerFile file;
    // No path is given and none is open, so there is nowhere to save to.
    EXPECT_EQ(ErrorOf([&] { file.Save("x"); }).GetCause(), Cause::GenericSave);
    const FileError e = ErrorOf([&] { file.Save("x", dir_.filePath("gone/p.zmt")); });
    EXPECT_EQ(e.GetCause(), Cause::NotFound);
    EXPECT_FALSE(file.IsOpen());
    // These errors are built by hand, so only the wording is tested here. The second argument
    // tells saving from opening.
    EXPECT_EQ(MessageFor(FileError(Cause::DiskFull, path_), true), "Destination disk drive is full.");
    EXPECT_EQ(MessageFor(FileError(Cause::WriteFault, path_), true),
              "An unexpected error occurred while writing " + path_ + ".");
    EXPECT_EQ(MessageFor(FileError(Cause::ReadFault, path_), false),
              "An unexpected error occurred while reading " + path_ + ".");
    EXPECT_EQ(MessageFor(FileError(Cause::GenericSave, path_), true), "Failed to save document.");
    // Four different faults in the archive data share one message.
    for (Cause c : {Cause::BadIndex, Cause::BadClass, Cause::BadSchema, Cause::EndOfFile})
        EXPECT_EQ(MessageFor(FileError(c, path_), false), "Unexpected file format.");
}

} // namespace
