// Storing, pasting, deleting, the property-sheet seam, reminders, repeats and the keys.
#include "diary_fixture.h"

#include "data/address.h"
#include "data/reminder.h"
#include "data/task.h"
#include "resources/commands.h"

using namespace diarytest;

TEST_F(DiaryTest, PastingATaskMakesAnEventOnTheSelectedDate) {
    Make(Day(18, 9, 1996), 3);
    // The task's fields set no date, so the day must come from this selection: the 20th, while the
    // pair was opened on the 18th.
    pair_->Select(DiarySelection(nullptr, Day(20, 9, 1996)));
    DiaryEventFields fields;
    fields.description = QStringLiteral("File the report");
    pair_->Paste(std::make_unique<CTask>(fields, false));
    // An assertion rather than an expectation, because the next lines read through the pointer for
    // index 0.
    ASSERT_EQ(doc_.Diary().size(), 1);
    auto* event = doc_.Diary().EventAt(0);
    EXPECT_EQ(event->Description(), QStringLiteral("File the report"));
    EXPECT_EQ(DateOf(event->Start()), Day(20, 9, 1996));
    EXPECT_EQ(LinesOf(Day(20, 9, 1996)), QStringList{QStringLiteral("File the report")});
    EXPECT_EQ(pair_->CurrentSelection().Event(), event);
    EXPECT_TRUE(doc_.IsModified());
}

// Paste adds: the selected event is the user's own and stays.
TEST_F(DiaryTest, PastingWhileAnEventIsSelectedAddsBesideItKeepingThePastedTime) {
    // Old has a time and Other has none, so Other is listed first although it is stored second.
    CDiaryEvent* old = AddEvent(QStringLiteral("Old"), Day(18, 9, 1996), MakeSpan(0, 9, 0));
    AddEvent(QStringLiteral("Other"), Day(18, 9, 1996));
    Make(Day(18, 9, 1996), 3);
    pair_->Select(DiarySelection(old, Day(18, 9, 1996)));
    DiaryEventFields fields;
    fields.description = QStringLiteral("New");
    // A date far from the selected day: the paste must drop it for 18 September and still keep the
    // 15:00 start.
    fields.date = Day(1, 2, 1990);
    fields.startTime = MakeSpan(0, 15, 0);
    pair_->Paste(std::make_unique<CDiaryEvent>(fields, nullptr));
    EXPECT_EQ(doc_.Diary().size(), 3);
    // The untimed event leads, then 9:00, then the pasted 15:00. A paste that replaced the
    // selected event would lose Old here.
    EXPECT_EQ(LinesOf(Day(18, 9, 1996)),
              (QStringList{QStringLiteral("Other"), QStringLiteral("Old"), QStringLiteral("New")}));
    const CDiaryEvent* pasted = pair_->CurrentSelection().Event();
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->Start(), MakeTime(18, 9, 1996, 15, 0));
    // With only a day selected the pasted event is added.
    pair_->Select(DiarySelection(nullptr, Day(19, 9, 1996)));
    // Paste takes ownership of what it is given, so it gets a clone and the event already stored
    // on the 18th stays in place. The clone lands on the 19th, which brings the count from 3 to 4.
    pair_->Paste(pasted->Clone());
    EXPECT_EQ(doc_.Diary().size(), 4);
    EXPECT_EQ(LinesOf(Day(19, 9, 1996)), QStringList{QStringLiteral("New")});
    // Pasted text is added beside the selected event too.
    pair_->Select(DiarySelection(old, Day(18, 9, 1996)));
    pair_->PasteText(QStringLiteral("Typed"));
    EXPECT_EQ(doc_.Diary().size(), 5);
    // Looks for the same object, not just the same text, so an event that was removed and stored
    // again as a copy would not pass.
    EXPECT_GE(doc_.Diary().IndexOf(old), 0);
}

