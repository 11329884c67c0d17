/*
 * Exercises saving, opening and locking of planner files on real files in a temporary folder.
 * Bytes go through save into a compound file and come back through open, or through ReadContents,
 * which the tests also use to look at a file that another object holds. An object keeps its lock
 * from open or save until it closes, dies or saves elsewhere, so the order of close and open calls
 * decides most results here. Locks of other processes come from the flock tool, and refusals are
 * checked by cause and by the message shown to the user.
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
    // Must stay declared before path: members are initialised in order of declaration, and path's
    // initialiser calls dir.
    QTemporaryDir dir;
    QString path = dir.filePath("planner.zmt");

    // A failed ASSERT leaves only this helper, not the calling test. The bytes reach the disk when
    // out is destroyed at the end of the function.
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
    // Exceptions of other types pass through to the test framework. When nothing is thrown the
    // test is already marked failed, so the GenericOpen returned then only satisfies the return
    // type.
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
        // With -o the command does not inherit the lock, so flock alone holds it and killing flock
        // frees it even while sleep lives on. The echo runs only once the lock is taken, which
        // makes its output the signal to go on.
        child.start("/usr/bin/flock", {"-o", mode, file, "-c", "echo locked; exec sleep 60"});
        ASSERT_TRUE(child.waitForReadyRead(10000));
        ASSERT_EQ(child.readAllStandardOutput().trimmed(), "locked");
    }
};

TEST_F(PlannerFileTest, SaveWritesACompoundFileAndOpenReadsItBack) {
    // The length is given because the text starts with zero bytes, which would otherwise end it at
    // once. 19 is 4 escaped bytes, 14 characters and the literal's closing zero.
    const QByteArray contents("\x00\x00\x05\x00 archive bytes", 19);
    PlannerFile file;
    file.save(contents, path);
    EXPECT_TRUE(file.isOpen());
    EXPECT_FALSE(file.isReadOnly());
    EXPECT_EQ(file.path(), path);
    const QByteArray raw = ReadRaw(path);
    EXPECT_TRUE(raw.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
    std::string stream;
    EXPECT_EQ(CompoundFile::ReadContents(raw.toStdString(), stream), CompoundFile::ReadStatus::Ok);
    EXPECT_EQ(QByteArray::fromStdString(stream), contents);
    // Needed before the next open, which would otherwise fail with SharingViolation.
    file.close();

    PlannerFile again;
    EXPECT_EQ(again.open(path), contents);
    EXPECT_EQ(PlannerFile::ReadContents(path), contents);
}

TEST_F(PlannerFileTest, FlatFilesAreTakenWholeAndCompoundFilesWithoutContentsAreRefused) {
    // The literal is split because the C and a of "Calendar" are hex digits and would be taken
    // into the \x08 escape. 5 + 8 bytes make 13.
    const QByteArray flat("\x00\x00\x05\x00\x08"
                          "Calendar",
                          13);
    WriteRaw(path, flat);
    PlannerFile file;
    EXPECT_EQ(file.open(path), flat);

    std::string compound;
    ASSERT_TRUE(CompoundFile::WriteContents("xyz", compound));
    // Stream names are stored as UTF-16, low byte first: 8 characters take 16 bytes, and offset 2
    // is the low byte of the "o".
    const std::string name("C\0o\0n\0t\0e\0n\0t\0s\0", 16);
    compound[compound.find(name) + 2] = 'a'; // "Cantents"
    const QString other = dir.filePath("other.zmt");
    WriteRaw(other, QByteArray::fromStdString(compound));
    PlannerFile second;
    // Its data is there under a name we cannot find: opening it empty would let a save destroy it.
    EXPECT_EQ(ErrorOf([&] { second.open(other); }).cause(), Cause::GenericOpen);
    // The refused open must leave the file as it was, byte for byte.
    EXPECT_EQ(ReadRaw(other), QByteArray::fromStdString(compound));
}

TEST_F(PlannerFileTest, OpeningErrorsCarryTheirCauseAndMessage) {
    // The signature is right but the rest is not, so this must be an error and not be taken whole
    // as a flat file.
    WriteRaw(dir.filePath("damaged.zmt"),
             QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(600, '\x01'));
    QDir(dir.path()).mkdir("folder.zmt");
    const struct {
        QString path;
        Cause cause;
        QString message;
    } cases[] = {
        {dir.filePath("missing.zmt"), Cause::NotFound,
         dir.filePath("missing.zmt") +
             "\nCannot find this file.\nPlease verify that the correct path and file "
             "name are given."},
        {dir.filePath("no/such/folder.zmt"), Cause::NotFound, {}},
        {dir.filePath("damaged.zmt"), Cause::GenericOpen, "Failed to open document."},
        {dir.filePath("folder.zmt"), Cause::Folder, dir.filePath("folder.zmt") + " is a folder, not a file."},
    };
    for (const auto& c : cases) {
        PlannerFile file;
        const FileError e = ErrorOf([&] { file.open(c.path); });
        EXPECT_EQ(e.cause(), c.cause) << c.path.toStdString();
        EXPECT_EQ(e.path(), c.path);
        // An empty message in the table means that only the cause and path are checked.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(MessageFor(e, false), c.message);
        }
        EXPECT_FALSE(file.isOpen());
    }
}

TEST_F(PlannerFileTest, ASecondOpenInTheSameProcessIsRefused) {
    PlannerFile first;
    first.save("one", path);
    PlannerFile second;
    const FileError e = ErrorOf([&] { second.open(path); });
    EXPECT_EQ(e.cause(), Cause::SharingViolation);
    EXPECT_EQ(MessageFor(e, false), "Unable to read from " + path + ", it is opened by someone else.");
    EXPECT_FALSE(second.isOpen());
    // Reading without keeping the file open still works.
    EXPECT_EQ(PlannerFile::ReadContents(path), "one");
    first.close();
    EXPECT_EQ(second.open(path), "one");
}

TEST_F(PlannerFileTest, AFileLockedByAnotherProcessIsRefusedUntilThatProcessDies) {
    PlannerFile writer;
    writer.save("two", path);
    writer.close();
    QProcess child;
    HoldLock(child, "-x", path);
    PlannerFile file;
    EXPECT_EQ(ErrorOf([&] { file.open(path); }).cause(), Cause::SharingViolation);
    child.kill(); // the kernel drops the lock with the process
    child.waitForFinished(10000);
    EXPECT_EQ(file.open(path), "two");
    EXPECT_FALSE(file.isReadOnly());
}

TEST_F(PlannerFileTest, ASharedReaderElsewhereMakesTheFileReadOnly) {
    PlannerFile writer;
    writer.save("three", path);
    writer.close();
    QProcess child;
    // A shared lock elsewhere rules out an exclusive one but not another shared one, so open
    // succeeds and the file is read-only.
    HoldLock(child, "-s", path);
    PlannerFile file;
    EXPECT_EQ(file.open(path), "three");
    EXPECT_TRUE(file.isReadOnly());
    const FileError e = ErrorOf([&] { file.save("changed"); });
    EXPECT_EQ(e.cause(), Cause::AccessDenied);
    EXPECT_EQ(MessageFor(e, true),
              "Unable to write to " + path + ", it is read-only or opened by someone else.");
    EXPECT_EQ(PlannerFile::ReadContents(path), "three");
    child.kill();
    child.waitForFinished(10000);
}

TEST_F(PlannerFileTest, AReadOnlyFileOpensSharedAndCannotBeSaved) {
    PlannerFile writer;
    writer.save("four", path);
    writer.close();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    PlannerFile first, second;
    EXPECT_EQ(first.open(path), "four");
    EXPECT_TRUE(first.isReadOnly());
    EXPECT_EQ(second.open(path), "four"); // readers share
    EXPECT_EQ(ErrorOf([&] { first.save("x"); }).cause(), Cause::AccessDenied);
    // This object never opened the file, so the refusal comes from the state of the target and not
    // from a read-only flag kept since open.
    PlannerFile other;
    EXPECT_EQ(ErrorOf([&] { other.save("x", path); }).cause(), Cause::AccessDenied);
    EXPECT_EQ(PlannerFile::ReadContents(path), "four");
}

TEST_F(PlannerFileTest, SaveIsAtomicAndKeepsTheNewFileLocked) {
    PlannerFile file;
    file.save("first", path);
    file.save("second");
    file.save("third");
    // Hidden files are listed too, so a temporary file left behind by any of the three saves would
    // show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"planner.zmt"});
    EXPECT_EQ(PlannerFile::ReadContents(path), "third");
    PlannerFile intruder;
    EXPECT_EQ(ErrorOf([&] { intruder.open(path); }).cause(), Cause::SharingViolation);
    QProcess child;
    // With -n flock gives up at once with a non-zero exit code instead of waiting; had it got the
    // lock, true would make the code 0.
    child.start("/usr/bin/flock", {"-n", "-x", path, "-c", "true"});
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_NE(child.exitCode(), 0) << "another process could lock the saved file";
}

TEST_F(PlannerFileTest, SaveAsMovesTheLockToTheNewFile) {
    PlannerFile file;
    file.save("a", path);
    const QString copy = dir.filePath("copy.zmt");
    file.save("b", copy);
    EXPECT_EQ(file.path(), copy);
    PlannerFile other;
    // This object stays open to the end of the test, and its hold on path is what makes the later
    // save over path fail.
    EXPECT_EQ(other.open(path), "a"); // released
    EXPECT_EQ(ErrorOf([&] {
                  PlannerFile third;
                  third.open(copy);
              }).cause(),
              Cause::SharingViolation);
    // Saving over a file another planner holds open is refused and leaves it alone.
    EXPECT_EQ(ErrorOf([&] { file.save("c", path); }).cause(), Cause::AccessDenied);
    EXPECT_EQ(PlannerFile::ReadContents(path), "a");
    // A refused save leaves the object on the file it had before.
    EXPECT_EQ(file.path(), copy);
}

TEST_F(PlannerFileTest, SaveErrors) {
    PlannerFile file;
    // Without a path save writes to the file already open, and here there is none.
    EXPECT_EQ(ErrorOf([&] { file.save("x"); }).cause(), Cause::GenericSave);
    const FileError e = ErrorOf([&] { file.save("x", dir.filePath("gone/p.zmt")); });
    EXPECT_EQ(e.cause(), Cause::NotFound);
    EXPECT_FALSE(file.isOpen());
    // The second argument tells saving from opening: AccessDenied, for one, speaks of writing when
    // it is true and of reading when it is false.
    EXPECT_EQ(MessageFor(FileError(Cause::DiskFull, path), true), "Destination disk drive is full.");
    EXPECT_EQ(MessageFor(FileError(Cause::WriteFault, path), true),
              "An unexpected error occurred while writing " + path + ".");
    EXPECT_EQ(MessageFor(FileError(Cause::ReadFault, path), false),
              "An unexpected error occurred while reading " + path + ".");
    EXPECT_EQ(MessageFor(FileError(Cause::GenericSave, path), true), "Failed to save document.");
    // Causes that concern damaged contents share one text, which leaves out the path.
    for (Cause c : {Cause::BadIndex, Cause::BadClass, Cause::BadSchema, Cause::EndOfFile})
        EXPECT_EQ(MessageFor(FileError(c, path), false), "Unexpected file format.");
}

} // namespace
