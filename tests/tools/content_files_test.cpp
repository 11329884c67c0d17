/*
 * Generates the holiday and theme files into a temporary folder and reads them back through
 * CTessarineDoc into a diary. The events that come back are compared with the lists the generator
 * holds, with a few known dates and with the form of an all-day event. The folder is written once
 * before the first test and the tests just read from it, so they may run in any order.
 */
#include "content/content_names.h"
#include "content_rules/content_files.h"
#include "content_rules/diary_themes.h"
#include "data/diary_event.h"
#include "data/tessarine_doc.h"
#include "support/capitals_translator.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The generated files, written once for the suite and read back as the program reads a holiday set.
class ContentFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<QTemporaryDir>();
        content_files::WriteAll(dir_->path());
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static QString PathOf(const char* folder, const QString& name) {
        return dir_->path() + u'/' + QString::fromLatin1(folder) + u'/' + name + QStringLiteral(".zmt");
    }

    // The events of a file as a content document merges them into a diary.
    static std::vector<DiaryEventFields> Read(const QString& path) {
        // Loader and diary are new for each call, so the events returned come from this one file.
        // A failed load is reported but does not stop the test, which goes on with whatever was
        // merged.
        CTessarineDoc loader(true);
        DiaryStore diary;
        EXPECT_TRUE(loader.LoadContentFile(path, diary)) << path.toStdString();
        std::vector<DiaryEventFields> events;
        // The fields are copied out because the diary ends with this call.
        for (int i = 0; i < diary.size(); ++i)
            events.push_back(diary.EventAt(i)->Fields());
        return events;
    }

    static inline std::unique_ptr<QTemporaryDir> dir_;
};

// Looks for an event equal to one with just text, date and the transient flag set and its other
// fields at their defaults, so text and date alone are not enough for a match.
bool Holds(const std::vector<DiaryEventFields>& events, int day, int month, int year, const char* text) {
    DiaryEventFields want;
    want.description = QString::fromUtf8(text);
    want.date = MakeTime(day, month, year);
    want.transient = true;
    return std::find(events.begin(), events.end(), want) != events.end();
}

// The Insert Diary Theme dialog shows every shipped set and theme by a translated name.
TEST_F(ContentFilesTest, EveryFileHasANameToTranslate) {
    const CapitalsTranslator translated("Content");
    int files = 0;
    for (const char* folder : {content_files::kHolidaysFolder, content_files::kThemesFolder}) {
        const QDir dir(dir_->filePath(QString::fromLatin1(folder)));
        for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.zmt")}, QDir::Files)) {
            EXPECT_EQ(ContentDisplayName(file.completeBaseName()), file.completeBaseName().toUpper())
                << file.fileName().toStdString();
            ++files;
        }
    }
    // Without this, a folder with no files would pass with no name checked.
    EXPECT_GT(files, 10);
}

TEST_F(ContentFilesTest, DefaultSetReadsBackWithChristmasAndItsSubstitute) {
    const std::vector<DiaryEventFields> events =
        Read(PathOf(content_files::kHolidaysFolder, "United Kingdom"));
    EXPECT_TRUE(Holds(events, 25, 12, 2026, "Christmas Day"));
    // 26 December 2026 is a Saturday, so the substitute falls on Monday the 28th. In 2030 it is a
    // Thursday, and the entry below keeps its plain name and date.
    EXPECT_TRUE(Holds(events, 28, 12, 2026, "Boxing Day (substitute day)"));
    EXPECT_TRUE(Holds(events, 1, 1, 1980, "New Year's Day"));
    EXPECT_TRUE(Holds(events, 26, 12, 2030, "Boxing Day"));
}

// Every set and theme reads back whole, its text (accents included) unchanged.
TEST_F(ContentFilesTest, EveryFileReadsBackWhole) {
    const QStringList holidays = QDir(dir_->filePath(content_files::kHolidaysFolder)).entryList({"*.zmt"});
    EXPECT_EQ(holidays.size(), 13);
    for (const QString& file : holidays) {
        // Drops the four characters of ".zmt", which PathOf puts back.
        const QString name = file.chopped(4);
        EXPECT_EQ(Read(PathOf(content_files::kHolidaysFolder, name)).size(),
                  content_files::HolidaySet(name).size())
            << name.toStdString();
    }
    EXPECT_TRUE(Holds(Read(PathOf(content_files::kHolidaysFolder, "Ireland")), 17, 3, 2026,
                      "St Patrick's Day (Lá Fhéile Pádraig)"));
    EXPECT_TRUE(Holds(Read(PathOf(content_files::kHolidaysFolder, "Japan")), 1, 5, 2019,
                      "Enthronement Day (Sokui no Hi)"));

    // The sizes are taken from the generator's own lists as the test runs, so a longer list needs
    // no new number here.
    const struct {
        const char* name;
        size_t size;
    } themes[] = {{"Moon Phases", diary_themes::MoonPhases().size()},
                  {"Seasons", diary_themes::Seasons().size()},
                  {"Summer Time", diary_themes::SummerTime().size()},
                  {"Week Numbers", diary_themes::WeekNumbers().size()}};
    for (const auto& theme : themes)
        EXPECT_EQ(Read(PathOf(content_files::kThemesFolder, theme.name)).size(), theme.size) << theme.name;
}

// Holidays are all-day events: a date, no times, no end of their own.
TEST_F(ContentFilesTest, EntriesAreAllDayEvents) {
    const std::vector<DiaryEventFields> events = Read(PathOf(content_files::kThemesFolder, "Week Numbers"));
    // The loop below would pass on an empty list.
    ASSERT_FALSE(events.empty());
    for (const DiaryEventFields& e : events) {
        EXPECT_EQ(e.startTime, kNoTime);
        EXPECT_EQ(e.endTime, kNoTime);
        EXPECT_EQ(e.endDate, kNoDate);
    }
}

} // namespace
