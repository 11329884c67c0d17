/*
 * Checks a single diary event from its fields to its stored record and back. One group builds
 * events from dates and times, compares the start, end and flags, and then checks the texts made
 * for a day's line, the clipboard and a time range. Another covers copying, comparing, ordering
 * and moving. The record tests write an event to bytes and read it back, or read bytes put
 * together by hand to pin down how odd lengths, swapped times and wrong classes are treated. Many
 * expected values are written as one Friday's midnight plus hours.
 */
#include "data/diary_event.h"
#include "data/repeating_event.h"
#include "record_test_support.h"

#include <gtest/gtest.h>

using namespace testing_records;

namespace {

constexpr TimeSpan H(int hours, int minutes = 0) {
    return MakeSpan(0, hours, minutes);
}

const TimeValue kFri = At(27, 9, 1996); // Friday 27 September 1996
const TimeValue kSun = At(29, 9, 1996);

DiaryEventFields Fields(TimeValue date, TimeValue endDate, TimeSpan st, TimeSpan et,
                        QString text = "Dentist") {
    DiaryEventFields f;
    f.description = std::move(text);
    f.date = date;
    f.endDate = endDate;
    f.startTime = st;
    f.endTime = et;
    return f;
}

// The fields handed back can differ from the ones given, so each row holds both. In the table
// below endGiven is true exactly where the returned fields carry an end date.
struct BuildCase {
    const char* name;
    DiaryEventFields fields;
    TimeValue start, end;
    bool timed, endGiven;
    DiaryEventFields back; // fields turned back from the event
};

TEST(DiaryEventFieldsTest, BuildsTimesAndTurnsThemBack) {
    // An end date without an end time lasts through that day, so the stored end is the following
    // midnight: 27 to 29 September untimed ends at kSun + kSecondsPerDay and still turns back into
    // kSun. An end time alone starts the event at midnight and comes back with the start's date as
    // its end date. With no end at all, the end equals the start.
    const BuildCase cases[] = {
        {"nine to ten", Fields(kFri, kNoDate, H(9), H(10)), kFri + H(9), kFri + H(10), true, false,
         Fields(kFri, kNoDate, H(9), H(10))},
        {"three untimed days", Fields(kFri, kSun, kNoTime, kNoTime), kFri, kSun + kSecondsPerDay, false, true,
         Fields(kFri, kSun, kNoTime, kNoTime)},
        {"end time only", Fields(kFri, kNoDate, kNoTime, H(17)), kFri, kFri + H(17), true, true,
         Fields(kFri, kFri, kNoTime, H(17))},
        {"start time only", Fields(kFri, kNoDate, H(9), kNoTime), kFri + H(9), kFri + H(9), true, false,
         Fields(kFri, kNoDate, H(9), kNoTime)},
        {"untimed day", Fields(kFri, kNoDate, kNoTime, kNoTime), kFri, kFri, false, false,
         Fields(kFri, kNoDate, kNoTime, kNoTime)},
        {"timed over days", Fields(kFri, kSun, H(9), H(17)), kFri + H(9), kSun + H(17), true, true,
         Fields(kFri, kSun, H(9), H(17))},
        {"start time and end date", Fields(kFri, kSun, H(9), kNoTime), kFri + H(9), kSun + kSecondsPerDay,
         true, true, Fields(kFri, kSun, H(9), kNoTime)},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CDiaryEvent event(c.fields, nullptr);
        EXPECT_EQ(event.Start(), c.start);
        EXPECT_EQ(event.End(), c.end);
        EXPECT_EQ(event.IsTimed(), c.timed);
        EXPECT_EQ(event.HasOwnEnd(), c.endGiven);
        EXPECT_EQ(event.Fields(), c.back);
    }
}

TEST(DiaryEventFieldsTest, NewEventIsEmpty) {
    const CDiaryEvent event;
    EXPECT_TRUE(event.Description().isEmpty());
    EXPECT_EQ(event.Start(), kNoDate);
    EXPECT_EQ(event.End(), kNoDate);
    EXPECT_FALSE(event.IsTimed() || event.HasOwnEnd() || event.IsTransient());
    EXPECT_EQ(event.Reminder(), nullptr);
}

struct DayLineCase {
    const char* name;
    DiaryEventFields fields;
    bool transient;
    TimeValue day;
    const char* text;
    bool endsInTab;
    // Minutes after midnight of the first time the line shows: 9:00 gives 540, and the last day of
    // a trip ending at 17:00 gives 1020. It is 0 where the line shows no time.
    int minutes;
};

TEST(DiaryEventTextTest, DayLines) {
    EnglishNames english;
    const TimeValue sat = At(28, 9, 1996);
    // The AM or PM mark is left off the start when both times share it, and kept on both when they
    // do not. The same Trip event is asked about on its three days in turn: the first shows its
    // start, the middle one no time, the last its end.
    const DayLineCase cases[] = {
        {"both times, marker on the end only", Fields(kFri, kNoDate, H(9), H(10)), false, kFri,
         "9:00-10:00 AM  Dentist", false, 540},
        {"morning into afternoon", Fields(kFri, kNoDate, H(11), H(13), "Lunch"), false, kFri,
         "11:00 AM-1:00 PM  Lunch", false, 660},
        {"start only ends in a tab", Fields(kFri, kNoDate, H(9), kNoTime), false, kFri, "9:00 AM\tDentist",
         true, 540},
        {"transient start only", Fields(kFri, kNoDate, H(9), kNoTime), true, kFri, "9:00 AMDentist", false,
         540},
        {"end only", Fields(kFri, kNoDate, kNoTime, H(17), "Leave"), false, kFri, "...5:00 PM  Leave", false,
         1020},
        {"first of three days", Fields(kFri, kSun, H(9), H(17), "Trip"), false, kFri, "9:00 AM... Trip",
         false, 540},
        {"middle day", Fields(kFri, kSun, H(9), H(17), "Trip"), false, sat, "Trip", false, 0},
        {"last day", Fields(kFri, kSun, H(9), H(17), "Trip"), false, kSun, "...5:00 PM  Trip", false, 1020},
        {"untimed", Fields(kFri, kNoDate, kNoTime, kNoTime, "Birthday"), false, kFri, "Birthday", false, 0},
    };
    for (const DayLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        CDiaryEvent event(c.fields, nullptr);
        event.SetTransient(c.transient);
        const DayLineText line = event.GetDayText(c.day);
        EXPECT_EQ(line.minutes, c.minutes);
        EXPECT_EQ(line.text, QString::fromUtf8(c.text));
        EXPECT_EQ(line.endsInTab, c.endsInTab);
    }
}

TEST(DiaryEventTextTest, ClipboardAndTimeRangeTexts) {
    EnglishNames english;
    // The two texts follow different rules. The clipboard keeps both AM and PM marks and gives the
    // end date just when it differs from the start's; the range drops a shared mark and is empty
    // without a start time. Line breaks in the description come out as CR LF whichever form they
    // had, as the last row shows with one of each kind.
    struct Case {
        DiaryEventFields fields;
        const char* clipboard;
        const char* range;
    } const cases[] = {
        {Fields(kFri, kNoDate, H(9), H(10)), "Friday 27 September 1996, 9:00 AM - 10:00 AM\r\nDentist",
         "9:00 - 10:00 AM"},
        {Fields(kFri, kSun, kNoTime, kNoTime, "Holiday"),
         "Friday 27 September 1996 - Sunday 29 September 1996\r\nHoliday", ""},
        {Fields(kFri, kNoDate, kNoTime, H(17), "Leave"), "Friday 27 September 1996 ...5:00 PM\r\nLeave", ""},
        {Fields(kFri, kSun, H(9), H(17), "Trip"),
         "Friday 27 September 1996, 9:00 AM - Sunday 29 September 1996, 5:00 PM\r\nTrip",
         "9:00 AM...5:00 PM"},
        {Fields(kFri, kNoDate, H(9), kNoTime, "Line one\r\nline two\nthree"),
         "Friday 27 September 1996, 9:00 AM\r\nLine one\r\nline two\r\nthree", "9:00 AM"},
    };
    for (const Case& c : cases) {
        const CDiaryEvent event(c.fields, nullptr);
        EXPECT_EQ(event.CopyAsText(), QString::fromUtf8(c.clipboard));
        EXPECT_EQ(TimeRangeText(event.Fields()), QString::fromUtf8(c.range));
    }
}

TEST(DiaryEventTest, CloneOwnsAnEqualReminder) {
    auto reminder =
        std::make_unique<CReminder>(Interval::FromUnit(kUnitMinute, 15), "Chime", kFri + H(8, 45));
    const CDiaryEvent event(Fields(kFri, kNoDate, H(9), H(10)), std::move(reminder));
    // The constructor points the reminder back at the event that now owns it. A clone needs a
    // reminder of its own, linked to the clone; sharing one would leave two owners for one object.
    ASSERT_EQ(event.Reminder()->Event(), &event);
    const auto clone = event.Clone();
    const auto* copy = dynamic_cast<const CDiaryEvent*>(clone.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->Reminder(), nullptr);
    EXPECT_NE(copy->Reminder(), event.Reminder());
    EXPECT_EQ(copy->Reminder()->Event(), copy);
    EXPECT_TRUE(copy->Reminder()->IsSameAs(*event.Reminder()));
    EXPECT_TRUE(copy->IsSameAs(event));
}

TEST(DiaryEventTest, SameAsComparesEveryStoredPart) {
    const DiaryEventFields base = Fields(kFri, kNoDate, H(9), H(10));
    const CDiaryEvent event(base, nullptr);
    EXPECT_TRUE(event.IsSameAs(CDiaryEvent(base, nullptr)));

    DiaryEventFields other = base;
    other.description = "dentist";
    EXPECT_FALSE(event.IsSameAs(CDiaryEvent(other, nullptr))); // case counts
    other = base;
    other.endTime = H(11);
    EXPECT_FALSE(event.IsSameAs(CDiaryEvent(other, nullptr)));
    EXPECT_FALSE(event.IsSameAs(CDiaryEvent(base, std::make_unique<CReminder>())));
    // The series is built from the same fields as the event, so equal fields are not enough: a
    // plain event never equals a repeating one here.
    const CRepeatingEvent series(base, Interval::FromUnit(kUnitWeek, 1), kNoDate, nullptr);
    EXPECT_FALSE(event.IsSameAs(series));
}

// An untimed day has no length, yet it counts for the range that begins at its midnight. An event
// with a length that ends just as the range begins does not count.
TEST(DiaryEventTest, OccursBetweenAndOrder) {
    const CDiaryEvent day(Fields(kFri, kNoDate, kNoTime, kNoTime), nullptr); // starts and ends at midnight
    EXPECT_TRUE(day.OccursBetween(kFri, kFri + kSecondsPerDay));
    EXPECT_FALSE(day.OccursBetween(kFri + kSecondsPerDay, kSun));
    const CDiaryEvent timed(Fields(kFri, kNoDate, H(9), H(10)), nullptr);
    EXPECT_TRUE(timed.OccursBetween(kFri, kFri + kSecondsPerDay));
    EXPECT_FALSE(timed.OccursBetween(kFri + H(10), kFri + H(11))); // ends as the range begins
    EXPECT_EQ(timed.CompareEnd(day), 1);
    EXPECT_EQ(day.CompareEnd(timed), -1);
    EXPECT_EQ(day.CompareEnd(day), 0);
    EXPECT_TRUE(day.EndsBefore(kFri + 1));
}

TEST(DiaryEventTest, MoveToDateKeepsTimeOfDay) {
    CDiaryEvent event(Fields(kFri, kNoDate, H(9), H(10)), nullptr);
    // The target carries a time of 15:00, but just its date is used: the event keeps its 9:00
    // start and its length of one hour.
    event.MoveToDate(kSun + H(15));
    EXPECT_EQ(event.Start(), kSun + H(9));
    EXPECT_EQ(event.End(), kSun + H(10));
}

TEST(DiaryEventRecordTest, WorkedExampleRecord) {
    const CDiaryEvent event(Fields(kFri, kNoDate, H(9), H(10)), nullptr);
    // A round trip alone would not notice a change made alike to the writer and the reader, so the
    // exact bytes are compared first. They are turned into hex text, which keeps a mismatch
    // readable in the test's output.
    EXPECT_EQ(ToHex(Written(event)), ToHex(Hex("FF FF 00 00 0B 00 43 44 69 61 72 79 45 76 65 6E 74"
                                               "00 07 44 65 6E 74 69 73 74 09 01 7C 00 68 0C B8 00 68 0C")));
    const auto back = ReadBack<CDiaryEvent>(Written(event));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsSameAs(event));
    EXPECT_TRUE(back->IsTimed());
}

