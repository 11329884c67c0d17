// One occurrence of a repeating event deleted, cut or edited on its own, with it the ones that follow, or
// the whole series, as the user answers.
#include "diary_fixture.h"

#include "data/archive.h"
#include "data/archive_classes.h"
#include "resources/strings.h"

#include <utility>
#include <vector>

using namespace diarytest;

namespace {

// The Mondays of the weekly meeting, 4 January to 1 February 2027.
const std::vector<TimeValue> kMondays = {Day(4, 1, 2027), Day(11, 1, 2027), Day(18, 1, 2027),
                                         Day(25, 1, 2027), Day(1, 2, 2027)};

// A case begins with SelectThirdMeeting, which puts the series into an emptied diary and selects
// one occurrence in a new pair. The test then answers the question and acts, and MondayTexts reads
// back what the diary holds.
class DiaryOccurrenceTest : public DiaryTest {
protected:
    void AddSeries() {
        DiaryEventFields fields;
        fields.description = QStringLiteral("Meeting");
        fields.date = kMondays.front();
        fields.startTime = MakeSpan(0, 10, 0);
        fields.endTime = MakeSpan(0, 11, 0);
        // The diary owns the record. series_ is a plain pointer to it and must not be used once
        // the record has been deleted or replaced.
        series_ = static_cast<CDiaryEvent*>(doc_.Diary().Insert(std::make_unique<CRepeatingEvent>(
            fields, Interval::FromUnit(kUnitWeek, 1), kMondays.back(), nullptr)));
    }
    // The pair on the week of 18 January with that day's meeting selected, on the meeting alone.
    void SelectThirdMeeting() {
        // The old pair goes before the diary is cleared, since its selection can point at an
        // event. From there until AddSeries, series_ points at nothing that can be used.
        pair_.reset();
        doc_.Diary().Clear();
        AddSeries();
        Make(Day(18, 1, 2027), 3);
        pair_->Select(DiarySelection(series_, Day(18, 1, 2027)));
    }
    // What each Monday holds, from the document's records.
    QStringList MondayTexts() const {
        QStringList texts;
        for (TimeValue day : kMondays) {
            // Texts of one day are joined with a plus, so a Monday with both the old and the new
            // event would read "Meeting+Review", and a free one is empty. A repeating event
            // answers for every Monday it falls on.
            QStringList held;
            for (const auto& item : doc_.Diary())
                if (auto* event = static_cast<CDiaryEvent*>(item.get());
                    event->OccursBetween(day, PlusDays(day, 1)))
                    held << event->Description();
            texts << held.join(u'+');
        }
        return texts;
    }

