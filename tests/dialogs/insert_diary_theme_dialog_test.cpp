// The Insert Diary Theme dialog: its choices from the folders, the entries it starts on, and what OK does
// to the name lists, the default holiday setting and the way the dialog ends.
#include "content/diary_themes.h"
#include "dialogs/insert_diary_theme_dialog.h"
#include "platform/settings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList Entries(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QStringList Entries(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

class InsertDiaryThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkpath(QStringLiteral("Holidays"));
        QDir(dir_.path()).mkpath(QStringLiteral("Themes"));
        for (const char* name : {"United Kingdom.zmt", "United States.zmt", "Scotland.zmt", "notes.txt"})
            Touch(Holidays() + QLatin1Char('/') + QLatin1String(name));
        for (const char* name : {"moon phases.zmt", "Seasons.zmt", "Week.Numbers.zmt"})
            Touch(Themes() + QLatin1Char('/') + QLatin1String(name));
    }
    void TearDown() override {
        Settings::Remove(QStringLiteral("Settings"), QStringLiteral("DefaultNationalHoliday"));
    }
    static void Touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString Holidays() const { return dir_.filePath(QStringLiteral("Holidays")); }
    QString Themes() const { return dir_.filePath(QStringLiteral("Themes")); }

    QTemporaryDir dir_;
    QStringList holidays_;
    QStringList themes_;
};

TEST_F(InsertDiaryThemeTest, ChoicesAreTheFoldersPlannerFilesAfterNone) {
    CInsertDiaryThemeDialog dialog(holidays_, themes_, Holidays(), Themes());
    EXPECT_EQ(Entries(dialog.HolidayBox()),
              (QStringList{"(none)", "Scotland", "United Kingdom", "United States"}));
    EXPECT_EQ(Entries(dialog.ThemeList()), (QStringList{"(none)", "moon phases", "Seasons", "Week.Numbers"}));

    CInsertDiaryThemeDialog empty(holidays_, themes_, dir_.filePath(QStringLiteral("gone")), QString());
    EXPECT_EQ(Entries(empty.HolidayBox()), QStringList{"(none)"});
    EXPECT_EQ(Entries(empty.ThemeList()), QStringList{"(none)"});
}

TEST_F(InsertDiaryThemeTest, StartsOnTheFirstChoiceThatBeginsWithTheNameInUse) {
    struct Case {
        QStringList holidays;
        QStringList themes;
        const char* holiday;
        const char* theme;
    } const cases[] = {
        {{}, {}, "(none)", "(none)"},
        {{"United Kingdom"}, {"Seasons"}, "United Kingdom", "Seasons"},
        {{"united"}, {"MOON"}, "United Kingdom", "moon phases"},
        {{"Atlantis"}, {"Tides"}, "(none)", "(none)"},
    };
    for (const Case& c : cases) {
        holidays_ = c.holidays;
        themes_ = c.themes;
        CInsertDiaryThemeDialog dialog(holidays_, themes_, Holidays(), Themes());
        EXPECT_EQ(dialog.HolidayBox()->currentText(), QString::fromLatin1(c.holiday)) << c.holiday;
        ASSERT_TRUE(dialog.ThemeList()->currentItem());
        EXPECT_EQ(dialog.ThemeList()->currentItem()->text(), QString::fromLatin1(c.theme)) << c.theme;
    }
}

TEST_F(InsertDiaryThemeTest, OkEndsAsOkOnlyWhenTheChoiceChanged) {
    struct Case {
        const char* name;
        QStringList holidays;
        QStringList themes;
        const char* pickHoliday; // none: left as it starts
        const char* pickTheme;
        int result;
        QStringList holidaysAfter;
        QStringList themesAfter;
    } const cases[] = {
        {"nothing changed",
         {"United Kingdom"},
         {"Seasons"},
         nullptr,
         nullptr,
         QDialog::Rejected,
         {"United Kingdom"},
         {"Seasons"}},
        {"another holiday set",
         {"United Kingdom"},
         {"Seasons"},
         "Scotland",
         nullptr,
         QDialog::Accepted,
         {"Scotland"},
         {"Seasons"}},
        {"another theme",
         {"United Kingdom"},
         {"Seasons"},
         nullptr,
         "moon phases",
         QDialog::Accepted,
         {"United Kingdom"},
         {"moon phases"}},
        {"none for both", {"United Kingdom"}, {"Seasons"}, "(none)", "(none)", QDialog::Accepted, {}, {}},
        {"a short name taken whole",
         {"united"},
         {"Seasons"},
         nullptr,
         nullptr,
         QDialog::Accepted,
         {"United Kingdom"},
         {"Seasons"}},
        {"empty lists count as a change", {}, {}, nullptr, nullptr, QDialog::Accepted, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holidays_ = c.holidays;
        themes_ = c.themes;
        CInsertDiaryThemeDialog dialog(holidays_, themes_, Holidays(), Themes());
        if (c.pickHoliday)
            dialog.HolidayBox()->setCurrentText(QString::fromLatin1(c.pickHoliday));
        if (c.pickTheme)
            dialog.ThemeList()->setCurrentItem(
                dialog.ThemeList()->findItems(QString::fromLatin1(c.pickTheme), Qt::MatchExactly).value(0));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_EQ(holidays_, c.holidaysAfter);
        EXPECT_EQ(themes_, c.themesAfter);
        EXPECT_EQ(DefaultNationalHoliday(), c.holidaysAfter.value(0));
    }
}

TEST_F(InsertDiaryThemeTest, DoubleClickingAThemeTakesIt) {
    CInsertDiaryThemeDialog dialog(holidays_, themes_, Holidays(), Themes());
    dialog.show();
    QListWidget* list = dialog.ThemeList();
    QListWidgetItem* seasons = list->findItems(QStringLiteral("Seasons"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(seasons);
    list->setCurrentItem(seasons);
    const QPoint centre = list->visualItemRect(seasons).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(themes_, QStringList{"Seasons"});
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

namespace {

TEST_F(InsertDiaryThemeTest, CalendarFilesAreOfferedWithTheirExtensionBesidePlannerFiles) {
    Touch(Themes() + QStringLiteral("/World Cup.ics"));
    Touch(Holidays() + QStringLiteral("/Ireland.ics"));
    CInsertDiaryThemeDialog dialog(holidays_, themes_, Holidays(), Themes());
    EXPECT_EQ(Entries(dialog.HolidayBox()),
              (QStringList{"(none)", "Ireland.ics", "Scotland", "United Kingdom", "United States"}));
    EXPECT_EQ(Entries(dialog.ThemeList()),
              (QStringList{"(none)", "moon phases", "Seasons", "Week.Numbers", "World Cup.ics"}));
    EXPECT_EQ(ThemeFilePath(Themes(), QStringLiteral("World Cup.ics")),
              Themes() + QStringLiteral("/World Cup.ics"));
    EXPECT_EQ(ThemeFilePath(Themes(), QStringLiteral("Seasons")), Themes() + QStringLiteral("/Seasons.zmt"));
}

} // namespace