// Two separate refusals are checked: one comes from what is selected, the other from the kind of
// record pasted.
TEST_F(DiaryTest, PasteIsRefusedOnAThemeEventAndForForeignRecords) {
    CDiaryEvent* theme = AddEvent(QStringLiteral("Full moon"), Day(18, 9, 1996), kNoTime, kNoTime, true);
    Make(Day(18, 9, 1996), 3);
    // The theme event is on the page but has not been selected yet, so its presence alone must not
    // block pasting.
    EXPECT_TRUE(pair_->CanPaste());
    pair_->Select(DiarySelection(theme, Day(18, 9, 1996)));
    EXPECT_FALSE(pair_->CanPaste());
    EXPECT_FALSE(pair_->CurrentSelection().CanDelete());
    // The selection does hold the theme event. Pasting and deleting are refused because of its
    // kind, not because nothing is selected.
    EXPECT_FALSE(pair_->CurrentSelection().IsEmpty());
    // Goes back to the plain day, where pasting is allowed, so that the message below can only
    // come from the address being the wrong kind of record.
    pair_->Select(DiarySelection(nullptr, Day(18, 9, 1996)));
    pair_->Paste(std::make_unique<CAddress>());
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_TRUE(
        recorder_.Texts()[0].startsWith(QStringLiteral("The Clipboard contains information from the wrong")));
    // The one event left is the theme event from the start of the test; the refused address added
    // nothing.
    EXPECT_EQ(doc_.Diary().size(), 1);
}

TEST_F(DiaryTest, PastedTextBecomesAnEventOnTheSelectedDay) {
    Make(Day(18, 9, 1996), 3);
    pair_->Select(DiarySelection(nullptr, Day(21, 9, 1996)));
    // Text of nothing but blanks must not leave an empty event in the diary.
    pair_->PasteText(QStringLiteral("   "));
    EXPECT_EQ(doc_.Diary().size(), 0);
    pair_->PasteText(QStringLiteral("Call Anna\nabout the boat"));
    ASSERT_EQ(doc_.Diary().size(), 1);
    // Both lines stay in one event, and the single line feed is stored as carriage return plus
    // line feed. A comparison with the text as pasted would fail.
    EXPECT_EQ(doc_.Diary().EventAt(0)->Description(), QStringLiteral("Call Anna\r\nabout the boat"));
    EXPECT_EQ(DateOf(doc_.Diary().EventAt(0)->Start()), Day(21, 9, 1996));
}

TEST_F(DiaryTest, InsertingAnEventOffThePagesTurnsToIt) {
    Make(Day(18, 9, 1996), 3);
    DiaryEventFields fields;
    fields.description = QStringLiteral("Wedding");
    // A Saturday about nine months past the shown week, so the pair has to turn before the event
    // can be seen.
    fields.date = Day(7, 6, 1997);
    pair_->InsertItem(std::make_unique<CDiaryEvent>(fields, nullptr), InsertMode::Add);
    // The pages show whole weeks from Monday, and the Monday before Saturday 7 June 1997 is 2
    // June.
    EXPECT_EQ(pair_->FirstDate(), Day(2, 6, 1997));
    EXPECT_EQ(LinesOf(Day(7, 6, 1997)), QStringList{QStringLiteral("Wedding")});
    EXPECT_EQ(pair_->CurrentSelection().Event()->Description(), QStringLiteral("Wedding"));
}

TEST_F(DiaryTest, DeletingRemovesTheSelectedEventAndRefills) {
    CDiaryEvent* event = AddEvent(QStringLiteral("Gone"), Day(18, 9, 1996));
    AddEvent(QStringLiteral("Stays"), Day(18, 9, 1996));
    Make(Day(18, 9, 1996), 3);
    EXPECT_EQ(pair_->GetDeleteMessageId(), 141);
    pair_->Select(DiarySelection(event, Day(18, 9, 1996)));
    pair_->DeleteSelection();
    EXPECT_EQ(doc_.Diary().size(), 1);
    EXPECT_EQ(LinesOf(Day(18, 9, 1996)), QStringList{QStringLiteral("Stays")});
    // The day stays selected without an event, so the selection does not keep a pointer to the
    // deleted one and a following insert still has a date to go on.
    EXPECT_EQ(pair_->CurrentSelection().Event(), nullptr);
    EXPECT_EQ(pair_->CurrentSelection().Date(), Day(18, 9, 1996));
}

