/*
 * Turns computed holiday and theme entries into planner documents on disk. WriteAll makes the two
 * folders and collects the entries of one set or theme at a time, and WritePlannerFile puts them
 * into a fresh document and saves it. A folder that cannot be made ends the run with an exception,
 * leaving the files written before it in place.
 */
#include "content_rules/content_files.h"

#include "content_rules/diary_themes.h"
#include "content_rules/holiday_rules.h"
#include "data/archive_error.h"
#include "data/diary_event.h"
#include "data/tessarine_doc.h"

#include <QDir>

namespace content_files {

namespace {

// mkpath also makes missing parents and succeeds when the folder exists, so a second run into the
// same place works.
QString MadeFolder(const QString& folder, const char* name) {
    const QString path = folder + u'/' + QString::fromLatin1(name);
    if (!QDir().mkpath(path))
        throw FileError(FileError::Cause::GenericSave, path);
    return path;
}

} // namespace

// The name must match a country's exactly, case included; an unknown one gives an empty list, not
// an error.
std::vector<DiaryEntry> HolidaySet(const QString& name) {
    std::vector<DiaryEntry> entries;
    for (const holiday_rules::Country* country : holiday_rules::Countries()) {
        if (QString::fromLatin1(country->name) != name)
            continue;
        for (int year = kFirstYear; year <= kLastYear; ++year) {
            // The loop keeps the returned temporary alive, so its entries can be moved out.
            for (DiaryEntry& entry : holiday_rules::HolidaysOf(*country, year))
                entries.push_back(std::move(entry));
        }
    }
    return entries;
}

void WritePlannerFile(const QString& path, const std::vector<DiaryEntry>& entries) {
    // A content document: it names no holiday set of its own, as a theme file should not.
    CTessarineDoc doc(true);
    std::vector<std::unique_ptr<CItem>> events;
    events.reserve(entries.size());
    for (const DiaryEntry& entry : entries) {
        DiaryEventFields fields;
        fields.description = entry.text;
        fields.date = entry.date;
        events.push_back(std::make_unique<CDiaryEvent>(fields, nullptr));
    }
    // The events are handed over in one call, and their ownership goes with them.
    doc.Diary().InsertAll(std::move(events));
    doc.SaveAs(path);
    doc.Close();
}

void WriteAll(const QString& folder) {
    const QString holidays = MadeFolder(folder, kHolidaysFolder);
    for (const holiday_rules::Country* country : holiday_rules::Countries()) {
        const QString name = QString::fromLatin1(country->name);
        WritePlannerFile(holidays + u'/' + name + QStringLiteral(".zmt"), HolidaySet(name));
    }
    // Pairs a file name with the function that makes its entries; a new theme needs only a row in
    // the table below.
    struct Theme {
        const char* name;
        std::vector<DiaryEntry> (*entries)();
    };
    static constexpr Theme kThemes[] = {{"Moon Phases", diary_themes::MoonPhases},
                                        {"Seasons", diary_themes::Seasons},
                                        {"Summer Time", diary_themes::SummerTime},
                                        {"Week Numbers", diary_themes::WeekNumbers}};
    const QString themes = MadeFolder(folder, kThemesFolder);
    for (const Theme& theme : kThemes)
        WritePlannerFile(themes + u'/' + QString::fromLatin1(theme.name) + QStringLiteral(".zmt"),
                         theme.entries());
}

} // namespace content_files
