/*
 * Stores integers, text and bytes through the static Settings functions and reads them back,
 * checking the value, the file's path and its permissions. The fixture deletes the file before and
 * after each test, so a test starts with nothing stored and a read of an absent value shows the
 * caller's default. The path check takes XDG_CONFIG_HOME from the environment, which must
 * therefore be set for the run.
 */
#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    // A missing file just makes remove() return false, so the result is ignored.
    void SetUp() override { QFile::remove(Settings::FileName()); }
    void TearDown() override { QFile::remove(Settings::FileName()); }
};

TEST_F(SettingsTest, AbsentValuesGiveTheirDefaults) {
    EXPECT_EQ(Settings::ReadInt("Settings", "ReminderChecking", 1), 1);
    EXPECT_EQ(Settings::ReadString("Settings", "LastUsedFile", "none"), "none");
    EXPECT_EQ(Settings::ReadBinary("Settings", "TessarineFrameWnd", "x"), QByteArray("x"));
    EXPECT_FALSE(Settings::Contains("Settings", "LastUsedFile"));
}

TEST_F(SettingsTest, ValuesAreWrittenAtOnceToTheUsersConfigFolder) {
    ASSERT_TRUE(Settings::WriteInt("Settings", "AnimatePages", 0));
    ASSERT_TRUE(Settings::WriteString("Settings", "LastUsedFile", "/tmp/a b.zmt"));
    // The length is passed because the first byte is zero: read as a C string, the blob would be
    // empty.
    const QByteArray blob("\x00\x01\xff\x2c", 4);
    ASSERT_TRUE(Settings::WriteBinary("Settings", "TessarineFrameWnd", blob));

    const QString expected =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Zemrik International/Zemrik Tessarine.conf");
    EXPECT_EQ(Settings::FileName(), expected);
    // No flush or sync comes between the writes and this check, so the writes themselves must have
    // created the file.
    EXPECT_TRUE(QFileInfo::exists(expected));

    EXPECT_EQ(Settings::ReadInt("Settings", "AnimatePages", 1), 0);
    EXPECT_EQ(Settings::ReadString("Settings", "LastUsedFile"), "/tmp/a b.zmt");
    EXPECT_EQ(Settings::ReadBinary("Settings", "TessarineFrameWnd"), blob);
}

// The settings name the user's recent planners and folders: the file is theirs alone to read, from the
// first value on, and an older file readable by others is made private at the next write.
TEST_F(SettingsTest, TheFileIsReadableByItsOwnerOnly) {
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(Settings::WriteString("Settings", "LastUsedFile", "/home/ann/private.zmt"));
    EXPECT_EQ(QFile::permissions(Settings::FileName()) & others, 0);
    // Opens the file to others, so the next write has to close it again. That write uses a
    // different key, and the last check shows that the first value survived.
    ASSERT_TRUE(QFile::setPermissions(Settings::FileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                QFileDevice::ReadOther));
    ASSERT_TRUE(Settings::WriteInt("Settings", "AnimatePages", 0));
    EXPECT_EQ(QFile::permissions(Settings::FileName()) & others, 0);
    EXPECT_EQ(Settings::ReadString("Settings", "LastUsedFile"), "/home/ann/private.zmt");
}

TEST_F(SettingsTest, BackslashSectionsAreNestedGroups) {
    Settings::WriteInt("Printing\\Diary", "Layout", 3);
    // Same value name in the parent group, written second: if the two sections shared a place, the
    // 3 would now read as 5.
    Settings::WriteInt("Printing", "Layout", 5);
    EXPECT_EQ(Settings::ReadInt("Printing\\Diary", "Layout", 0), 3);
    EXPECT_EQ(Settings::ReadInt("Printing", "Layout", 0), 5);
}

TEST_F(SettingsTest, NonNumericTextReadAsIntGivesTheDefault) {
    Settings::WriteString("Settings", "ReminderChecking", "yes");
    // The default is 1 because a failed text conversion in Qt yields 0, which would look the same
    // as a default of 0.
    EXPECT_EQ(Settings::ReadInt("Settings", "ReminderChecking", 1), 1);
}

TEST_F(SettingsTest, RemovedValuesFallBackToTheDefault) {
    Settings::WriteInt("Settings", "DefaultDiaryView", 2);
    Settings::Remove("Settings", "DefaultDiaryView");
    EXPECT_EQ(Settings::ReadInt("Settings", "DefaultDiaryView", 1), 1);
}

} // namespace
