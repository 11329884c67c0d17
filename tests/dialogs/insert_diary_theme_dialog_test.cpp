// The Insert Diary Theme dialog: its choices from the folders, the entries it starts ticked, and what OK
// does to the name lists, the default holiday setting and the way the dialog ends.
#include "content/diary_themes.h"
#include "dialogs/insert_diary_theme_dialog.h"
#include "platform/setting_entries.h"
#include "support/capitals_translator.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace {

// Gives the row texts in row order, so comparing the result with a list checks the sort order as
// well as the contents.
QStringList Entries(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The names come back in row order whatever order they were ticked in: ticking "United States" and
// then "Scotland" still gives Scotland first.
QStringList Ticked(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            out << list->item(i)->text();
    return out;
}

// Ticks exactly the entries named.
void Tick(QListWidget* list, const QStringList& names) {
    // Each row is set one way or the other, so an empty `names` unticks the whole list. Names are
    // compared with the text shown, case included, and a name that matches no row is passed over
    // silently.
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(names.contains(list->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
}

// Each test gets a new folder and empty name lists. A test fills `holidays_` and `themes_` before
// it makes the dialog, which takes them as the names in use.
class InsertDiaryThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a folder
        // that could not be made.
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkpath(QStringLiteral("Holidays"));
        QDir(dir_.path()).mkpath(QStringLiteral("Themes"));
        // notes.txt is there to be left out of the choices. The two names beginning with "United"
        // let a short name match more than one row.
        for (const char* name : {"United Kingdom.zmt", "United States.zmt", "Scotland.zmt", "notes.txt"})
            Touch(Holidays() + QLatin1Char('/') + QLatin1String(name));
        // The small "m" shows whether sorting ignores case: by character code "Seasons" would come
        // before "moon phases". The inner dot of "Week.Numbers" must survive when the extension is
        // taken off.
        for (const char* name : {"moon phases.zmt", "Seasons.zmt", "Week.Numbers.zmt"})
            Touch(Themes() + QLatin1Char('/') + QLatin1String(name));
    }
    // OK writes this setting, which stays after the dialog is gone; removing it keeps one test's
    // choice out of the next. It runs after a failed assertion too.
    void TearDown() override { Settings::Remove(Settings::kDefaultNationalHoliday); }
    // Leaves an empty file, closed when `file` goes out of scope. A failed ASSERT_TRUE returns
    // from this function only, so the caller carries on with the failure recorded.
    static void Touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString Holidays() const { return dir_.filePath(QStringLiteral("Holidays")); }
    QString Themes() const { return dir_.filePath(QStringLiteral("Themes")); }

    // Deletes the folder and all in it when the fixture is destroyed.
    QTemporaryDir dir_;
    QStringList holidays_;
    QStringList themes_;
};

// The files are empty, so the entries can only come from their names.
TEST_F(InsertDiaryThemeTest, ChoicesAreTheFoldersPlannerFilesEachWithABox) {
    CInsertDiaryThemeDialog dialog(holidays_, themes_, Holidays(), Themes());
    EXPECT_EQ(Entries(dialog.HolidayList()), (QStringList{"Scotland", "United Kingdom", "United States"}));
    EXPECT_EQ(Entries(dialog.ThemeList()), (QStringList{"moon phases", "Seasons", "Week.Numbers"}));
    for (QListWidget* list : {dialog.HolidayList(), dialog.ThemeList()})
        for (int i = 0; i < list->count(); ++i)
            EXPECT_TRUE(list->item(i)->flags() & Qt::ItemIsUserCheckable);

    // A folder that does not exist and an empty path must both give an empty list. QDir takes an
    // empty path as the current directory, so the second case needs its own check.
    CInsertDiaryThemeDialog empty(holidays_, themes_, dir_.filePath(QStringLiteral("gone")), QString());
    EXPECT_EQ(empty.HolidayList()->count(), 0);
    EXPECT_EQ(empty.ThemeList()->count(), 0);
}

// Matching ignores case and stops at the first row that fits: "united" ticks United Kingdom, row
// 1, and leaves United States, row 2, alone. A name that begins no row, such as "Atlantis", ticks
// nothing.
TEST_F(InsertDiaryThemeTest, StartsWithTheFirstChoiceThatBeginsWithEachNameInUseTicked) {
    struct Case {
        QStringList holidays;
        QStringList themes;
        QStringList holidaysTicked;
        QStringList themesTicked;
    } const cases[] = {
        {{}, {}, {}, {}},
        {{"United Kingdom"}, {"Seasons"}, {"United Kingdom"}, {"Seasons"}},
        {{"united"}, {"MOON"}, {"United Kingdom"}, {"moon phases"}},
        {{"Atlantis"}, {"Tides"}, {}, {}},
        {{"United States", "Scotland"},
         {"Seasons", "Week"},
         {"Scotland", "United States"},
         {"Seasons", "Week.Numbers"}},
    };
    for (const Case& c : cases) {
        holidays_ = c.holidays;
        themes_ = c.themes;
        // Made anew for each case, after the lists are set, because the starting ticks are read
        // straight after construction.
        CInsertDiaryThemeDialog dialog(holidays_, themes_, Holidays(), Themes());
        EXPECT_EQ(Ticked(dialog.HolidayList()), c.holidaysTicked) << c.holidays.join(u',').toStdString();
        EXPECT_EQ(Ticked(dialog.ThemeList()), c.themesTicked) << c.themes.join(u',').toStdString();
    }
}

// The shipped sets and themes show their names translated, the user's own files theirs as they stand; what
// is chosen is kept by the file's own name.
TEST_F(InsertDiaryThemeTest, ShippedNamesAreShownTranslatedAndKeptAsTheFilesAreNamed) {
    // Must stand before the dialog is made and stay in scope, since the entries are expected in
    // capitals from the start.
    const CapitalsTranslator translated("Content");
    holidays_ = {"United Kingdom"};
    themes_ = {"Seasons"};
    CInsertDiaryThemeDialog dialog(holidays_, themes_, Holidays(), Themes());
    EXPECT_EQ(Entries(dialog.HolidayList()), (QStringList{"SCOTLAND", "UNITED KINGDOM", "UNITED STATES"}));
    // Only "Seasons" changes here; the other two have no translation and keep their own spelling.
    EXPECT_EQ(Entries(dialog.ThemeList()), (QStringList{"moon phases", "SEASONS", "Week.Numbers"}));
    EXPECT_EQ(Ticked(dialog.HolidayList()), QStringList{"UNITED KINGDOM"});
    EXPECT_EQ(Ticked(dialog.ThemeList()), QStringList{"SEASONS"});
    // `Tick` compares with the text shown, so the translated names are needed: "Scotland" would
    // match no row and leave that one unticked.
    Tick(dialog.HolidayList(), {"SCOTLAND", "UNITED STATES"});
    Tick(dialog.ThemeList(), {"moon phases", "SEASONS"});
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Holidays(), (QStringList{"Scotland", "United States"}));
    EXPECT_EQ(dialog.Themes(), (QStringList{"moon phases", "Seasons"}));
    // The default setting must hold the file names too, or it would stop matching when the
    // language changes.
    EXPECT_EQ(DefaultNationalHolidays(), dialog.Holidays());
}

