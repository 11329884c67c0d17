#include "data/next_reminder.h"
#include "data/repeating_event.h"
#include "data/tessarine_doc.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

const TimeValue kMonday = MakeTime(3, 6, 1996);

// The line for the planner's earliest reminder: when it rings, then the occurrence it is for on one line.
TEST(NextReminder, NamesTheEarliestReminderAndTheOccurrenceItServes) {
    const Interval fiveMinutes = Interval::FromUnit(kUnitMinute, 5);
    const struct {
        const char* what;
        bool repeating;
        TimeValue due;
        QString description;
        QString line;
    } cases[] = {
        {"an untimed event", false, kMonday, "Birthday", "1996-06-03 00:00 Monday 3 June 1996 Birthday"},
        {"on one line", false, kMonday, "Call\r\nTom\nback",
         "1996-06-03 00:00 Monday 3 June 1996 Call Tom back"},
        // The third week's alert: the line names that week's date, not the series' first.
        {"a weekly event", true, kMonday + 14 * 86400 - 300, "Choir",
         "1996-06-16 23:55 Monday 17 June 1996 Choir"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTessarineDoc doc;
        EXPECT_EQ(NextReminderLine(doc), QString()) << "no reminder, no line";
        DiaryEventFields f;
        f.description = c.description;
        f.date = kMonday;
        auto reminder = std::make_unique<CReminder>(fiveMinutes, QString(), c.due);
        std::unique_ptr<CDiaryEvent> event;
        if (c.repeating)
            event = std::make_unique<CRepeatingEvent>(f, Interval::FromUnit(kUnitWeek, 1), kNoDate,
                                                      std::move(reminder));
        else
            event = std::make_unique<CDiaryEvent>(f, std::move(reminder));
        doc.Diary().Insert(std::move(event));
        // A later reminder is not the next.
        DiaryEventFields later = f;
        later.description = QStringLiteral("later");
        doc.Diary().Insert(std::make_unique<CDiaryEvent>(
            later, std::make_unique<CReminder>(fiveMinutes, QString(), c.due + 86400 * 30)));
        EXPECT_EQ(NextReminderLine(doc).toStdString(), c.line.toStdString());
    }
}

} // namespace
