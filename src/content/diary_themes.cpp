#include "content/diary_themes.h"

#include "content/wait_cursor.h"
#include "content/week_numbers.h"
#include "data/archive_error.h"
#include "data/diary_event.h"
#include "data/planner_exchange.h"
#include "data/tessarine_doc.h"
#include "datetime/names.h"
#include "platform/data_paths.h"
#include "platform/setting_entries.h"
#include "resources/strings.h"
#include "sync/subscriptions.h"

namespace {

const QChar kNameSeparator = u'/';

void MergeAll(CTessarineDoc& loader, int folderKind, const QStringList& names, DiaryStore& target,
              QStringList* problems) {
    if (names.isEmpty())
        return;
    const QString folder = ResolveDataPath(folderKind);
    for (const QString& name : names) {
        const QString path = ThemeFilePath(folder, name);
        // The week numbers follow the locale; the shipped file only says that the theme is there.
        if (folderKind == DataKind::DiaryThemes && name == kWeekNumbersTheme && FileIsReadable(path))
            target.InsertAll(WeekNumberEntries(FirstWeekday()));
        else
            MergeThemeFile(loader, path, target, problems);
    }
}

// The events of an iCalendar file as theme entries; false, with the planner's message for a missing theme,
// when the file cannot be read.
bool MergeCalendarFile(const QString& path, DiaryStore& target, QString& missing) {
    if (!FileIsReadable(path)) {
        const qsizetype dot = path.indexOf(u'.');
        missing = LoadString(StringId::ThemeNotFound).arg(dot < 0 ? path : path.left(dot));
        return false;
    }
    ImportResult result = ReadImportFile(path);
    for (const auto& item : result.diary)
        static_cast<CDiaryEvent&>(*item).SetTransient(true);
    target.InsertAll(std::move(result.diary));
    return true;
}

} // namespace

QString ThemeFilePath(const QString& folder, const QString& name) {
    // Calendars from elsewhere keep their extension in the name, so that they never meet a planner file.
    if (IsCalendarTheme(name))
        return folder + QLatin1Char('/') + name;
    return folder + QLatin1Char('/') + name + QStringLiteral(".zmt");
}

bool IsCalendarTheme(const QString& name) {
    return name.endsWith(kCalendarSuffix, Qt::CaseInsensitive);
}

bool MergeThemeFile(CTessarineDoc& loader, const QString& path, DiaryStore& target, QStringList* problems) {
    const WaitCursor wait;
    QString message;
    try {
        if (IsCalendarTheme(path) ? MergeCalendarFile(path, target, message)
                                  : loader.LoadContentFile(path, target, &message))
            return true;
    } catch (const FileError& e) {
        // A damaged theme is told as any bad planner file would be; it never stops the caller's own file.
        message = ImportFailureMessage(e);
    }
    if (problems)
        problems->append(message);
    return false;
}

void LoadThemes(CTessarineDoc& document, QStringList* problems) {
    SubscribedCalendars::Shared().MergeInto(document.Diary());
    if (document.HolidayNames().isEmpty() && document.ThemeNames().isEmpty())
        return;
    // The loader is a content document: a theme file that names themes of its own does not load them.
    CTessarineDoc loader(true);
    MergeAll(loader, DataKind::NationalHolidays, document.HolidayNames(), document.Diary(), problems);
    MergeAll(loader, DataKind::DiaryThemes, document.ThemeNames(), document.Diary(), problems);
}

QStringList DefaultNationalHolidays() {
    return Settings::Read(Settings::kDefaultNationalHoliday).split(kNameSeparator, Qt::SkipEmptyParts);
}

void SetDefaultNationalHolidays(const QStringList& names) {
    Settings::Write(Settings::kDefaultNationalHoliday, names.join(kNameSeparator));
}

void DiaryThemes::AfterNameListsRead(CTessarineDoc& document) {
    LoadThemes(document);
}

void DiaryThemes::PrepareNewDocument(CTessarineDoc& document) {
    document.HolidayNames().append(DefaultNationalHolidays());
    LoadThemes(document);
}