TEST(DiaryEventRecordTest, ReadingRules) {
    const char* head = "FF FF 00 00 0B 00 43 44 69 61 72 79 45 76 65 6E 74 00 07 44 65 6E 74 69 73 74";
    // A later format's fixed part of 12 bytes: the three unknown bytes are skipped.
    {
        // The archive is opened here and not through ReadBack because the check has to go on
        // reading after the event. If the extra bytes were not skipped by the stated length, they
        // would be taken for the next reference.
        CArchive ar = CArchive::ForLoading(Hex(head) + Hex("0C 01 7C 00 68 0C B8 00 68 0C AA BB CC 00 00"));
        RegisterPlannerClasses(ar);
        const auto event = ar.ReadObjectOf<CDiaryEvent>();
        EXPECT_EQ(event->Start(), kFri + H(9));
        EXPECT_EQ(event->End(), kFri + H(10));
        EXPECT_EQ(ar.ReadObject(), nullptr); // the next reference is read where it belongs
        EXPECT_EQ(ar.Remaining(), 0);
    }
    // A fixed part shorter than known: nothing read, all of it skipped.
    {
        const auto event = ReadBack<CDiaryEvent>(Hex(head) + Hex("03 01 7C 00"));
        EXPECT_EQ(event->Start(), kNoDate);
        EXPECT_FALSE(event->IsTimed());
    }
    // An end before the start reads back as the start.
    {
        // The two times of the worked example are swapped here, giving a start of 10:00 and an end
        // of 9:00.
        const auto event = ReadBack<CDiaryEvent>(Hex(head) + Hex("09 01 B8 00 68 0C 7C 00 68 0C"));
        EXPECT_EQ(event->Start(), kFri + H(10));
        EXPECT_EQ(event->End(), kFri + H(10));
    }
}

