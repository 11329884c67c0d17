/*
 * Writes settings by section and entry and reads them back through the real settings file in the
 * user's config folder. The tests share that file, so it is removed before and after each one, and
 * each starts with no values. Reads take a default that stands in for absent, removed or unusable
 * values.
 */
#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(Settings::fileName()); }
    void TearDown() override { QFile::remove(Settings::fileName()); }
};

TEST_F(SettingsTest, AbsentValuesGiveTheirDefaults) {
    EXPECT_EQ(Settings::readInt("Settings", "ReminderChecking", 1), 1);
    EXPECT_EQ(Settings::readString("Settings", "LastUsedFile", "none"), "none");
    EXPECT_EQ(Settings::readBinary("Settings", "TessarineFrameWnd", "x"), QByteArray("x"));
    EXPECT_FALSE(Settings::contains("Settings", "LastUsedFile"));
}

TEST_F(SettingsTest, ValuesAreWrittenAtOnceToTheUsersConfigFolder) {
    ASSERT_TRUE(Settings::writeInt("Settings", "AnimatePages", 0));
    ASSERT_TRUE(Settings::writeString("Settings", "LastUsedFile", "/tmp/a b.zmt"));
    // The length is given because the data starts with a zero byte, which would otherwise end the
    // text at once.
    const QByteArray blob("\x00\x01\xff\x2c", 4);
    ASSERT_TRUE(Settings::writeBinary("Settings", "TessarineFrameWnd", blob));

    // The test depends on XDG_CONFIG_HOME being set in its environment.
    const QString expected =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Zemrik International/Zemrik Tessarine.conf");
    EXPECT_EQ(Settings::fileName(), expected);
    EXPECT_TRUE(QFileInfo::exists(expected));

    // The default differs from the stored value, so a 0 can only come from the file.
    EXPECT_EQ(Settings::readInt("Settings", "AnimatePages", 1), 0);
    EXPECT_EQ(Settings::readString("Settings", "LastUsedFile"), "/tmp/a b.zmt");
    EXPECT_EQ(Settings::readBinary("Settings", "TessarineFrameWnd"), blob);
}

TEST_F(SettingsTest, BackslashSectionsAreNestedGroups) {
    // The same entry name in the outer and the nested group must not collide.
    Settings::writeInt("Printing\\Diary", "Layout", 3);
    Settings::writeInt("Printing", "Layout", 5);
    EXPECT_EQ(Settings::readInt("Printing\\Diary", "Layout", 0), 3);
    EXPECT_EQ(Settings::readInt("Printing", "Layout", 0), 5);
}

TEST_F(SettingsTest, NonNumericTextReadAsIntGivesTheDefault) {
    Settings::writeString("Settings", "ReminderChecking", "yes");
    EXPECT_EQ(Settings::readInt("Settings", "ReminderChecking", 1), 1);
}

TEST_F(SettingsTest, RemovedValuesFallBackToTheDefault) {
    Settings::writeInt("Settings", "DefaultDiaryView", 2);
    Settings::remove("Settings", "DefaultDiaryView");
    EXPECT_EQ(Settings::readInt("Settings", "DefaultDiaryView", 1), 1);
}

} // namespace