// The sheet is replaced by a callback that calls apply at once, so each EditItem has finished its
// change to the diary when it returns. The callback chooses the mode from the request: no record
// means add, a record means replace.
TEST_F(DiaryTest, ThePropertySheetSeamInsertsAndReplaces) {
    std::vector<ItemSheetRequest> requests;
    sheets_.event = [&](const ItemSheetRequest& request) {
        requests.push_back(request);
        DiaryEventFields fields;
        // The text shows which path ran: a request that carries a diary event gives Edited, a new
        // one gives Inserted.
        fields.description =
            request.Edited<CDiaryEvent>() ? QStringLiteral("Edited") : QStringLiteral("Inserted");
        fields.date = request.date;
        request.apply(std::make_unique<CDiaryEvent>(fields, nullptr),
                      request.record ? InsertMode::Replace : InsertMode::Add);
    };
    Make(Day(18, 9, 1996), 3);
    pair_->Select(DiarySelection(nullptr, Day(17, 9, 1996)));
    pair_->EditItem(pair_->Selection(), ItemEdit::New);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].record, nullptr);
    EXPECT_EQ(requests[0].mode, SheetMode::Plain);
    EXPECT_EQ(LinesOf(Day(17, 9, 1996)), QStringList{QStringLiteral("Inserted")});
    // Nothing is selected by hand here. The edit reaches the event just added because the insert
    // left it selected.
    pair_->EditItem(pair_->Selection(), ItemEdit::Existing);
    ASSERT_EQ(requests.size(), 2u);
    // Compared with null and not read through, because apply has replaced that record in the diary
    // by now.
    EXPECT_NE(requests[1].record, nullptr);
    // Still one event: the edited version took the place of the inserted one and was not added
    // beside it.
    EXPECT_EQ(doc_.Diary().size(), 1);
    EXPECT_EQ(LinesOf(Day(17, 9, 1996)), QStringList{QStringLiteral("Edited")});
}

TEST_F(DiaryTest, AnEditedEventAndOneWhoseRepeatsAreClearedKeepTheirUid) {
    sheets_.event = [&](const ItemSheetRequest& request) {
        // These fields say nothing of a UID, so the one found after the edit must have been
        // carried over from the replaced event.
        DiaryEventFields fields;
        fields.description = QStringLiteral("Edited");
        fields.date = request.date;
        request.apply(std::make_unique<CDiaryEvent>(fields, nullptr),
                      request.record ? InsertMode::Replace : InsertMode::Add);
    };
    CDiaryEvent* repeating = AddRepeating(QStringLiteral("Swim"), Day(16, 9, 1996), Interval::FromUnit(3, 1));
    repeating->SetUid("swim@example.com");
    Make(Day(18, 9, 1996), 3);
    pair_->Select(DiarySelection(repeating, Day(16, 9, 1996)));
    // The answer has to be set before the command runs, because the command asks its question
    // while it is being handled.
    recorder_.Answer(QMessageBox::Yes);
    pair_->OnCommand(Cmd::ClearRepeating);
    ASSERT_EQ(doc_.Diary().size(), 1);
    EXPECT_EQ(doc_.Diary().EventAt(0)->Uid(), QByteArray("swim@example.com"));
    // Takes the event from the diary again instead of using the earlier pointer, since clearing
    // the repeats may have put another object in its place.
    pair_->Select(DiarySelection(doc_.Diary().EventAt(0), Day(16, 9, 1996)));
    pair_->EditItem(pair_->Selection(), ItemEdit::Existing);
    ASSERT_EQ(doc_.Diary().size(), 1);
    EXPECT_EQ(doc_.Diary().EventAt(0)->Description(), QStringLiteral("Edited"));
    EXPECT_EQ(doc_.Diary().EventAt(0)->Uid(), QByteArray("swim@example.com"));
}

