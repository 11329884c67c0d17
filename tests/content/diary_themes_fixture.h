#pragma once
// National Holidays and Diary Themes folders of a test's own, named in the settings, holding planner files
// written by the document itself. The settings it wrote go when it does.
#include "data/diary_event.h"
#include "data/tessarine_doc.h"
#include "datetime/time_value.h"
#include "platform/setting_entries.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>

namespace themetest {

struct Entry {
    const char* description;
    TimeValue date;
};

class ThemeFolders {
public:
    ThemeFolders() {
        QDir(dir_.path()).mkpath(QStringLiteral("National Holidays"));
        QDir(dir_.path()).mkpath(QStringLiteral("Diary Themes"));
        Settings::WriteString(Settings::kNationalHolidaysPath, Holidays());
        Settings::WriteString(Settings::kDiaryThemePath, Themes());
    }
    ~ThemeFolders() {
        Settings::Remove(Settings::kNationalHolidaysPath);
        Settings::Remove(Settings::kDiaryThemePath);
        Settings::Remove(Settings::kDefaultNationalHoliday);
    }
    ThemeFolders(const ThemeFolders&) = delete;
    ThemeFolders& operator=(const ThemeFolders&) = delete;

    QString Holidays() const { return dir_.filePath(QStringLiteral("National Holidays")); }
    QString Themes() const { return dir_.filePath(QStringLiteral("Diary Themes")); }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Writes `folder`/`name`.zmt with one day-long event for each entry; the file may name holiday sets and
    // themes of its own.
    static void Write(const QString& folder, const QString& name, std::initializer_list<Entry> entries,
                      const QStringList& ownThemes = {}) {
        CTessarineDoc doc(true);
        for (const Entry& entry : entries) {
            DiaryEventFields fields;
            fields.description = QString::fromUtf8(entry.description);
            fields.date = entry.date;
            doc.Diary().Insert(std::make_unique<CDiaryEvent>(fields, nullptr));
        }
        doc.ThemeNames() = ownThemes;
        doc.SaveAs(FileIn(folder, name));
        doc.Close();
    }
    static void WriteBytes(const QString& folder, const QString& name, const QByteArray& bytes) {
        QFile file(FileIn(folder, name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    static QString FileIn(const QString& folder, const QString& name) {
        return folder + QLatin1Char('/') + name + QStringLiteral(".zmt");
    }

private:
    QTemporaryDir dir_;
};

// The descriptions of the store's theme entries (transient) or of the user's own events, in store order.
inline QStringList Descriptions(const DiaryStore& store, bool transient) {
    QStringList out;
    for (int i = 0; i < store.size(); ++i)
        if (store.EventAt(i)->IsTransient() == transient)
            out << store.EventAt(i)->Description();
    return out;
}

} // namespace themetest
