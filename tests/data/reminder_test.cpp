/*
 * Pins how a reminder's due time is derived, moved on and snoozed, how a reminder is stored and
 * sounded, and how a queue orders reminders. DueFor turns an event's start and an advance into a
 * due time; the series tests then call AdvanceToNextOccurrence or SnoozeUntil and read Due again.
 * kNoDate stands for a reminder with nothing left to announce: it is not due and the queue doesn't
 * take it. Events own their reminders while queues only point to them, so the owner has to live as
 * long as the pointer is used. The sound test replaces the process-wide player and a setting, and
 * clears both when it ends.
 */
#include "data/reminder.h"
#include "data/reminder_queue.h"
#include "data/repeating_event.h"
#include "platform/sound.h"
#include "record_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

#include "platform/setting_entries.h"

using namespace testing_records;

namespace {

// The date and the time of day are separate fields, so the argument should be a plain date; the
// event then runs from 9:00 to 10:00.
DiaryEventFields At9(TimeValue date) {
    DiaryEventFields f;
    f.description = "Meeting";
    f.date = date;
    f.startTime = MakeSpan(0, 9, 0);
    f.endTime = MakeSpan(0, 10, 0);
    return f;
}

// The due time comes from the event's full start, date and time together. The returned pointer
// belongs to the event and is valid only as long as the event keeps that reminder.
CReminder* AddReminder(CDiaryEvent& event, Interval interval) {
    event.SetReminder(std::make_unique<CReminder>(interval, "", CReminder::DueFor(event.Start(), interval)));
    return event.Reminder();
}

TEST(ReminderTest, MonthBeforeCutsTheDay) {
    DiaryEventFields f;
    f.date = At(31, 3, 1996);
    // One month before 31 March would be 31 February, so the day is cut to the last one of the
    // month: 29 in the leap year 1996, 28 in 1997.
    EXPECT_EQ(CReminder::DueFor(f.date, Interval::FromUnit(kUnitMonth, 1)), At(29, 2, 1996));
    EXPECT_EQ(CReminder::DueFor(At(31, 3, 1997), Interval::FromUnit(kUnitMonth, 1)), At(28, 2, 1997));
}

TEST(ReminderTest, NextOnAWeeklyEventMovesToTheFollowingWeek) {
    // kNoDate as the last date makes a series without an end, so there is a following week to move
    // to.
    CRepeatingEvent weekly(At9(At(7, 10, 1996)), Interval::FromUnit(kUnitWeek, 1), kNoDate, nullptr);
    CReminder* reminder = AddReminder(weekly, Interval::FromUnit(kUnitMinute, 15));
    EXPECT_EQ(reminder->Due(), At(7, 10, 1996, 8, 45));
    EXPECT_TRUE(reminder->AdvanceToNextOccurrence());
    EXPECT_EQ(reminder->Due(), At(14, 10, 1996, 8, 45));
}

TEST(ReminderTest, NextOnASingleEventFinishes) {
    CDiaryEvent single(At9(At(7, 10, 1996)), nullptr);
    CReminder* reminder = AddReminder(single, Interval::FromUnit(kUnitMinute, 15));
    // An event that happens once has no next occurrence, so the call returns false and clears the
    // due time.
    EXPECT_FALSE(reminder->AdvanceToNextOccurrence());
    EXPECT_EQ(reminder->Due(), kNoDate);
    // Even the last moment before kEndOfTime doesn't make a finished reminder due.
    EXPECT_FALSE(reminder->IsDue(kEndOfTime - 1));
}

TEST(ReminderTest, NextOnAMonthlyReminderAlwaysMovesForward) {
    // A month-based reminder loses the time of day; "Next" must not land on the occurrence just served.
    CRepeatingEvent monthly(At9(At(15, 1, 1997)), Interval::FromUnit(kUnitMonth, 1), kNoDate, nullptr);
    CReminder* reminder = AddReminder(monthly, Interval::FromUnit(kUnitMonth, 1));
    EXPECT_EQ(reminder->Due(), At(15, 12, 1996));
    EXPECT_TRUE(reminder->AdvanceToNextOccurrence());
    // The first alert, 15 December at midnight, plus a month is 15 January at midnight, still
    // before that day's 9:00 occurrence. Looking for the next occurrence from there would find the
    // one just served and leave the alert on 15 December.
    EXPECT_EQ(reminder->Due(), At(15, 1, 1997));
    EXPECT_TRUE(reminder->AdvanceToNextOccurrence());
    EXPECT_EQ(reminder->Due(), At(15, 2, 1997));
}

TEST(ReminderTest, NextPastTheLastOccurrenceFinishes) {
    // The last date is included, so the series has two occurrences, on the 7th and the 8th. The
    // first Next reaches the 8th and the second finds nothing.
    CRepeatingEvent series(At9(At(7, 10, 1996)), Interval::FromUnit(kUnitDay, 1), At(8, 10, 1996), nullptr);
    CReminder* reminder = AddReminder(series, Interval::FromUnit(kUnitMinute, 10));
    EXPECT_TRUE(reminder->AdvanceToNextOccurrence());
    EXPECT_EQ(reminder->Due(), At(8, 10, 1996, 8, 50));
    EXPECT_FALSE(reminder->AdvanceToNextOccurrence());
    EXPECT_EQ(reminder->Due(), kNoDate);
}

// A series of `repeat` from `start` with a reminder `advance` ahead, due at `due`.
struct SeriesReminder {
    // Must be declared before the pointer: members are built in this order, and the reminder is
    // attached to the finished series.
    CRepeatingEvent series;
    CReminder* reminder;
    SeriesReminder(TimeValue start, Interval repeat, Interval advance, TimeValue due)
        : series(TimedFrom(start), repeat, kNoDate, nullptr), reminder(AddReminder(series, advance)) {
        // Replaces the due time AddReminder worked out with the one the case names, so a test can
        // start from a chosen state.
        reminder->SetDue(due);
    }
    // Static, because it is called while the members are still being built. It splits one moment
    // into the date and time fields an event keeps apart.
    static DiaryEventFields TimedFrom(TimeValue start) {
        DiaryEventFields f;
        f.description = "Meeting";
        f.date = DateOf(start);
        f.startTime = TimeOfDay(start);
        return f;
    }
};

TEST(ReminderTest, AlertsOfDaysAndLongerComeAtMidnight) {
    // The unit decides, not the length. One day before the 8th at 10:00 is midnight on the 7th,
    // while 1440 counted as minutes keeps the hour and gives the 7th at 10:00. Zero days still
    // moves the alert, from 10:00 back to midnight of the same day.
    struct Case {
        const char* name;
        Interval advance;
        TimeValue due;
    } const cases[] = {
        {"30 minutes", Interval::FromUnit(kUnitMinute, 30), At(8, 10, 1996, 9, 30)},
        {"2 hours", Interval::FromUnit(kUnitHour, 2), At(8, 10, 1996, 8)},
        {"1 day", Interval::FromUnit(kUnitDay, 1), At(7, 10, 1996)},
        {"0 days", Interval::FromUnit(kUnitDay, 0), At(8, 10, 1996)},
        {"1 week", Interval::FromUnit(kUnitWeek, 1), At(1, 10, 1996)},
        {"1 month", Interval::FromUnit(kUnitMonth, 1), At(8, 9, 1996)},
        {"1 year", Interval::FromUnit(kUnitYear, 1), At(8, 10, 1995)},
        {"1440 of an unknown unit counts minutes", Interval::FromUnit(9, 1440), At(7, 10, 1996, 10)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CReminder::DueFor(At(8, 10, 1996, 10), c.advance), c.due) << c.name;
    // Without a start there is nothing to count back from, so there is no due time either.
    EXPECT_EQ(CReminder::DueFor(kNoDate, Interval::FromUnit(kUnitDay, 1)), kNoDate);
}

TEST(ReminderTest, NextServesEachOccurrenceOnce) {
    const Interval day = Interval::FromUnit(kUnitDay, 1);
    const Interval week = Interval::FromUnit(kUnitWeek, 1);
    // In the second row the alert runs a week ahead of a daily series: the 1st announces the 8th,
    // and Next must give the 2nd for the 9th. The step follows the repeat of one day, not the
    // advance of seven.
    struct Case {
        const char* name;
        TimeValue start;
        Interval repeat, advance;
        TimeValue due;
        TimeValue afterNext[2];
    } const cases[] = {
        // The alert of Tuesday 10:00 comes at midnight on Monday; Next goes to the following Monday.
        {"weekly, 1 day",
         At(8, 10, 1996, 10),
         week,
         day,
         At(7, 10, 1996),
         {At(14, 10, 1996), At(21, 10, 1996)}},
        {"daily, 1 week",
         At(8, 10, 1996, 10),
         day,
         week,
         At(1, 10, 1996),
         {At(2, 10, 1996), At(3, 10, 1996)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeriesReminder s(c.start, c.repeat, c.advance, c.due);
        // Both steps use the same reminder, so the second starts from the due time the first one
        // left.
        for (TimeValue expected : c.afterNext) {
            EXPECT_TRUE(s.reminder->AdvanceToNextOccurrence());
            EXPECT_EQ(s.reminder->Due(), expected);
        }
    }
}

TEST(ReminderTest, SnoozeUntil) {
    const Interval daily = Interval::FromUnit(kUnitDay, 1);
    const Interval monthly = Interval::FromUnit(kUnitMonth, 1);
    const Interval quarter = Interval::FromUnit(kUnitMinute, 15);
    // The new due time is the earlier of the wished moment and the alert of the next occurrence.
    // Snoozing to the 8th at 10:00 when the next alert is at 9:45 gives 9:45, so a long snooze
    // can't swallow an occurrence.
    struct Case {
        const char* name;
        TimeValue start;
        Interval repeat, advance;
        TimeValue due, until, expected;
    } const cases[] = {
        {"before the next alert", At(7, 10, 1996, 9), daily, quarter, At(7, 10, 1996, 8, 45),
         At(7, 10, 1996, 9, 50), At(7, 10, 1996, 9, 50)},
        {"until 10:00 with the next alert at 09:45", At(7, 10, 1996, 10), daily, quarter,
         At(7, 10, 1996, 9, 45), At(8, 10, 1996, 10), At(8, 10, 1996, 9, 45)},
        {"two days", At(7, 10, 1996, 9), daily, quarter, At(7, 10, 1996, 8, 45), At(9, 10, 1996),
         At(8, 10, 1996, 8, 45)},
        // Month steps drop the time of day, yet the alert just served does not undo the snooze.
        {"month unit, an hour", At(15, 1, 1997, 9), monthly, monthly, At(15, 12, 1996), At(15, 12, 1996, 10),
         At(15, 12, 1996, 10)},
        {"month unit, past the next alert", At(15, 1, 1997, 9), monthly, monthly, At(15, 12, 1996),
         At(20, 1, 1997), At(15, 1, 1997)},
    };
    for (const Case& c : cases) {
        SeriesReminder s(c.start, c.repeat, c.advance, c.due);
        s.reminder->SnoozeUntil(c.until);
        EXPECT_EQ(s.reminder->Due(), c.expected) << c.name;
    }

    // A single event has no later alert to hold the snooze back, so the wished time is taken as it
    // is.
    CDiaryEvent single(At9(At(7, 10, 1996)), nullptr);
    CReminder* plain = AddReminder(single, Interval::FromUnit(kUnitMinute, 15));
    plain->SnoozeUntil(At(7, 10, 1996, 8, 55));
    EXPECT_EQ(plain->Due(), At(7, 10, 1996, 8, 55));
}

// Counts read from a file may be anything: the arithmetic saturates, and Next and Snooze still only
// move forward and within bounds.
TEST(ReminderTest, ExtremeAdvancesReadFromAFile) {
    // The two ends of the 32-bit range are where plain arithmetic would overflow, and a negative
    // count puts the alert after the event instead of before it.
    const int counts[] = {std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min(), -1};
    const int units[] = {0, kUnitMinute, kUnitHour, kUnitDay, kUnitWeek, kUnitMonth, kUnitYear, 9};
    for (int unit : units) {
        for (int count : counts) {
            SCOPED_TRACE(testing::Message() << "unit " << unit << " count " << count);
            // Goes through the archive so that the count and unit are shown to come back
            // unchanged, even when they make no sense as an advance.
            const auto read =
                ReadBack<CReminder>(Written(CReminder(Interval::FromUnit(unit, count), "", kNoDate)));
            EXPECT_EQ(read->GetInterval(), Interval::FromUnit(unit, count));
            const TimeValue due = CReminder::DueFor(At(8, 10, 1996, 10), read->GetInterval());
            SeriesReminder s(At(8, 10, 1996, 10), Interval::FromUnit(kUnitWeek, 1), read->GetInterval(), due);
            // Next may find nothing to move to with such an advance, and false is accepted. If it
            // returns true, the alert must be strictly later, or the same one would come up again.
            if (s.reminder->AdvanceToNextOccurrence()) {
                EXPECT_GT(s.reminder->Due(), due);
            }
            const TimeValue until = At(1, 1, 2000);
            s.reminder->SnoozeUntil(until);
            // An upper bound and not an equality, because the alert of a nearer occurrence may cut
            // the snooze short.
            EXPECT_LE(s.reminder->Due(), until);
        }
    }
}

TEST(ReminderTest, CompareAndSame) {
    const CReminder a(Interval::FromUnit(kUnitHour, 1), "Bell", 1000);
    const CReminder b(Interval::FromUnit(kUnitMinute, 60), "Bell", 1000);
    const CReminder c(Interval::FromUnit(kUnitMinute, 60), "bell", 2000);
    EXPECT_TRUE(a.IsSameAs(b)); // same amount, whatever the unit
    EXPECT_FALSE(b.IsSameAs(c));
    // The result is the sign of the order: -1 for 1000 against 2000, 1 the other way round, and 0
    // for equal due times whatever else differs.
    EXPECT_EQ(a.CompareDue(c), -1);
    EXPECT_EQ(c.CompareDue(a), 1);
    EXPECT_EQ(a.CompareDue(b), 0);
    // The due moment itself counts: at 1000 the reminder is due, at 999 not yet.
    EXPECT_TRUE(a.IsDue(1000));
    EXPECT_FALSE(a.IsDue(999));
}

TEST(ReminderTest, RecordBytes) {
    const CReminder reminder(Interval::FromUnit(kUnitMinute, 15), "Chime", 0);
    // Both sides are turned into the same spaced upper-case hexadecimal, so a failure shows which
    // bytes differ and the spacing of the literal doesn't matter.
    EXPECT_EQ(ToHex(Written(reminder)), ToHex(Hex("FF FF 00 00 09 00 43 52 65 6D 69 6E 64 65 72 00"
                                                  "01 00 00 00 0F 00 00 00 05 43 68 69 6D 65 A0 68 91 0B")));
    const auto back = ReadBack<CReminder>(Written(reminder));
    EXPECT_TRUE(back->IsSameAs(reminder));
}

// Stands in for the sound device and reports through pointers, because SetSoundPlayer takes the
// object over and the test can't ask it afterwards. The list and the counter belong to the caller
// and must exist whenever the player is used.
class FakePlayer : public SoundPlayer {
public:
    FakePlayer(bool device, QStringList* played, int* beeps)
        : device_(device), played_(played), beeps_(beeps) {}
    bool PlayWaveFile(const QString& path) override {
        played_->append(path);
        return true;
    }
    bool HasWaveOutputDevice() const override { return device_; }
    void Beep() override { ++*beeps_; }

private:
    bool device_;
    QStringList* played_;
    int* beeps_;
};

TEST(ReminderTest, PlaySound) {
    QTemporaryDir sounds;
    Settings::WriteString(Settings::kSoundsPath, sounds.path());
    // The reminder stores just "Chime"; the sound is looked up as a .wav file of that name in the
    // folder from the setting. The fake never opens it, so four bytes are enough.
    QFile wave(sounds.path() + "/Chime.wav");
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    wave.write("RIFF");
    wave.close();

    // No sound name means silence. A name that can't be played, because the file is missing or
    // there is no wave device, gives one beep instead, so the alert is still heard.
    struct Case {
        bool device;
        const char* sound;
        int played;
        int beeps;
    } const cases[] = {
        {true, "", 0, 0}, {true, "Chime", 1, 0}, {true, "Missing", 0, 1}, {false, "Chime", 0, 1}};
    for (const Case& c : cases) {
        QStringList played;
        int beeps = 0;
        SetSoundPlayer(std::make_unique<FakePlayer>(c.device, &played, &beeps));
        CReminder(Interval::FromUnit(kUnitMinute, 1), c.sound, 0).PlaySound();
        EXPECT_EQ(played.size(), c.played) << c.sound;
        EXPECT_EQ(beeps, c.beeps) << c.sound;
    }
    // The installed fake points to the list and counter of the last case, which ended with the
    // loop, so it must not stay in place for other tests.
    SetSoundPlayer(nullptr);
    Settings::Remove(Settings::kSoundsPath);
}

// Queueing a batch at once gives the order of queueing it one by one, after whatever was queued before.
TEST(ReminderQueueTest, QueueingManyAtOnceKeepsTheOrderOfQueueingOneByOne) {
    const TimeValue dues[] = {500, 100, 500, kNoDate, 300, 100, 900, 100};
    std::vector<std::unique_ptr<CReminder>> reminders;
    for (TimeValue due : dues)
        reminders.push_back(std::make_unique<CReminder>(Interval{}, QString::number(reminders.size()), due));
    // The reference order, by index: 1, 5, 7 at 100, then 4 at 300, 0 and 2 at 500, and 6 at 900.
    // Index 3 has no due time and is left out, so seven of the eight are queued.
    ReminderQueue oneByOne;
    for (const auto& r : reminders)
        oneByOne.Insert(r.get());
    // Splits the list at each possible point: at 0 all eight go in as a batch, at 8 the batch
    // holds nothing but the null pointer. Equal due times on both sides of the split must keep the
    // earlier ones first.
    for (std::size_t held = 0; held <= reminders.size(); ++held) {
        ReminderQueue queue;
        std::vector<CReminder*> batch;
        for (std::size_t i = 0; i < reminders.size(); ++i) {
            if (i < held)
                queue.Insert(reminders[i].get());
            else
                batch.push_back(reminders[i].get());
        }
        // InsertAll has to pass over a null entry; counting it would make the sizes below differ.
        batch.push_back(nullptr);
        queue.InsertAll(batch);
        ASSERT_EQ(queue.size(), oneByOne.size()) << held;
        for (int i = 0; i < queue.size(); ++i)
            EXPECT_EQ(queue.at(i), oneByOne.at(i)) << held << " at " << i;
    }
}

TEST(ReminderQueueTest, EarliestFirstEqualDueInInsertionOrder) {
    struct Entry {
        const char* name;
        TimeValue due;
    } const entries[] = {{"a", 500}, {"b", 100}, {"c", 500}, {"d", kNoDate},
                         {"e", 300}, {"f", 100}, {"g", 900}};
    // Declared before the queue and so destroyed after it; the queue holds plain pointers into
    // this list.
    std::vector<std::unique_ptr<CReminder>> reminders;
    ReminderQueue queue;
    for (const Entry& e : entries) {
        reminders.push_back(std::make_unique<CReminder>(Interval{}, e.name, e.due));
        queue.Insert(reminders.back().get());
    }
    QStringList order;
    for (int i = 0; i < queue.size(); ++i)
        order << queue.at(i)->Sound();
    EXPECT_EQ(order.join(' '), "b f e a c g"); // no due time: not queued
    // Only the head matters here: the earliest due time is 100, so at 99 nothing is due, and at
    // 100 b comes before f, which was queued later.
    EXPECT_EQ(queue.DueReminder(99), nullptr);
    EXPECT_EQ(queue.DueReminder(100), reminders[1].get());

    EXPECT_TRUE(queue.Remove(reminders[1].get()));
    // Removing a reminder that is no longer queued changes nothing and returns false.
    EXPECT_FALSE(queue.Remove(reminders[1].get()));
    EXPECT_EQ(queue.Head(), reminders[5].get());
    // Takes out f at the head and g at the end in one call; the rest close up in their old order.
    queue.RemoveAll({reminders[5].get(), reminders[6].get()});
    order.clear();
    for (int i = 0; i < queue.size(); ++i)
        order << queue.at(i)->Sound();
    EXPECT_EQ(order.join(' '), "e a c");
}

} // namespace
