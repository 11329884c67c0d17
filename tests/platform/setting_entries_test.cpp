// The table of settings: a settings file as the planner has always written it reads back through the entries,
// and every entry keeps its default and its range.
#include "platform/setting_entries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <variant>

namespace {

using namespace Settings;

// Each test starts with no settings file and leaves none behind, so a read gives the entry's
// default until the test writes something. The tests share the one path from FileName(), so they
// must not run at the same time.
class SettingEntriesTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(FileName()); }
    void TearDown() override { QFile::remove(FileName()); }

    // Puts the fixture in the place of the user's settings file.
    static void UseFixtureFile() {
        // QFile::copy neither creates folders nor replaces an existing file, so the folder is made
        // first and the file must still be absent. A failed ASSERT here leaves only this helper;
        // the calling test goes on.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(FileName()).absolutePath()));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(TESSARINE_FIXTURES "/settings/Zemrik Tessarine.conf"), FileName()));
    }
};

// An entry with the value the fixture holds for it, or its default when nothing is stored.
struct Expected {
    const char* name;
    // The entry's type decides how it is read: as a number, a flag, a text or bytes.
    std::variant<IntEntry<Group>, FlagEntry<Group>, TextEntry<Group>, BinaryEntry<Group>> entry;
    std::variant<int, bool, QString, QByteArray> stored;
    std::variant<int, bool, QString, QByteArray> fallback;
};

std::variant<int, bool, QString, QByteArray> ReadEntry(const Expected& c) {
    // std::visit picks the Read overload for the entry's type, and the result keeps that type.
    // Variants compare equal only when they hold the same alternative, so a flag that came back as
    // the number 1 would not match true.
    return std::visit(
        [](const auto& entry) -> std::variant<int, bool, QString, QByteArray> { return Read(entry); },
        c.entry);
}

// In each row the stored value differs from the default, so a key that is not found in the file
// shows up as a wrong value.
const Expected kPlannerWide[] = {
    {"LastUsedFile", kLastUsedFile, QStringLiteral("/home/ann/2027.zmt"), QString()},
    {"TessarineFrameWnd", kFramePlacement, QByteArray("frame"), QByteArray()},
    {"Toolbar State", kBarState, QByteArray("bars"), QByteArray()},
    {"ShowRibbonBar", kShowRibbonBar, false, true},
    {"ShowCalendar", kShowCalendar, false, true},
    {"AnimatePages", kAnimatePages, true, false},
    {"ReminderChecking", kReminderChecking, false, true},
    {"BackupCount", kBackupCount, 3, 10},
    {"KeepRunningInTray", kKeepRunningInTray, 1, -1},
    {"SupplementsPath", kSupplementsPath, QStringLiteral("/home/ann/Supplements"), QString()},
    {"FilePath", kFortuneCookiesPath, QStringLiteral("/home/ann/cookies.txt"), QString()},
    {"DiaryThemePath", kDiaryThemePath, QStringLiteral("/home/ann/Themes"), QString()},
    {"NationalHolidaysPath", kNationalHolidaysPath, QStringLiteral("/home/ann/Holidays"), QString()},
    {"SoundsPath", kSoundsPath, QStringLiteral("/home/ann/Sounds"), QString()},
    {"DefaultDiaryView", kDefaultDiaryView, 1, 3},
    {"DefaultAddressView", kDefaultAddressView, 2, 1},
    {"AddressShowCheckbox", kAddressShowCheckbox, true, false},
    {"LargeAddressDialog", kLargeAddressDialog, true, false},
    {"AddressCapitals", kAddressCapitals, false, true},
    {"HideCompletedTasks", kHideCompletedTasks, true, false},
    {"TasksByPriority", kTasksByPriority, true, false},
    {"CalendarShowEvents", kCalendarShowEvents, false, true},
    {"DefaultNationalHoliday", kDefaultNationalHoliday, QStringLiteral("Scotland"),
     QStringLiteral("United Kingdom")},
    {"DefaultReminderSound", kDefaultReminderSound, 4, 0},
    {"DefaultSnoozeCount", kDefaultSnoozeCount, 15, 5},
    {"DefaultSnoozeUnit", kDefaultSnoozeUnit, 2, 0},
    {"StartUp", kFortuneCookieStartUp, 1, 0},
    {"FilePos", kFortuneCookieFilePos, 812, 0},
    {"TimeStamp", kFortuneCookieTimeStamp, QStringLiteral("2026-12-30T08:15:00.000Z"), QString()},
    {"PrintSection", kPrintSection, 2, 0},
    {"PreviewFrameWnd", kPreviewPlacement, QByteArray("preview"), QByteArray()},
};