TEST(DiaryEventRecordTest, SecondsAreLostOnWriting) {
    // The start is 59 seconds after the zero point of the time count. The record keeps whole
    // minutes, so the 59 seconds drop out and the value read back is 0.
    DiaryEventFields fields = Fields(At(1, 1, 1970), kNoDate, 59, kNoTime);
    const CDiaryEvent event(fields, nullptr);
    // With no end time the end equals the start, so the same four bytes are looked for twice in a
    // row, lowest byte first.
    const QByteArray bytes = Written(event);
    // 1970-01-01 00:00:59 is stored as 194078880 minutes (0x0B9168A0).
    EXPECT_TRUE(bytes.contains(Hex("A0 68 91 0B A0 68 91 0B")));
    EXPECT_EQ(ReadBack<CDiaryEvent>(bytes)->Start(), 0);
}

TEST(DiaryEventRecordTest, RoundTripWithReminderAndWideText) {
    auto reminder = std::make_unique<CReminder>(Interval::FromUnit(kUnitHour, 2), "Bells", kFri + H(7));
    DiaryEventFields fields = Fields(kFri, kSun, H(9), H(17), QString::fromUtf8("Kraków – 東京 trip"));
    const CDiaryEvent event(fields, std::move(reminder));
    const auto back = ReadBack<CDiaryEvent>(Written(event));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsSameAs(event));
    EXPECT_EQ(back->Description(), fields.description);
    ASSERT_NE(back->Reminder(), nullptr);
    EXPECT_EQ(back->Reminder()->Event(), back.get());
    EXPECT_EQ(back->Reminder()->Sound(), "Bells");
    EXPECT_EQ(back->Fields(), event.Fields());
}

TEST(DiaryEventRecordTest, NonReminderWhereReminderBelongsIsRejected) {
    // Flags say "has reminder", but the reference names a CDiaryEvent.
    const QByteArray bytes = Hex("FF FF 00 00 0B 00 43 44 69 61 72 79 45 76 65 6E 74 00 00 09 08 7C 00 68 0C"
                                 "B8 00 68 0C 01 80 00 00 09 00 7C 00 68 0C B8 00 68 0C");
    try {
        ReadBack<CDiaryEvent>(bytes);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.GetCause(), FileError::Cause::BadClass);
    }
}

} // namespace
