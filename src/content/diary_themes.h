#pragma once
// Diary themes and national holiday sets: planner files whose diary events are laid over the diary as
// theme entries (transient events, shown but never saved). The document keeps only the names of the sets
// in use; their entries are merged in again whenever it is created or opened and after every change of
// the names.
#include "data/diary_content.h"

#include <QString>
#include <QStringList>

class CTessarineDoc;
class DiaryStore;

// A theme may also be an iCalendar file from elsewhere: its name keeps this extension.
inline const QString kCalendarSuffix = QStringLiteral(".ics");
bool IsCalendarTheme(const QString& name);

// The file of the theme or holiday set `name` in `folder`: "name.zmt", or the calendar file "name" itself.
QString ThemeFilePath(const QString& folder, const QString& name);

// Reads the planner file at `path` into `loader` (a content document) and inserts copies of its diary
// events, marked transient, into `target`. True when they were merged. A file that cannot be read and a
// damaged file merge nothing: with `problems` the message the user should see is appended to it (none
// quietly).
bool MergeThemeFile(CTessarineDoc& loader, const QString& path, DiaryStore& target,
                    QStringList* problems = nullptr);

// Merges the calendars subscribed to, every national holiday set the document names, then every diary
// theme, from their folders.
void LoadThemes(CTessarineDoc& document, QStringList* problems = nullptr);

// The holiday sets every new document starts with ("Settings"/"DefaultNationalHoliday", the names joined
// by "/", which no file name holds); empty for none.
QStringList DefaultNationalHolidays();
void SetDefaultNationalHolidays(const QStringList& names);

// The document's way to its themes and holidays: a quiet load after the name lists of an opened file are
// read, and the default holiday set for a new document.
class DiaryThemes : public DiaryContentHooks {
public:
    void AfterNameListsRead(CTessarineDoc& document) override;
    void PrepareNewDocument(CTessarineDoc& document) override;
};