TEST_F(SettingEntriesTest, AnExistingSettingsFileReadsBackThroughThePlannerWideEntries) {
    // This pass must come before the fixture is copied in: it proves the defaults, the second pass
    // the stored values.
    for (const Expected& c : kPlannerWide)
        EXPECT_EQ(ReadEntry(c), c.fallback) << c.name << " without a file";
    UseFixtureFile();
    for (const Expected& c : kPlannerWide)
        EXPECT_EQ(ReadEntry(c), c.stored) << c.name;
    // The recent files are read by their place in the list. The fixture has nothing in place 3,
    // which reads as an empty text.
    EXPECT_EQ(Read(kRecentFile, 1), "/home/ann/2027.zmt");
    EXPECT_EQ(Read(kRecentFile, 2), "/home/ann/old.zmt");
    EXPECT_EQ(Read(kRecentFile, 3), QString());
}

// A section's entry with the value the fixture holds for it under that section.
struct SectionExpected {
    // Passed to Read beside the entry, as one entry can serve several sections: kFromDate is
    // listed for both Diary and Calendar with different texts.
    const char* section;
    std::variant<IntEntry<SectionGroup>, FlagEntry<SectionGroup>, TextEntry<SectionGroup>> entry;
    std::variant<int, bool, QString> stored;
    std::variant<int, bool, QString> fallback;
};

const SectionExpected kPerSection[] = {
    {"Diary", kPageFormat, 5, 0},
    {"Diary", kWidePageFormat, true, false},
    {"Diary", kFontSize, 2, 1},
    {"Diary", kPrintStyle, 3, 0},
    {"Diary", kSeparateListPages, true, false},
    {"Diary", kPageNumbers, true, false},
    {"Diary", kContinueDays, true, false},
    {"Diary", kPrintSelection, true, false},
    {"Diary", kFromDate, QStringLiteral("16/9/96"), QString()},
    {"Diary", kPrintDiaryThemes, false, true},
    {"Diary", kDiaryForAmount, 4, 7},
    {"Diary", kDiaryForType, 2, 0},
    {"Diary", kDiaryPrintedAmount, 4, 1},
    {"Diary", kDiaryPrintedType, 2, 1},
    {"Calendar", kCalendarForAmount, 3, 12},
    {"Calendar", kCalendarForType, 1, 0},
    {"Calendar", kCalendarPrintedAmount, 3, 1},
    {"Calendar", kCalendarPrintedType, 1, 1},
    {"Calendar", kThisYearButton, false, true},
    {"Calendar", kFromButton, true, false},
    {"Calendar", kFromDate, QStringLiteral("1 March 97"), QString()},
    {"Calendar", kPrintDiaryThemes, false, true},
    {"Tasks", kTaskStatus, 2, 0},
    {"Tasks", kPrintedTaskStatus, 2, 0},
    {"Addresses", kAddressType, 2, 0},
    {"Addresses", kPrintSelection, true, false},
    {"Supplements", kAllButton, false, true},
    {"Supplements", kPrintedAllButton, false, false},
    {"Supplements", kSupplementButton, true, false},
    {"Supplements", kSupplement, QStringLiteral("Rugby"), QString()},
    {"Supplements", kSupplementGroup, QStringLiteral("Sport"), QString()},
};

std::variant<int, bool, QString> ReadEntry(const SectionExpected& c) {
    return std::visit(
        [&](const auto& entry) -> std::variant<int, bool, QString> {
            return Read(entry, QString::fromLatin1(c.section));
        },
        c.entry);
}

// The last check uses an entry that the fixture holds as 5 for Diary. For Tasks it gives the
// default 0, so the value does not leak between sections.
TEST_F(SettingEntriesTest, AnExistingSettingsFileReadsBackThroughEachSectionsPrintEntries) {
    for (const SectionExpected& c : kPerSection)
        EXPECT_EQ(ReadEntry(c), c.fallback) << c.section << " without a file";
    UseFixtureFile();
    for (const SectionExpected& c : kPerSection)
        EXPECT_EQ(ReadEntry(c), c.stored) << c.section;
    // Each section's values are its own.
    EXPECT_EQ(Read(kPageFormat, QStringLiteral("Tasks")), 0);
}

