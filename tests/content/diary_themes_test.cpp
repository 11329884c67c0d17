// Diary themes and national holidays laid over a document: the default set of a new document, the quiet
// load while a planner file is opened, names saved without their entries, files that are missing or
// damaged, and theme files that name themes of their own. Real planner files in folders of the test's own.
#include "content/diary_themes.h"
#include "content/diary_themes_fixture.h"

#include "binder/command_router_messages.h"
#include "datetime/names.h"
#include "datetime/time_value.h"
#include "support/message_recorder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using themetest::Descriptions;
using themetest::ThemeFolders;

// Takes the path of the theme as its argument, folder included but without the file extension.
const QString kNotFound =
    QStringLiteral("'%1' Diary Theme not found. You may need to install this Diary Theme on your computer.");

// Gives a test two holiday sets and one theme on disk. folders_ is declared first and so destroyed
// last, which keeps the folders and the settings naming them in place for as long as the hooks and
// the recorder exist.
class DiaryThemesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ThemeFolders::Write(
            folders_.Holidays(), "United Kingdom",
            {{"Christmas Day", MakeTime(25, 12, 1996)}, {"Boxing Day", MakeTime(26, 12, 1996)}});
        ThemeFolders::Write(folders_.Holidays(), "Scotland", {{"St Andrew's Day", MakeTime(30, 11, 1996)}});
        ThemeFolders::Write(folders_.Themes(), "Moon Phases", {{"Full moon", MakeTime(27, 9, 1996)}});
    }

    // A user's planner with one event of its own and the given names, written and closed.
    QString WritePlanner(const QStringList& holidays, const QStringList& themes) {
        // Has no hooks, so the names are written as given, whether or not a file exists for them.
        // Every call writes the same Mine.zmt, replacing the one before.
        CTessarineDoc doc;
        DiaryEventFields fields;
        fields.description = QStringLiteral("Dentist");
        fields.date = MakeTime(27, 9, 1996);
        doc.Diary().Insert(std::make_unique<CDiaryEvent>(fields, nullptr));
        doc.HolidayNames() = holidays;
        doc.ThemeNames() = themes;
        const QString path = folders_.Path(QStringLiteral("Mine.zmt"));
        doc.SaveAs(path);
        doc.Close();
        return path;
    }

    ThemeFolders folders_;
    DiaryThemes hooks_;
    MessageRecorder recorder_;
};