TEST_F(DiaryTest, ClearingARepeatKeepsOnlyTheFirstOccurrence) {
    CDiaryEvent* repeating = AddRepeating(QStringLiteral("Swim"), Day(16, 9, 1996), Interval::FromUnit(3, 1));
    Make(Day(18, 9, 1996), 3);
    // Selects a later occurrence, two days after the series starts, to show that the event kept is
    // the first one on the 16th and not the selected one.
    pair_->Select(DiarySelection(repeating, Day(18, 9, 1996)));
    CommandState state;
    ASSERT_TRUE(pair_->OnUpdateCommand(Cmd::MakeRepeating, state));
    // An event that already repeats is not offered the command to make it repeat; the command to
    // clear the repeats is offered instead.
    EXPECT_TRUE(state.removed);
    // The same state object is passed again with removed still true from the call before, so the
    // handler has to write the flag even when the command stays.
    ASSERT_TRUE(pair_->OnUpdateCommand(Cmd::ClearRepeating, state));
    EXPECT_FALSE(state.removed);
    EXPECT_TRUE(state.enabled);
    // With No the question is asked once and the series stays as it was. The second run, with Yes,
    // then starts from the same state.
    recorder_.Answer(QMessageBox::No);
    pair_->OnCommand(Cmd::ClearRepeating);
    EXPECT_EQ(recorder_.Texts().size(), 1);
    EXPECT_TRUE(doc_.Diary().EventAt(0)->IsRepeating());
    recorder_.Answer(QMessageBox::Yes);
    pair_->OnCommand(Cmd::ClearRepeating);
    EXPECT_EQ(recorder_.Texts().last(),
              QStringLiteral("Are you sure you want to clear repeated occurrences of this item?"));
    ASSERT_EQ(doc_.Diary().size(), 1);
    EXPECT_FALSE(doc_.Diary().EventAt(0)->IsRepeating());
    EXPECT_EQ(DateOf(doc_.Diary().EventAt(0)->Start()), Day(16, 9, 1996));
    EXPECT_EQ(LinesOf(Day(16, 9, 1996)), QStringList{QStringLiteral("Swim")});
    // The 17th was an occurrence of the series, so an empty day shows that the pages were filled
    // again after the change.
    EXPECT_TRUE(LinesOf(Day(17, 9, 1996)).isEmpty());
}

TEST_F(DiaryTest, ClearingAReminderAsksAndStoresTheEventAgain) {
    DiaryEventFields fields;
    fields.description = QStringLiteral("Flight");
    fields.date = Day(18, 9, 1996);
    fields.startTime = MakeSpan(0, 7, 0);
    // The reminder is handed over to the event, which owns it from then on; the test later looks
    // for it through the stored event.
    auto reminder = std::make_unique<CReminder>();
    auto* event = static_cast<CDiaryEvent*>(
        doc_.Diary().Insert(std::make_unique<CDiaryEvent>(fields, std::move(reminder))));
    Make(Day(18, 9, 1996), 3);
    pair_->Select(DiarySelection(event, Day(18, 9, 1996)));
    CommandState state;
    pair_->OnUpdateCommand(Cmd::SetReminder, state);
    // The command to set a reminder is taken away while the event already has one.
    EXPECT_TRUE(state.removed);
    // No answer is set in this test, so the recorder's default reply has to let the command go
    // ahead.
    pair_->OnCommand(Cmd::ClearReminder);
    EXPECT_EQ(recorder_.Texts().last(),
              QStringLiteral("Are you sure you want to clear the reminder for this item?"));
    ASSERT_EQ(doc_.Diary().size(), 1);
    EXPECT_EQ(doc_.Diary().EventAt(0)->Reminder(), nullptr);
    // The selection must point at the event as it is stored now, or the two commands below would
    // work on a stale one.
    EXPECT_EQ(pair_->CurrentSelection().Event(), doc_.Diary().EventAt(0));
    // Without a reminder the command opens the sheet on its Reminder page.
    std::vector<SheetMode> modes;
    // This callback notes the mode and never calls apply. The event therefore stays without a
    // reminder and without repeats, and both commands find it in the same state.
    sheets_.event = [&](const ItemSheetRequest& request) { modes.push_back(request.mode); };
    pair_->OnCommand(Cmd::SetReminder);
    pair_->OnCommand(Cmd::MakeRepeating);
    EXPECT_EQ(modes, (std::vector<SheetMode>{SheetMode::SetReminder, SheetMode::MakeRepeating}));
}