// The lists after OK are compared with those handed in, not with the starting ticks. "united"
// starts with United Kingdom ticked, and OK alone turns it into the full name, which counts as a
// change. Two empty lists also end as Accepted, though nothing differs.
TEST_F(InsertDiaryThemeTest, OkEndsAsOkOnlyWhenTheChoicesChanged) {
    struct Case {
        const char* name;
        QStringList holidays;
        QStringList themes;
        std::optional<QStringList> tickHolidays; // none: left as it starts
        // An empty list is not the same as none: `QStringList{}` unticks every row, while
        // `std::nullopt` leaves the starting ticks.
        std::optional<QStringList> tickThemes;
        int result;
        // Expected in row order: ticking "Seasons" and "moon phases" gives moon phases first.
        QStringList holidaysAfter;
        QStringList themesAfter;
    } const cases[] = {
        {"nothing changed",
         {"United Kingdom"},
         {"Seasons"},
         std::nullopt,
         std::nullopt,
         QDialog::Rejected,
         {"United Kingdom"},
         {"Seasons"}},
        {"another holiday set",
         {"United Kingdom"},
         {"Seasons"},
         QStringList{"Scotland"},
         std::nullopt,
         QDialog::Accepted,
         {"Scotland"},
         {"Seasons"}},
        {"another theme",
         {"United Kingdom"},
         {"Seasons"},
         std::nullopt,
         QStringList{"moon phases"},
         QDialog::Accepted,
         {"United Kingdom"},
         {"moon phases"}},
        {"two holiday sets and two themes",
         {"United Kingdom"},
         {"Seasons"},
         QStringList{"United Kingdom", "United States"},
         QStringList{"Seasons", "moon phases"},
         QDialog::Accepted,
         {"United Kingdom", "United States"},
         {"moon phases", "Seasons"}},
        {"one of two taken away",
         {"United Kingdom", "Scotland"},
         {"Seasons", "Week.Numbers"},
         QStringList{"Scotland"},
         QStringList{"Week.Numbers"},
         QDialog::Accepted,
         {"Scotland"},
         {"Week.Numbers"}},
        {"none for both",
         {"United Kingdom"},
         {"Seasons"},
         QStringList{},
         QStringList{},
         QDialog::Accepted,
         {},
         {}},
        {"a short name taken whole",
         {"united"},
         {"Seasons"},
         std::nullopt,
         std::nullopt,
         QDialog::Accepted,
         {"United Kingdom"},
         {"Seasons"}},
        {"empty lists count as a change", {}, {}, std::nullopt, std::nullopt, QDialog::Accepted, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holidays_ = c.holidays;
        themes_ = c.themes;
        CInsertDiaryThemeDialog dialog(holidays_, themes_, Holidays(), Themes());
        // Tests whether a list is present, not whether it has names, so the "none for both" case
        // does reach `Tick`.
        if (c.tickHolidays)
            Tick(dialog.HolidayList(), *c.tickHolidays);
        if (c.tickThemes)
            Tick(dialog.ThemeList(), *c.tickThemes);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_EQ(dialog.Holidays(), c.holidaysAfter);
        EXPECT_EQ(dialog.Themes(), c.themesAfter);
        // The default follows the ticks in every case, including the unchanged one that ends as
        // Rejected.
        EXPECT_EQ(DefaultNationalHolidays(), c.holidaysAfter);
    }
}

TEST_F(InsertDiaryThemeTest, DoubleClickingAThemeTakesIt) {
    CInsertDiaryThemeDialog dialog(holidays_, themes_, Holidays(), Themes());
    // Shown so that the rows are laid out for the click position and the last check can see the
    // dialog close.
    dialog.show();
    QListWidget* list = dialog.ThemeList();
    // `value(0)` gives null when nothing is found, which the assertion catches; `first()` on an
    // empty list would not be allowed.
    QListWidgetItem* seasons = list->findItems(QStringLiteral("Seasons"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(seasons);
    list->setCurrentItem(seasons);
    // The rectangle is in the viewport's coordinates, so the clicks below go to the viewport and
    // not to the list itself.
    const QPoint centre = list->visualItemRect(seasons).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // `themes_` is empty, so Seasons starts unticked and can only be here because of the double
    // click.
    EXPECT_EQ(dialog.Themes(), QStringList{"Seasons"});
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

namespace {

TEST_F(InsertDiaryThemeTest, CalendarFilesAreOfferedWithTheirExtensionBesidePlannerFiles) {
    // Both files must exist before the dialog is made, as its lists are read straight after
    // construction.
    Touch(Themes() + QStringLiteral("/World Cup.ics"));
    Touch(Holidays() + QStringLiteral("/Ireland.ics"));
    CInsertDiaryThemeDialog dialog(holidays_, themes_, Holidays(), Themes());
    EXPECT_EQ(Entries(dialog.HolidayList()),
              (QStringList{"Ireland.ics", "Scotland", "United Kingdom", "United States"}));
    EXPECT_EQ(Entries(dialog.ThemeList()),
              (QStringList{"moon phases", "Seasons", "Week.Numbers", "World Cup.ics"}));
    // An entry leads back to its file: a name already ending in .ics is used as it stands, while a
    // bare name such as "Seasons" gets .zmt.
    EXPECT_EQ(ThemeFilePath(Themes(), QStringLiteral("World Cup.ics")),
              Themes() + QStringLiteral("/World Cup.ics"));
    EXPECT_EQ(ThemeFilePath(Themes(), QStringLiteral("Seasons")), Themes() + QStringLiteral("/Seasons.zmt"));
}

} // namespace