// A missing setting and an empty one differ: the first gives the United Kingdom set, the second
// none. A slash separates several sets. A set without a file keeps its name in the document but
// brings no entries. The expected entries run from the latest date to the earliest, the order of
// the store, so Boxing Day comes before Christmas Day.
TEST_F(DiaryThemesTest, ANewDocumentStartsWithTheDefaultHolidaySet) {
    struct Case {
        const char* name;
        std::optional<QString> setting; // none: the value is not there
        QStringList holidays;
        QStringList entries;
    } const cases[] = {
        {"no setting", std::nullopt, {"United Kingdom"}, {"Boxing Day", "Christmas Day"}},
        {"another set", QStringLiteral("Scotland"), {"Scotland"}, {"St Andrew's Day"}},
        {"none chosen", QString(), {}, {}},
        {"a set whose file is gone", QStringLiteral("Atlantis"), {"Atlantis"}, {}},
        {"two sets",
         QStringLiteral("Scotland/United Kingdom"),
         {"Scotland", "United Kingdom"},
         {"Boxing Day", "Christmas Day", "St Andrew's Day"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tests for the presence of a value, not for text in it: the empty string of "none chosen"
        // is written, and just the "no setting" case removes the entry.
        if (c.setting)
            Settings::WriteString(Settings::kDefaultNationalHoliday, *c.setting);
        else
            Settings::Remove(Settings::kDefaultNationalHoliday);
        CTessarineDoc doc;
        // Has to come before OnNewDocument, since that call is what brings in the default set
        // through the hooks.
        doc.SetDiaryContentHooks(&hooks_);
        doc.OnNewDocument();
        EXPECT_EQ(doc.HolidayNames(), c.holidays);
        EXPECT_TRUE(doc.ThemeNames().isEmpty());
        EXPECT_EQ(Descriptions(doc.Diary(), true), c.entries);
        // Merged entries are not the user's changes, so they must not leave the new document
        // modified.
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(recorder_.Texts().isEmpty()) << "a new document never shows a message";
    }
}

TEST_F(DiaryThemesTest, SavingKeepsTheNamesButNoneOfTheEntriesAndReopeningShowsThemAgain) {
    const QString path = WritePlanner({"United Kingdom"}, {"Moon Phases"});
    CTessarineDoc doc;
    doc.SetDiaryContentHooks(&hooks_);
    doc.Open(path);
    EXPECT_EQ(Descriptions(doc.Diary(), false), QStringList{"Dentist"});
    EXPECT_EQ(Descriptions(doc.Diary(), true), (QStringList{"Boxing Day", "Christmas Day", "Full moon"}));
    EXPECT_FALSE(doc.IsModified());

    // Saves while the three merged entries are in the store, which is what makes the check of the
    // file below worth doing.
    doc.Save();
    doc.Close();
    CTessarineDoc plain; // without the hooks: what the file itself holds
    plain.Open(path);
    EXPECT_EQ(plain.HolidayNames(), QStringList{"United Kingdom"});
    EXPECT_EQ(plain.ThemeNames(), QStringList{"Moon Phases"});
    EXPECT_EQ(Descriptions(plain.Diary(), false), QStringList{"Dentist"});
    EXPECT_TRUE(Descriptions(plain.Diary(), true).isEmpty());
    plain.Close();

    doc.Open(path);
    EXPECT_EQ(Descriptions(doc.Diary(), true), (QStringList{"Boxing Day", "Christmas Day", "Full moon"}));
    // One event of the user's and three theme entries. The same document is opened a second time,
    // so entries left from the first time would raise the count to 7.
    EXPECT_EQ(doc.Diary().size(), 4) << "the entries are merged once";
}

// The theme file Fixtures names Moon Phases in its own list. If such names were followed, "Full
// moon" would appear beside "Cup final", and two files naming each other could load without end.
TEST_F(DiaryThemesTest, AThemeFileThatNamesAThemeDoesNotLoadIt) {
    ThemeFolders::Write(folders_.Themes(), "Fixtures", {{"Cup final", MakeTime(18, 5, 1996)}},
                        {"Moon Phases"});
    CTessarineDoc doc;
    doc.SetDiaryContentHooks(&hooks_);
    doc.Open(WritePlanner({}, {"Fixtures"}));
    EXPECT_EQ(Descriptions(doc.Diary(), true), QStringList{"Cup final"});
}

// Loads the same faulty theme twice: through the hooks on opening, where nothing may be shown, and
// then through LoadThemes with a list, which receives the problem. The good holiday set has to
// merge both times.
TEST_F(DiaryThemesTest, MissingOrDamagedFilesAreQuietOnOpenAndToldWhenAsked) {
    ThemeFolders::WriteBytes(folders_.Themes(), "Torn", QByteArray("\xD0\xCF\x11\xE0 not really", 15));
    ThemeFolders::WriteBytes(folders_.Themes(), "Notes", "a text file, not a planner\n");
    ASSERT_FALSE(folders_.Themes().contains(QLatin1Char('.')))
        << "the message cuts the path at its first dot";
    struct Case {
        const char* theme;
        QString problem; // empty: any message that names no missing theme
    } const cases[] = {
        {"Atlantis", kNotFound.arg(folders_.Themes() + QStringLiteral("/Atlantis"))},
        {"Torn", QString()},
        {"Notes", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        CTessarineDoc doc;
        doc.SetDiaryContentHooks(&hooks_);
        ASSERT_NO_THROW(doc.Open(WritePlanner({"United Kingdom"}, {QString::fromLatin1(c.theme)})));
        EXPECT_EQ(Descriptions(doc.Diary(), false), QStringList{"Dentist"}) << "the user's file still opens";
        EXPECT_EQ(Descriptions(doc.Diary(), true), (QStringList{"Boxing Day", "Christmas Day"}));
        EXPECT_EQ(doc.ThemeNames(), QStringList{c.theme}) << "the name stays for the next open to try";
        EXPECT_TRUE(recorder_.Texts().isEmpty());

        // Clears what the open merged; LoadThemes adds the entries again, and the check at the end
        // of the loop expects each holiday once.
        doc.Diary().RemoveThemeEntries();
        QStringList problems;
        LoadThemes(doc, &problems);
        // One problem for the faulty theme and none for the United Kingdom set, which loads
        // normally.
        ASSERT_EQ(problems.size(), 1);
        if (!c.problem.isEmpty())
            EXPECT_EQ(problems[0], c.problem);
        else
            EXPECT_FALSE(problems[0].contains(QStringLiteral("Diary Theme not found")))
                << problems[0].toStdString();
        EXPECT_EQ(Descriptions(doc.Diary(), true), (QStringList{"Boxing Day", "Christmas Day"}));
        doc.Close();
    }
}

// The week numbers follow the locale: ISO weeks on Mondays in Germany, weeks from Sunday with week 1 holding
// 1 January in the United States. The shipped file only makes the theme available.
TEST_F(DiaryThemesTest, WeekNumbersFollowTheLocale) {
    // Its one entry is a Monday, yet the American case below expects a first entry on Sunday the
    // 6th, so the entries cannot simply be copied from this file.
    ThemeFolders::Write(folders_.Themes(), "Week Numbers", {{"Week 2", MakeTime(7, 1, 1980)}});
    struct Case {
        QLocale locale;
        int weekday;
        TimeValue firstEntry;
        // 1 January 2026 is a Thursday. Its week starts on Monday 29 December under the ISO rule
        // and on Sunday 28 December in the United States, and is week 1 of the new year under
        // both.
        TimeValue yearsEnd; // the week that holds 1 January 2026
        const char* yearsEndText;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), 1, MakeTime(7, 1, 1980), MakeTime(29, 12, 2025),
         "Week 1"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 0, MakeTime(6, 1, 1980), MakeTime(28, 12, 2025),
         "Week 1"},
    };
    for (const Case& c : cases) {
        // Has to be in place before LoadThemes, which works out the weeks from the locale in
        // force.
        ScopedDateNames names(c.locale);
        CTessarineDoc doc;
        doc.ThemeNames() = QStringList{QStringLiteral("Week Numbers")};
        LoadThemes(doc);
        const std::string name = c.locale.name().toStdString();
        // More than 2600 entries, about fifty years of weeks; this also keeps the loop below from
        // passing on an empty store.
        ASSERT_GT(doc.Diary().size(), 52 * 50) << name;
        TimeValue first = kEndOfTime;
        // Stays without a value if no entry starts on the expected day, so the comparison after
        // the loop fails then as well.
        std::optional<QString> yearsEnd;
        for (int i = 0; i < doc.Diary().size(); ++i) {
            const CDiaryEvent* entry = doc.Diary().EventAt(i);
            ASSERT_TRUE(entry->IsTransient());
            ASSERT_EQ(WeekdayOf(entry->Start()), c.weekday) << name;
            first = std::min(first, entry->Start());
            if (entry->Start() == c.yearsEnd)
                yearsEnd = entry->Description();
        }
        EXPECT_EQ(first, c.firstEntry) << name;
        EXPECT_EQ(yearsEnd, QString::fromLatin1(c.yearsEndText)) << name;
    }
    // Without its file the theme is missing, as any other.
    QFile::remove(ThemeFolders::FileIn(folders_.Themes(), QStringLiteral("Week Numbers")));
    CTessarineDoc doc;
    doc.ThemeNames() = QStringList{QStringLiteral("Week Numbers")};
    QStringList problems;
    LoadThemes(doc, &problems);
    EXPECT_EQ(doc.Diary().size(), 0);
    EXPECT_EQ(problems.size(), 1);
}

// Christmas Day and "Theme first?" share a date, so their order shows which was merged first. St
// Andrew's Day comes last although Scotland is listed first, because the date decides before the
// order of merging does.
TEST_F(DiaryThemesTest, HolidaySetsMergeBeforeThemesInListOrder) {
    ThemeFolders::Write(folders_.Themes(), "Same Day", {{"Theme first?", MakeTime(25, 12, 1996)}});
    CTessarineDoc doc;
    doc.HolidayNames() = QStringList{"Scotland", "United Kingdom"};
    doc.ThemeNames() = QStringList{"Same Day"};
    LoadThemes(doc);
    // Among entries that end together the one merged first stays first.
    EXPECT_EQ(Descriptions(doc.Diary(), true),
              (QStringList{"Boxing Day", "Christmas Day", "Theme first?", "St Andrew's Day"}));
}

} // namespace