TEST_F(SettingEntriesTest, WrittenValuesLandUnderTheKeysTheFileAlwaysHad) {
    // Writes go through the entries and are read back by plain group and key names, so a renamed
    // key fails here even though writing and reading through the entry would still agree.
    ASSERT_TRUE(Write(kShowCalendar, false));
    ASSERT_TRUE(Write(kDiaryForType, QStringLiteral("Diary"), 2));
    ASSERT_TRUE(Write(kRecentFile, 1, QStringLiteral("/p/a.zmt")));
    ASSERT_TRUE(Write(kBarState, QByteArray("bars")));
    // A flag is stored as a number, 0 for false. The fallback of -1 is neither, so a missing key
    // cannot pass.
    EXPECT_EQ(ReadInt(QStringLiteral("Settings"), QStringLiteral("ShowCalendar"), -1), 0);
    // The section name becomes the last part of the group name.
    EXPECT_EQ(ReadInt(QStringLiteral("Printing\\Diary"), QStringLiteral("ForType"), -1), 2);
    // Place 1 becomes the key File1.
    EXPECT_EQ(ReadString(QStringLiteral("Recent File List"), QStringLiteral("File1")), "/p/a.zmt");
    EXPECT_EQ(ReadBinary(QStringLiteral("Toolbar"), QStringLiteral("State")), "bars");
}

// Two policies are checked. The snooze count is clamped: 0 reads as 1 and 500 as 99. The views
// fall back to their default instead: 5 lies past the last diary view, 4, and reads as 3, not as
// 4.
TEST_F(SettingEntriesTest, ANumberOutsideItsRangeIsClampedOrReadAsTheDefault) {
    const struct {
        const char* name;
        IntEntry<Group> entry;
        int stored;
        int read;
    } cases[] = {
        {"snooze count below the range", kDefaultSnoozeCount, 0, 1},
        {"snooze count above the range", kDefaultSnoozeCount, 500, 99},
        {"snooze count inside the range", kDefaultSnoozeCount, 99, 99},
        {"diary view past the last layout", kDefaultDiaryView, 5, 3},
        {"diary view negative", kDefaultDiaryView, -1, 3},
        {"diary view the last layout", kDefaultDiaryView, 4, 4},
        {"address view past the last layout", kDefaultAddressView, 4, 1},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteInt(c.entry, c.stored));
        EXPECT_EQ(Read(c.entry), c.read) << c.name;
    }
    const QString diary = QStringLiteral("Diary");
    // The same number is treated differently for the dialog and the printout: a diary unit of 7
    // reads as 2, the end of the range, in the dialog but as the default 1 for the printout. A
    // task status of 4 gives 3 and 0 in the same way.
    const struct {
        const char* name;
        IntEntry<SectionGroup> entry;
        int stored;
        int read;
    } sectionCases[] = {
        {"dialog's unit above the range", kDiaryForType, 7, 2},
        {"printout's unit above the range", kDiaryPrintedType, 7, 1},
        {"printout's unit negative", kDiaryPrintedType, -1, 1},
        {"font size other than small or large", kFontSize, 9, 1},
        {"dialog's status above the range", kTaskStatus, 4, 3},
        {"printout's status above the range", kPrintedTaskStatus, 4, 0},
    };
    for (const auto& c : sectionCases) {
        ASSERT_TRUE(WriteInt(c.entry, diary, c.stored));
        EXPECT_EQ(Read(c.entry, diary), c.read) << c.name;
    }
}

TEST_F(SettingEntriesTest, ANonNumberReadsAsTheDefaultAndAnyOtherNumberAsOn) {
    WriteString(kBackupCount, QStringLiteral("many"));
    EXPECT_EQ(Read(kBackupCount), 10);
    WriteInt(kShowRibbonBar, 7);
    EXPECT_TRUE(Read(kShowRibbonBar));
    // The word is not understood as a switch. It is no number, so the flag reads as its default,
    // which is true here.
    WriteString(kShowRibbonBar, QStringLiteral("off"));
    EXPECT_TRUE(Read(kShowRibbonBar));
}

} // namespace