    CDiaryEvent* series_ = nullptr;
};

TEST_F(DiaryOccurrenceTest, DeletingAnOccurrenceAsksHowMuchOfTheSeriesGoes) {
    struct Case {
        OccurrenceScope answer;
        QStringList mondays;
    } const cases[] = {
        {OccurrenceScope::This, {"Meeting", "Meeting", "", "Meeting", "Meeting"}},
        {OccurrenceScope::ThisAndFollowing, {"Meeting", "Meeting", "", "", ""}},
        {OccurrenceScope::Series, {"", "", "", "", ""}},
        {OccurrenceScope::Cancel, {"Meeting", "Meeting", "Meeting", "Meeting", "Meeting"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        SelectThirdMeeting();
        recorder_.requests.clear();
        // The answer has to be waiting before ConfirmDeletion puts the question. The requests are
        // cleared first, so that Texts holds this case's question alone.
        recorder_.Answer(ScopeButton(c.answer));
        // This is an if and not an ASSERT because the Cancel row has to end with nothing deleted.
        if (pair_->ConfirmDeletion(nullptr, false))
            pair_->DeleteSelection();
        ASSERT_EQ(recorder_.Texts(), QStringList{LoadString(StringId::DeleteOccurrenceQuestion)});
        EXPECT_EQ(MondayTexts(), c.mondays);
        // The pages stay on the day, which keeps the selection without an event.
        EXPECT_EQ(pair_->FirstDate(), Day(18, 1, 2027));
        EXPECT_EQ(pair_->CurrentSelection().Date(), Day(18, 1, 2027));
        if (c.answer != OccurrenceScope::Cancel) {
            EXPECT_EQ(pair_->CurrentSelection().Event(), nullptr);
            EXPECT_TRUE(LinesOf(Day(18, 1, 2027)).isEmpty());
        }
    }
}

TEST_F(DiaryOccurrenceTest, AnEventThatDoesNotRepeatIsDeletedOnTheUsualQuestion) {
    AddSeries();
    CDiaryEvent* single = AddEvent(QStringLiteral("Dentist"), Day(19, 1, 2027));
    Make(Day(18, 1, 2027), 3);
    // The series stands on the same page, but the selected event decides which question is put.
    // The one record left at the end is the series.
    pair_->Select(DiarySelection(single, Day(19, 1, 2027)));
    ASSERT_TRUE(pair_->ConfirmDeletion(nullptr, false));
    pair_->DeleteSelection();
    EXPECT_EQ(recorder_.Texts(), QStringList{LoadString(141)});
    EXPECT_EQ(doc_.Diary().IndexOf(single), -1);
    EXPECT_EQ(doc_.Diary().size(), 1);
}

TEST_F(DiaryOccurrenceTest, CuttingAnOccurrencePutsJustThatOnTheClipboard) {
    SelectThirdMeeting();
    // One answer serves the whole cut: ConfirmDeletion asks, then WriteSelection and CutSelection
    // both keep to what was answered. Writing comes first, while the selection still has its
    // event.
    recorder_.Answer(ScopeButton(OccurrenceScope::This));
    ASSERT_TRUE(pair_->ConfirmDeletion(nullptr, true));
    EXPECT_EQ(recorder_.Texts(), QStringList{LoadString(StringId::CutOccurrenceQuestion)});
    CArchive written = CArchive::ForStoring();
    pair_->WriteSelection(written);
    CArchive read = CArchive::ForLoading(written.TakeBytes());
    // The reader has to know the planner's classes before it can make an object from the bytes.
    RegisterPlannerClasses(read);
    const std::unique_ptr<CDiaryEvent> copied = read.ReadObjectOf<CDiaryEvent>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->IsRepeating());
    // The copy carries the occurrence's own date, not 4 January, on which the series starts.
    EXPECT_EQ(copied->Start(), MakeTime(18, 1, 2027, 10, 0));
    EXPECT_EQ(copied->End(), MakeTime(18, 1, 2027, 11, 0));
    pair_->CutSelection();
    EXPECT_EQ(MondayTexts(), (QStringList{"Meeting", "Meeting", "", "Meeting", "Meeting"}));
}

TEST_F(DiaryOccurrenceTest, EditingAnOccurrenceOpensTheSheetOnWhatTheAnswerReaches) {
    // For the whole series the sheet starts on 4 January, although the 18th is selected, because
    // the series itself is edited. The other two answers start on the 18th: with a single event,
    // or with a series that takes over from that Monday and leaves the first two meetings alone.
    struct Case {
        OccurrenceScope answer;
        bool sheetRepeats; // what the sheet is opened on
        TimeValue sheetStart;
        QStringList mondays;
    } const cases[] = {
        {OccurrenceScope::This,
         false,
         MakeTime(18, 1, 2027, 10, 0),
         {"Meeting", "Meeting", "Review", "Meeting", "Meeting"}},
        {OccurrenceScope::ThisAndFollowing,
         true,
         MakeTime(18, 1, 2027, 10, 0),
         {"Meeting", "Meeting", "Review", "Review", "Review"}},
        {OccurrenceScope::Series,
         true,
         MakeTime(4, 1, 2027, 10, 0),
         {"Review", "Review", "Review", "Review", "Review"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        std::vector<std::pair<bool, TimeValue>> opened; // repeats, start
        // This takes the place of the sheet: it notes what it was opened on, renames a clone and
        // hands that over through apply. It refers to this pass's list, so it is set anew for each
        // case.
        sheets_.event = [&](const ItemSheetRequest& request) {
            const auto* event = request.Edited<CDiaryEvent>();
            opened.emplace_back(event->IsRepeating(), event->Start());
            std::unique_ptr<CItem> edited = event->Clone();
            static_cast<CDiaryEvent&>(*edited).SetDescription(QStringLiteral("Review"));
            request.apply(std::move(edited), InsertMode::Replace);
        };
        SelectThirdMeeting();
        recorder_.requests.clear();
        recorder_.Answer(ScopeButton(c.answer));
        pair_->EditItem(pair_->Selection(), ItemEdit::Existing);
        EXPECT_EQ(recorder_.Texts(), QStringList{LoadString(StringId::ChangeOccurrenceQuestion)});
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], std::pair(c.sheetRepeats, c.sheetStart));
        EXPECT_EQ(MondayTexts(), c.mondays);
        // The edit may have replaced the record behind series_, so the event is taken from the
        // selection, which has to have moved to the one now on the day.
        ASSERT_NE(pair_->CurrentSelection().Event(), nullptr);
        EXPECT_EQ(pair_->CurrentSelection().Event()->Description(), QStringLiteral("Review"));
        EXPECT_EQ(LinesOf(Day(18, 1, 2027)), QStringList{QStringLiteral("Review")});
    }
}

} // namespace