namespace {

// A holiday calendar from elsewhere, put in the folder as it came, merges as theme entries do.
TEST_F(DiaryThemesTest, CalendarFilesInTheFoldersMergeAsThemeEntries) {
    // Writes a file under its full name, as the .ics extension is part of it. The assertion works
    // here because the lambda returns nothing, and the file is closed when the lambda ends, before
    // a document reads it.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(folders_.Themes() + QStringLiteral("/Fixtures.ics"),
          "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
          "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:19961005\r\nSUMMARY:Cup final\r\nEND:VEVENT\r\n"
          "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:19960101\r\nRRULE:FREQ=YEARLY\r\n"
          "SUMMARY:New Year's Day\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    write(folders_.Themes() + QStringLiteral("/Torn.ics"), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nno line\r\n");

    CTessarineDoc doc;
    doc.SetDiaryContentHooks(&hooks_);
    // A calendar file is named with its extension, unlike planner files, which are named without
    // theirs.
    doc.Open(WritePlanner({}, {QStringLiteral("Fixtures.ics")}));
    EXPECT_EQ(Descriptions(doc.Diary(), false), QStringList{"Dentist"});
    QStringList themed = Descriptions(doc.Diary(), true);
    // Sorted so that the check does not depend on where the store places an event that repeats
    // every year.
    themed.sort();
    EXPECT_EQ(themed, (QStringList{"Cup final", "New Year's Day"}));
    doc.Save();
    doc.Close();

    CTessarineDoc plain;
    plain.Open(folders_.Path(QStringLiteral("Mine.zmt")));
    EXPECT_EQ(Descriptions(plain.Diary(), true), QStringList{}) << "theme entries are never saved";
    EXPECT_EQ(plain.ThemeNames(), QStringList{"Fixtures.ics"});
    plain.Close();

    CTessarineDoc torn;
    // Named directly on a document without hooks, so LoadThemes is the sole source of the problem
    // and of any entries.
    torn.ThemeNames() = {QStringLiteral("Torn.ics")};
    QStringList problems;
    LoadThemes(torn, &problems);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("cannot be imported"))) << problems[0].toStdString();
    EXPECT_TRUE(Descriptions(torn.Diary(), true).isEmpty());
}

} // namespace
