#pragma once
// What reading one outside calendar or contact file gives: the records for the document's stores, counts
// of what was carried and of what could not be, and the summary told to the user at the end. A file that
// cannot be read throws ImportDamage and gives nothing; of a calendar, an entry that cannot be read is
// left out and counted.
#include "data/archive_error.h"
#include "data/item.h"

#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CTessarineDoc;

struct ImportResult {
    std::vector<std::unique_ptr<CItem>> diary;     // diary events and repeating events
    std::vector<std::unique_ptr<CItem>> tasks;     // tasks
    std::vector<std::unique_ptr<CItem>> addresses; // addresses
    // How many of each the file gave that the document has taken (the vectors are then empty).
    struct {
        int diary = 0, tasks = 0, addresses = 0;
    } taken;

    QString layout; // an address text file's: the program whose columns it has

    // Carried.
    int events = 0;         // stored diary records made from calendar events
    int repeating = 0;      // of those, repeating events
    int expandedSeries = 0; // series the repeat model cannot hold
    int expandedEvents = 0; // the single events they became
    int reminders = 0;
    int spilled = 0;   // numbers and postal addresses beyond an address's own fields, put in its notes
    int updated = 0;   // records the planner held already, changed by the file
    int unchanged = 0; // records the planner held already as the file has them
    // Not carried.
    int outsideCalendar = 0; // events before 1980 or after 2030
    int alarms = 0;          // alarms an event cannot hold
    int photos = 0;
    int taskTimes = 0;             // times of day of due dates (tasks keep the day)
    int unknownZones = 0;          // times in a zone the system does not know, read as wall-clock times
    int damaged = 0;               // entries and lines too damaged to read, left out
    int cutRules = 0;              // repeat rules followed only part of their way
    QMap<QString, int> properties; // properties with nowhere to go, by name
    QMap<QString, int> components; // whole entries with nowhere to go (journals, free/busy), by name

    // Counts a property with nowhere to go under its name; past a few dozen names, under one for the rest.
    void CountProperty(const QString& name);

    // The lines the user reads after the import of `path`.
    QString Summary(const QString& path) const;
};

// A file that is damaged or holds more than the planner can take; `reason` says which, in a sentence.
class ImportDamage : public FileError {
public:
    ImportDamage(QString reason, QString path = {});
    const QString& Reason() const { return reason_; }
    // "<path> cannot be imported: <reason> Nothing was imported."
    QString Message() const;

private:
    QString reason_;
};

// What `read` (a reader of one file, as above) gives, or none when the file is damaged.
template <class Read> std::optional<ImportResult> ReadUndamaged(Read&& read) {
    try {
        return std::forward<Read>(read)();
    } catch (const ImportDamage&) {
        return std::nullopt;
    }
}