TEST_F(DiaryTest, ArrowKeysMoveTheSelectedDayAndTurnAtThePagesEdge) {
    Make(Day(18, 9, 1996), 3); // Mon 16 .. Thu 19 left, Fri 20 .. Sun 22 right
    // Sends one key and returns the selected day afterwards. The calls build on each other, so
    // their order matters.
    auto press = [this](int key) {
        KeyEvent event;
        event.key = key;
        event.pair = pair_.get();
        pair_->OnKeyDown(event);
        return pair_->CurrentSelection().Date();
    };
    // Nothing was selected by hand: opening the pair on the 18th selected that day, and Down moves
    // on from there.
    EXPECT_EQ(press(Qt::Key_Down), Day(19, 9, 1996));
    EXPECT_EQ(press(Qt::Key_Right), Day(22, 9, 1996)); // Thursday faces Sunday (the last right day)
    EXPECT_EQ(press(Qt::Key_Left), Day(18, 9, 1996));  // Sunday faces Wednesday
    // Home and End go to the first and last day of the whole pair, not of one page: here from
    // Wednesday to Monday the 16th, further down from Wednesday to Sunday the 22nd.
    EXPECT_EQ(press(Qt::Key_Home), Day(16, 9, 1996));
    EXPECT_EQ(press(Qt::Key_Up), Day(15, 9, 1996)); // past the top: the previous week
    EXPECT_EQ(pair_->FirstDate(), Day(9, 9, 1996));
    EXPECT_EQ(press(Qt::Key_Right), Day(18, 9, 1996)); // from Sunday to the next week's Wednesday
    EXPECT_EQ(pair_->FirstDate(), Day(16, 9, 1996));
    EXPECT_EQ(press(Qt::Key_End), Day(22, 9, 1996));
    // Sunday the 22nd is the last day shown, so one more step turns the pages and selects the
    // Monday that follows.
    EXPECT_EQ(press(Qt::Key_Down), Day(23, 9, 1996));
    EXPECT_EQ(pair_->FirstDate(), Day(23, 9, 1996));
    EXPECT_TRUE(BoxFor(Day(23, 9, 1996))->IsSelectedDate());
}

