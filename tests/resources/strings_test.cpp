/*
 * Checks the string table from two sides: its structure, by walking every index, and its contents,
 * by comparing chosen texts exactly. Lookup by number must succeed for each listed entry and give
 * a null text for numbers in the gaps. The last tests cover how callers use the texts, filling
 * placeholders with QString::arg, and keep the framework's numbers clear of the planner's own.
 */
#include "resources/strings.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(StringTable, NumbersAreUniqueAndAscendingAndEveryTextIsFound) {
    ASSERT_GT(StringTable::Count(), 100);
    std::set<int> seen;
    // Neighbours must rise strictly, which the set then confirms by refusing a repeated number.
    // The first index has no neighbour before it and is skipped.
    for (int i = 0; i < StringTable::Count(); ++i) {
        const int id = StringTable::IdAt(i);
        if (i > 0) {
            EXPECT_LT(StringTable::IdAt(i - 1), id) << "at index " << i;
        }
        EXPECT_TRUE(seen.insert(id).second) << id << " appears twice";
        EXPECT_FALSE(LoadString(id).isEmpty()) << id;
    }
    // One step outside either end gives -1 and not a read past the table.
    EXPECT_EQ(StringTable::IdAt(-1), -1);
    EXPECT_EQ(StringTable::IdAt(StringTable::Count()), -1);
}

// isNull is stricter than isEmpty: a missing entry must be told apart from an entry that holds an
// empty text. The numbers include gaps between real entries, such as 133 between 132 and 135, and
// values beyond both ends.
TEST(StringTable, UnknownNumbersGiveAnEmptyText) {
    for (int id : {-1, 0, 1, 99, 101, 133, 139, 243, 32770, 61192, 65535, 1 << 30})
        EXPECT_TRUE(LoadString(id).isNull()) << id;
}

struct Sample {
    int id;
    const char16_t* text;
};

// Texts whose exact form other code depends on: section names are matched against planner files, date and
// time patterns are parsed, messages carry placeholders.
const Sample kSamples[] = {
    {108, u"Calendar"},
    {109, u"Diary"},
    {110, u"Tasks"},
    {111, u"Addresses"},
    {112, u"Notepad"},
    {113, u"Supplements"},
    {114, u"minute"},
    {119, u"year"},
    {120, u"minutes"},
    {125, u"years"},
    {130, u"Yesterday"},
    {131, u"Today"},
    {132, u"Tomorrow"},
    {135, u"%#d %B %y"},
    {137, u"%#I:%M %p"},
    {138, u"%#I:%M"},
    {163, u"%#d %b %y"},
    {167, u"%#d %B %Y"},
    {178, u"%A %#d %B %Y"},
    {150, u"Normal Priority"},
    {155, u"(none)"},
    {161, u"E-mail"},
    {172, u" a and de on "},
    {165, u"The repeat until date occurs before the event start date.\nType a date that is after %1."},
    {183, u"There are %d reminder(s) remaining.\nAre you sure you want to ignore them?"},
    {185, u"Printed with Zemrik\u00AE Tessarine 1.0"},
    {61191, u"'%1' Diary Theme not found. You may need to install this Diary Theme on your computer."},
    {61207, u"Contact: "},
    {61455, u"Seven day"},
    {StringId::UnexpectedFileFormat, u"Unexpected file format."},
    {StringId::FileNotFound,
     u"%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {StringId::AskToSave, u"Save changes to %1?"},
    {StringId::CommandFailed, u"Command failed."},
    {StringId::Untitled, u"Untitled"},
};

// The comparison is character for character, so blanks count too, as at both ends of entry 172.
TEST(StringTable, SampleTextsAreExact) {
    for (const Sample& s : kSamples)
        EXPECT_EQ(LoadString(s.id), QString::fromUtf16(s.text)) << s.id;
}

// Each arg call fills the lowest numbered placeholder left, so 1 and then 99 land in the range
// message in that order. In the file message the name stands alone on the first line, which
// section cuts out.
TEST(StringTable, PlaceholdersFillIn) {
    EXPECT_EQ(
        LoadString(61191).arg("/x/Easter"),
        "'/x/Easter' Diary Theme not found. You may need to install this Diary Theme on your computer.");
    EXPECT_EQ(LoadString(StringId::ParseIntRange).arg(1).arg(99),
              "Please enter an integer between 1 and 99.");
    EXPECT_EQ(LoadString(StringId::FileNotFound).arg("a.zmt").section('\n', 0, 0), "a.zmt");
}

// The bound is exclusive: 61471 itself would fail. A new framework text used by the program
// belongs in this list.
TEST(StringTable, FrameworkTextsStayApartFromThePlannersOwn) {
    // The planner's own texts in the 61440 block (print styles, titles) must not be shadowed.
    for (int id : {StringId::FailedToOpenDoc, StringId::FailedToSaveDoc, StringId::AskToSave,
                   StringId::UnexpectedFileFormat, StringId::DiskFull, StringId::AccessDeniedRead,
                   StringId::AccessDeniedWrite, StringId::ReadError, StringId::WriteError})
        EXPECT_GT(id, 61471) << id;
}

} // namespace