TEST_F(DiaryTest, UpAndDownStepThroughTheLinesOfTheSelectedDayAndEnterOpensOne) {
    // Stored in another order than shown. The keys follow the lines on the page: all day, nine,
    // two.
    CDiaryEvent* nine = AddEvent(QStringLiteral("Nine"), Day(18, 9, 1996), MakeSpan(0, 9, 0));
    CDiaryEvent* allDay = AddEvent(QStringLiteral("All day"), Day(18, 9, 1996));
    CDiaryEvent* two = AddEvent(QStringLiteral("Two"), Day(18, 9, 1996), MakeSpan(0, 14, 0));
    std::vector<const CDiaryEvent*> opened;
    // Records which event was to be opened and changes nothing, so the pointers compared below
    // stay valid.
    sheets_.event = [&](const ItemSheetRequest& request) { opened.push_back(request.Edited<CDiaryEvent>()); };
    Make(Day(18, 9, 1996), 3);
    pair_->Select(DiarySelection(nullptr, Day(18, 9, 1996)));
    auto press = [this](int key) {
        KeyEvent event;
        event.key = key;
        event.pair = pair_.get();
        pair_->OnKeyDown(event);
        return std::pair(pair_->CurrentSelection().Event(), pair_->CurrentSelection().Date());
    };
    const TimeValue day = Day(18, 9, 1996);
    using Selected = std::pair<CDiaryEvent*, TimeValue>;
    EXPECT_EQ(press(Qt::Key_Down), Selected(allDay, day));
    EXPECT_EQ(press(Qt::Key_Down), Selected(nine, day));
    press(Qt::Key_Return);
    EXPECT_EQ(opened, std::vector<const CDiaryEvent*>{nine});
    EXPECT_EQ(press(Qt::Key_Down), Selected(two, day));
    // Past the last line the selection moves to the next day itself, with no event.
    EXPECT_EQ(press(Qt::Key_Down), Selected(nullptr, Day(19, 9, 1996)));
    // Going up from a day selects the day before as a whole and does not enter it at its last
    // line.
    EXPECT_EQ(press(Qt::Key_Up), Selected(nullptr, day));
    EXPECT_EQ(press(Qt::Key_Down), Selected(allDay, day));
    // From the first line Up returns to the day itself before it would leave for the day above.
    EXPECT_EQ(press(Qt::Key_Up), Selected(nullptr, day));
    EXPECT_TRUE(BoxFor(day)->IsSelectedDate());
    // Enter on the day alone opens nothing.
    press(Qt::Key_Return);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(DiaryTest, ALineBelowTheFoldOfAFullDayIsScrolledIntoView) {
    std::vector<CDiaryEvent*> events;
    for (int i = 0; i < 40; ++i)
        events.push_back(
            AddEvent(QStringLiteral("Call %1").arg(i), Day(18, 9, 1996), MakeSpan(0, 6 + i / 4, i % 4 * 15)));
    Make(Day(18, 9, 1996), 3);
    DayBox* box = BoxFor(Day(18, 9, 1996));
    ASSERT_NE(box, nullptr);
    ASSERT_GT(box->ScrollMaximum(), 0) << "the day must hold more lines than fit";
    EXPECT_EQ(box->ScrollPosition(), 0);
    // As Find Next selects a record.
    pair_->SelectItem(events.back());
    pair_->RevealSelection();
    EXPECT_GT(box->ScrollPosition(), 0);
    const EventLine* last = box->LineAt(box->ChildCount() - 1);
    EXPECT_EQ(last->Event(), events.back());
    // Turns the line's place into a row counted from the first line of the day, the unit in which
    // the scroll position counts. This relies on Top not moving when the box scrolls.
    const int row = (last->Top() - box->ContentRect().top) / box->LineUnit();
    EXPECT_GE(row, box->ScrollPosition());
    // The visible rows run from the scroll position up to, but not including, the position plus
    // the number of visible rows.
    EXPECT_LT(row, box->ScrollPosition() + box->VisibleRows());
    // Stepping up to the first line scrolls back.
    pair_->Select(DiarySelection(events.front(), Day(18, 9, 1996)));
    pair_->RevealSelection();
    EXPECT_EQ(box->ScrollPosition(), 0);
}

TEST_F(DiaryTest, TheSelectedOccurrenceOfASeriesIsWhereItIsShown) {
    // Starts on a Thursday more than six years back, and 19 September 1996 is a Thursday too, so
    // the day selected below is an occurrence of the series.
    CDiaryEvent* series = AddRepeating(QStringLiteral("Choir"), Day(4, 1, 1990), Interval::FromUnit(4, 1));
    CDiaryEvent* single = AddEvent(QStringLiteral("Once"), Day(5, 1, 1990));
    Make(Day(18, 9, 1996), 3);
    // Starts without a date, so the date read afterwards must have been set by the call.
    DiaryPosition position(kNoDate);
    pair_->PositionOfItem(position, single);
    EXPECT_EQ(position.Date(), Day(5, 1, 1990));
    pair_->PositionOfItem(position, series);
    EXPECT_EQ(position.Date(), Day(4, 1, 1990)); // not selected: its first occurrence
    // With the series selected on a given day, that day wins over its first occurrence; otherwise
    // going to the item would leave the shown week for 1990.
    pair_->Select(DiarySelection(series, Day(19, 9, 1996)));
    pair_->PositionOfItem(position, series);
    EXPECT_EQ(position.Date(), Day(19, 9, 1996));
}
