// Undo and Redo in the real window: every kind of change made through the view, the menus and the keys
// (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z) goes back and comes again, with the document's modified flag following
// the saved state; the step names itself in the Edit menu, the binder turns to what is undone, at most 200
// steps are kept and opening another planner forgets them; the title marks the unsaved changes.
#include "app/empty_planner.h"
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/command_router_menu.h"
#include "binder/item_sheets.h"
#include "binder/tessarine_view.h"
#include "binder/undo_history.h"
#include "data/address.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "dialogs/insert_diary_theme_dialog.h"
#include "dialogs/insert_supplements_dialog.h"
#include "dialogs/supplement_tree.h"
#include "platform/setting_entries.h"
#include "reminders/reminder_alarm_dialog.h"
#include "reminders/reminder_check.h"
#include "resources/commands.h"
#include "resources/menus.h"
#include "sections/addresses/address_line.h"
#include "sections/addresses/address_page.h"
#include "sections/addresses/address_pair.h"
#include "sections/addresses/address_position.h"
#include "sections/diary/diary_pair.h"
#include "sections/diary/diary_theme_command.h"
#include "sections/exchange/exchange_commands.h"
#include "sections/supplements/supplement_commands.h"
#include "sections/tasks/task_line.h"
#include "sections/tasks/tasks_page.h"
#include "sections/tasks/tasks_pair.h"
#include "support/message_recorder.h"
#include "support/scoped_hook.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The clock stands still at 9:00 on 3 June 1996. Dentist's reminder is due at exactly this moment,
// so a reminder check run with kNow has one to show.
const TimeValue kNow = MakeTime(3, 6, 1996, 9, 0);

// A one-hour event in June 1996. Times are seconds from midnight, so hour 10 gives 36000 to 39600.
DiaryEventFields Event(const QString& description, int day, int hour) {
    DiaryEventFields fields;
    fields.description = description;
    fields.date = MakeTime(day, 6, 1996);
    fields.startTime = hour * 3600;
    fields.endTime = (hour + 1) * 3600;
    return fields;
}

// The due moment comes from the caller and is not worked out from the 15 minutes. Dentist starts
// at 10:00 but is given 9:00, not 9:45, so that it is already due at kNow.
std::unique_ptr<CReminder> DueReminder(TimeValue due) {
    return std::make_unique<CReminder>(Interval::FromUnit(kUnitMinute, 15), QString(), due);
}

// The planner every case starts from: a diary with a reminder that is due, a plain event and a weekly
// series, a task and an address.
QString WritePlanner(const QString& path) {
    // The records go through a file and are not put into the running program, so each case begins
    // at a saved state that undoing can come back to. The change cases find these records by name
    // or by position, so renaming or reordering them here breaks those cases.
    CTessarineDoc doc;
    doc.OnNewDocument();
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(Event("Dentist", 3, 10), DueReminder(kNow)));
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(Event("Lunch", 4, 12), nullptr));
    // The one series in the planner, which Clear Repeating works on.
    doc.Diary().Insert(std::make_unique<CRepeatingEvent>(Event("Swim", 5, 7),
                                                         Interval::FromUnit(kUnitWeek, 1), kNoDate, nullptr));
    DiaryEventFields task;
    task.description = QStringLiteral("Renew the insurance");
    task.date = MakeTime(10, 6, 1996);
    doc.Tasks().Insert(std::make_unique<CTask>(task, false));
    AddressFields address;
    address.texts[AddressFields::FirstName] = QStringLiteral("Ada");
    address.texts[AddressFields::LastName] = QStringLiteral("Lovelace");
    doc.Addresses().Insert(std::make_unique<CAddress>(address));
    doc.SaveAs(path);
    doc.Close();
    return path;
}

// Everything a change can touch, one line per record, in store order.
std::string State(CTessarineDoc& doc) {
    // Two states count as equal when these texts are equal, so a field left out here is never
    // checked. Task dates, for one, are not written. A new kind of change has to show in some
    // line, or its case fails as having changed nothing.
    QStringList lines;
    for (const auto& item : doc.Diary()) {
        const auto& event = static_cast<const CDiaryEvent&>(*item);
        // A transient event is written by its description alone and skips the start, reminder and
        // repeat parts below.
        if (event.IsTransient()) {
            lines << QStringLiteral("theme ") + event.Description();
            continue;
        }
        QString line = QStringLiteral("event %1 %2").arg(event.Description()).arg(event.Start());
        // An event can hold a reminder that is missing from the document's reminder queue. Writing
        // "queued" separately exposes an undo that restores the event but forgets to queue its
        // reminder again.
        if (event.Reminder())
            line += QStringLiteral(" reminder %1%2")
                        .arg(event.Reminder()->Due())
                        .arg(doc.Reminders().Contains(event.Reminder()) ? " queued" : "");
        if (event.IsRepeating())
            line += QStringLiteral(" repeats");
        lines << line;
    }
    for (const auto& item : doc.Tasks()) {
        const auto& task = static_cast<const CTask&>(*item);
        lines << QStringLiteral("task %1%2").arg(task.Description(), task.IsCompleted() ? " done" : "");
    }
    for (const auto& item : doc.Addresses()) {
        const auto& address = static_cast<const CAddress&>(*item);
        lines
            << QStringLiteral("address %1%2").arg(address.DisplayName(), address.IsMarked() ? " marked" : "");
    }
    for (const auto& item : doc.Supplements())
        lines << QStringLiteral("supplement ") + static_cast<const CSupplement&>(*item).Title();
    // These two lines are there even with no names to list, so adding the first holiday or theme
    // changes a line rather than the number of lines.
    lines << QStringLiteral("holidays ") + doc.HolidayNames().join(u',');
    lines << QStringLiteral("themes ") + doc.ThemeNames().join(u',');
    return lines.join(u'\n').toStdString();
}

// Gives the first match in store order, or null. The pointer belongs to the document. A step can
// take the record away or put another in its place, so look the event up again after an undo or
// redo.
CDiaryEvent* EventNamed(const CTessarineDoc& doc, const QString& description) {
    for (const auto& item : doc.Diary())
        if (auto* event = static_cast<CDiaryEvent*>(item.get()); event->Description() == description)
            return event;
    return nullptr;
}

// SetUp only writes the planner file; a case opens the window itself with Start(). The program is
// then a local of the test body, so it is destroyed before TearDown and before the members below,
// which keep the clock, the dialog hooks and the folder in place for as long as it runs.
class UndoWindow : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Settings::Remove(Settings::kLastUsedFile);
        // Pages() takes its picture straight after a command, so no page turn may still be under
        // way then.
        Settings::WriteInt(Settings::kAnimatePages, 0);
        // The alarm runs when a case asks for it, not on the window's timer.
        Settings::WriteInt(Settings::kReminderChecking, 0);
        Settings::WriteString(Settings::kSupplementsPath,
                              QStringLiteral(TESSARINE_BINARY_DIR "/share/tessarine/Supplements"));
        planner = WritePlanner(dir.filePath(QStringLiteral("Planner.zmt")));
    }
    // Settings outlast the fixture, so these two are removed before later tests can read them.
    void TearDown() override {
        Settings::Remove(Settings::kSupplementsPath);
        Settings::Remove(Settings::kReminderChecking);
    }

    // Failures are recorded with EXPECT because ASSERT cannot be used in a function that returns a
    // value. The wait matters: the cases send keys straight after this, and shortcuts need an
    // active window.
    std::unique_ptr<CTessarineApp> Start() {
        auto app = std::make_unique<CTessarineApp>();
        EXPECT_TRUE(app->InitInstance({planner}, QSize(1024, 768)));
        app->Frame()->show();
        app->Frame()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(app->Frame()));
        return app;
    }

    ScopedTestClock clock{kNow};
    // The cases answer the dialogs; the real ones come back for the tests that follow.
    ScopedHook<SetDiaryThemeDialogRunner> themeDialog{DiaryThemeDialogRunner{}};
    ScopedHook<SetAlarmDialogHookForTesting> alarmDialog{std::function<void(CReminderAlarmDialog&)>{}};
    // Holds the planner and the files the import cases write. It goes with the fixture, after the
    // program that has them open.
    QTemporaryDir dir;
    QString planner;
    // Every question (delete this? clear the reminder?) is answered yes.
    MessageRecorder recorder{QMessageBox::Yes, MessageRecorder::Answering::Questions};
};

// Turns to the event's day first and asks for the pair afterwards, since the pair on show depends
// on where the binder stands. A failed ASSERT here ends only this helper and the calling case runs
// on; in UndoChange the check that the state has changed then stops the test.
void SelectEvent(CTessarineApp& app, const QString& description) {
    CDiaryEvent* event = EventNamed(*app.Document(), description);
    ASSERT_NE(event, nullptr);
    app.View()->GoToDiaryDate(DateOf(event->Start()));
    auto* pair = dynamic_cast<DiaryPair*>(app.View()->Pair());
    ASSERT_NE(pair, nullptr);
    pair->Select(DiarySelection(event, DateOf(event->Start())));
}

// The Diary event sheet answered with `make(edited event or none)`.
void AnswerEventSheet(CTessarineApp& app,
                      std::function<std::unique_ptr<CDiaryEvent>(const CDiaryEvent*)> make) {
    // The lambda holds its own copy of `make`, as the sheet is opened later, when a command runs.
    app.View()->Sheets().event = [make](const ItemSheetRequest& request) {
        // A request with a record is an edit, and the answer takes that record's place. Without
        // one, as for Insert Event, `make` gets null and its answer is added.
        request.apply(make(request.Edited<CDiaryEvent>()),
                      request.record ? InsertMode::Replace : InsertMode::Add);
    };
}

// The title as the desktop shows it: "*" after the name while there are unsaved changes.
void ExpectTitleMarks(CTessarineApp& app, bool modified) {
    // A widget has a window handle only once its native window exists, so this may be called only
    // after Start() has shown the frame.
    ASSERT_NE(app.Frame()->windowHandle(), nullptr);
    // The title is read from the QWindow because the widget's own windowTitle() keeps any "[*]"
    // placeholder as written, whether or not the mark is showing.
    EXPECT_EQ(app.Frame()->windowHandle()->title(), QStringLiteral("Zemrik Tessarine - Planner.zmt") +
                                                        (modified ? QStringLiteral("*") : QString()));
}

// Goes through the frame's router, as a menu choice does, and fails with the command's number when
// the router does not carry it out.
void Execute(CTessarineApp& app, int command) {
    ASSERT_TRUE(app.Frame()->Router().Execute(command)) << command;
}

// The window takes the keys again after a modal window over it.
void Reactivate(CTessarineApp& app) {
    app.Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.Frame()));
}

// Switches the binder before asking for the pair. The cast gives null if another kind of pair is
// showing, which callers check. Addresses() below works the same way.
TasksPair* Tasks(CTessarineApp& app) {
    app.View()->SwitchToSection(SectionId::Tasks);
    return dynamic_cast<TasksPair*>(app.View()->Pair());
}

AddressPair* Addresses(CTessarineApp& app) {
    app.View()->SwitchToSection(SectionId::Addresses);
    return dynamic_cast<AddressPair*>(app.View()->Pair());
}

// What the pages show after the change, compared with the window.
enum class PagesAfter {
    NotCompared,
    AsRedone, // the change as it was made, and as redoing shows it
    AsBefore, // an alarm's answer: the pages where they were; only undoing and redoing turn them
};

// One row of the table below. The members are filled by position, so a case that sets `pages` must
// also write out `backToSaved` and `variant`, even at their defaults.
struct ChangeCase {
    // Compared word for word with the menu text after "&Undo " and "&Redo ".
    const char* action; // the step's name
    SectionId section;  // where the binder stands after an undo
    // Must make exactly one step and leave the window able to take keys. The fixture is passed in
    // for cases that need its folder.
    std::function<void(UndoWindow&, CTessarineApp&)> change;
    // False for an alarm: a reminder shown marks the document modified beyond what any step takes back.
    bool backToSaved = true;
    const char* variant = ""; // tells apart two changes that make steps of one name
    PagesAfter pages = PagesAfter::NotCompared;
};

// The pages as the window shows them.
QImage Pages(CTessarineApp& app) {
    // Renders the view into an image, so other windows lying over it do not show. The images are
    // compared pixel by pixel.
    return app.View()->grab().toImage();
}

class UndoChange : public UndoWindow, public ::testing::WithParamInterface<ChangeCase> {};

// Takes one change through undo and redo three times: with Ctrl+Z and Ctrl+Y, with the menu
// command and Ctrl+Shift+Z, and with both menu commands after a save. The state text is compared
// in the first two rounds, the modified flag in the first and last.
TEST_P(UndoChange, GoesBackAndComesAgainWithTheModifiedFlag) {
    const ChangeCase& c = GetParam();
    auto app = Start();
    CTessarineDoc& doc = *app->Document();
    CommandRouter& router = app->Frame()->Router();
    const std::string before = State(doc);
    const QImage pagesBefore = Pages(*app);
    ASSERT_FALSE(doc.IsModified());
    ExpectTitleMarks(*app, false);
    EXPECT_FALSE(router.Update(Cmd::Undo).enabled);

    // An ASSERT that fails inside a change only returns from its lambda. The comparison of `after`
    // with `before` stops the test when a change gave up early.
    c.change(*this, *app);
    const std::string after = State(doc);
    const SectionId sectionAfter = app->View()->CurrentSection();
    const QImage pagesAfter = Pages(*app);
    ASSERT_NE(after, before) << "the change changed nothing";
    if (c.pages == PagesAfter::AsBefore) {
        EXPECT_TRUE(pagesAfter == pagesBefore) << "the pages stay where they were";
    }
    EXPECT_TRUE(doc.IsModified());
    ExpectTitleMarks(*app, true);
    EXPECT_EQ(router.Update(Cmd::Undo).text.toStdString(), std::string("&Undo ") + c.action);
    EXPECT_EQ(app->View()->History().Count(), 1) << "one step for one action";

    // The binder stands elsewhere when the user takes the change back.
    app->View()->SwitchToSection(c.section == SectionId::Tasks ? SectionId::Addresses : SectionId::Tasks);
    // The binder was first moved to a section other than the step's own: Edit Address is undone
    // from Tasks, Insert Task from Addresses. Ending in `c.section` therefore proves that the undo
    // turned the pages.
    QTest::keyClick(app->View(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(State(doc), before);
    // For the two alarm cases the records do go back, yet the document stays modified.
    EXPECT_EQ(doc.IsModified(), !c.backToSaved) << "back at the saved state";
    ExpectTitleMarks(*app, !c.backToSaved);
    EXPECT_EQ(app->View()->CurrentSection(), c.section);
    EXPECT_EQ(router.Update(Cmd::Redo).text.toStdString(), std::string("&Redo ") + c.action);

    QTest::keyClick(app->View(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(State(doc), after);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(app->View()->CurrentSection(), c.section);
    // The pictures can match only if the change itself ended in the section that redoing turns to,
    // so that is checked first.
    if (c.pages == PagesAfter::AsRedone) {
        EXPECT_EQ(sectionAfter, c.section);
        EXPECT_TRUE(Pages(*app) == pagesAfter) << "redone, the pages show the change as it was made";
    }

    // A second round shows that a step survives being undone and redone, and covers the menu
    // command and the other redo key.
    router.Execute(Cmd::Undo);
    EXPECT_EQ(State(doc), before);
    QTest::keyClick(app->View(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(State(doc), after);

    // Saved, the state after the change is the clean one; undone, the document differs from its file.
    ASSERT_TRUE(app->DoSave(false));
    EXPECT_FALSE(doc.IsModified());
    ExpectTitleMarks(*app, false);
    // Saving moves the clean point to after the change, so the flag now works the other way round:
    // set by the undo, cleared by the redo. This holds for the alarm cases too, because the save
    // comes after their extra mark.
    router.Execute(Cmd::Undo);
    EXPECT_TRUE(doc.IsModified());
    ExpectTitleMarks(*app, true);
    router.Execute(Cmd::Redo);
    EXPECT_FALSE(doc.IsModified());
    ExpectTitleMarks(*app, false);
}

// Clone() returns a pointer to the base type, so ownership is released and taken up again as a
// CDiaryEvent. The original stays untouched in the document.
std::unique_ptr<CDiaryEvent> Renamed(const CDiaryEvent& event, const QString& description) {
    auto copy = std::unique_ptr<CDiaryEvent>(static_cast<CDiaryEvent*>(event.Clone().release()));
    copy->SetDescription(description);
    return copy;
}

// Each row runs in its own fixture and window, so rows cannot affect one another. The lambdas run
// only inside the test, when the document and window exist.
const ChangeCase kChanges[] = {
    {"Insert Event", SectionId::Diary,
     [](UndoWindow&, CTessarineApp& app) {
         AnswerEventSheet(app, [](const CDiaryEvent*) {
             return std::make_unique<CDiaryEvent>(Event("Haircut", 6, 15), nullptr);
         });
         app.View()->GoToDiaryDate(MakeTime(6, 6, 1996));
         Execute(app, Cmd::InsertDiaryEvent);
     }},
    {"Edit Event", SectionId::Diary,
     [](UndoWindow&, CTessarineApp& app) {
         AnswerEventSheet(app, [](const CDiaryEvent* event) { return Renamed(*event, "Late lunch"); });
         SelectEvent(app, "Lunch");
         Execute(app, Cmd::Properties);
     }},
    {"Delete Event", SectionId::Diary,
     [](UndoWindow&, CTessarineApp& app) {
         // Dentist carries a queued reminder, so undoing has to bring back both the event and its
         // place in the queue.
         SelectEvent(app, "Dentist");
         Execute(app, Cmd::Delete);
     }},
    {"Cut Event", SectionId::Diary,
     [](UndoWindow&, CTessarineApp& app) {
         SelectEvent(app, "Lunch");
         Execute(app, Cmd::Cut);
     }},
    {"Paste Event", SectionId::Diary,
     [](UndoWindow&, CTessarineApp& app) {
         // Copying must not make a step of its own, since the test expects a count of one after
         // the paste.
         SelectEvent(app, "Lunch");
         Execute(app, Cmd::Copy);
         app.View()->GoToDiaryDate(MakeTime(7, 6, 1996));
         Execute(app, Cmd::Paste);
     }},
    {"Set Reminder", SectionId::Diary,
     [](UndoWindow&, CTessarineApp& app) {
         AnswerEventSheet(app, [](const CDiaryEvent* event) {
             auto copy = Renamed(*event, event->Description());
             // 11:45 is 15 minutes before Lunch at 12:00, so here the due time agrees with the
             // interval in DueReminder.
             copy->SetReminder(DueReminder(MakeTime(4, 6, 1996, 11, 45)));
             return copy;
         });
         SelectEvent(app, "Lunch");
         Execute(app, Cmd::SetReminder);
     }},
    {"Clear Reminder", SectionId::Diary,
     [](UndoWindow&, CTessarineApp& app) {
         SelectEvent(app, "Dentist");
         Execute(app, Cmd::ClearReminder);
     }},
    {"Make Repeating", SectionId::Diary,
     [](UndoWindow&, CTessarineApp& app) {
         AnswerEventSheet(app, [](const CDiaryEvent* event) -> std::unique_ptr<CDiaryEvent> {
             // The series takes over Lunch's fields, and Lunch had no reminder to lose, so its
             // line in State gains only " repeats".
             return std::make_unique<CRepeatingEvent>(event->Fields(), Interval::FromUnit(kUnitDay, 1),
                                                      kNoDate, nullptr);
         });
         SelectEvent(app, "Lunch");
         Execute(app, Cmd::MakeRepeating);
     }},
    {"Clear Repeating", SectionId::Diary,
     [](UndoWindow&, CTessarineApp& app) {
         SelectEvent(app, "Swim");
         Execute(app, Cmd::ClearRepeating);
     }},
    {"Insert Task", SectionId::Tasks,
     [](UndoWindow&, CTessarineApp& app) {
         app.View()->Sheets().task = [](const ItemSheetRequest& request) {
             DiaryEventFields fields;
             fields.description = QStringLiteral("Book the ferry");
             request.apply(std::make_unique<CTask>(fields, false), InsertMode::Add);
         };
         Execute(app, Cmd::InsertTask);
     }},
    {"Mark as Completed", SectionId::Tasks,
     [](UndoWindow&, CTessarineApp& app) {
         // The command goes to the task's own line on the page rather than through the router. The
         // planner's single task is expected on the first line of the left page.
         TasksPair* pair = Tasks(app);
         ASSERT_NE(pair, nullptr);
         ASSERT_GE(pair->TasksPageAt(PairSide::Left)->LineCount(), 1);
         pair->TasksPageAt(PairSide::Left)->Line(0)->OnCommand(Cmd::MarkCompleted);
     }},
    {"Delete Task", SectionId::Tasks,
     [](UndoWindow&, CTessarineApp& app) {
         TasksPair* pair = Tasks(app);
         ASSERT_NE(pair, nullptr);
         pair->Select(ItemSelection(app.Document()->Tasks().at(0)));
         Execute(app, Cmd::Delete);
     }},
    {"Edit Address", SectionId::Addresses,
     [](UndoWindow&, CTessarineApp& app) {
         app.View()->Sheets().address = [](const ItemSheetRequest& request) {
             // Starts from the fields of the address being edited and alters one, so Ada Lovelace
             // becomes Ada Byron and the rest is kept.
             AddressFields fields = request.Edited<CAddress>()->Fields();
             fields.texts[AddressFields::LastName] = QStringLiteral("Byron");
             request.apply(std::make_unique<CAddress>(fields), InsertMode::Replace);
         };
         AddressPair* pair = Addresses(app);
         ASSERT_NE(pair, nullptr);
         pair->Select(AddressSelection(app.Document()->Addresses().AddressAt(0)));
         Execute(app, Cmd::Properties);
     }},
    {"Mark Address", SectionId::Addresses,
     [](UndoWindow&, CTessarineApp& app) {
         AddressPair* pair = Addresses(app);
         ASSERT_NE(pair, nullptr);
         // Turns to the letter the address is filed under, as its line has to be on the open pages
         // to be found.
         pair->GoToGroup(app.Document()->Addresses().AddressAt(0)->SortLetter());
         AddressLine* line = nullptr;
         // Searches the left page, then the right. LineAt() giving null ends a page, lines without
         // an address are passed over, and `!line` stops the search at the first hit.
         for (PairSide side : {PairSide::Left, PairSide::Right})
             for (int i = 0; !line && pair->AddressPageAt(side)->LineAt(i); ++i)
                 if (pair->AddressPageAt(side)->LineAt(i)->Address())
                     line = pair->AddressPageAt(side)->LineAt(i);
         ASSERT_NE(line, nullptr);
         line->OnCommand(Cmd::MarkAddress);
     }},
    {"Cut Address", SectionId::Addresses,
     [](UndoWindow&, CTessarineApp& app) {
         AddressPair* pair = Addresses(app);
         ASSERT_NE(pair, nullptr);
         pair->Select(AddressSelection(app.Document()->Addresses().AddressAt(0)));
         Execute(app, Cmd::Cut);
     }},
    {"Import", SectionId::Addresses,
     [](UndoWindow& test, CTessarineApp& app) {
         const QString csv = test.dir.filePath(QStringLiteral("book.csv"));
         QFile file(csv);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("First Name,Last Name\r\nGrace,Hopper\r\nAlan,Turing\r\n");
         file.close();
         // Answers the file dialog with the path just written. The path is captured by value
         // because the function is kept after this lambda returns.
         app.Exchange()->SetFileDialog([csv](bool, const QString&) { return csv; });
         Execute(app, Cmd::Import);
     }},
    // A calendar brings events and tasks at once: one step takes both back.
    {"Import", SectionId::Diary,
     [](UndoWindow& test, CTessarineApp& app) {
         const QString ics = test.dir.filePath(QStringLiteral("calendar.ics"));
         QFile file(ics);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         // One event and one task, both dated March 2027, far from the planner's own records of
         // June 1996. The step counts as a Diary one although it also adds a task.
         file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                    "BEGIN:VEVENT\r\nUID:e1\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270310\r\n"
                    "SUMMARY:Library talk\r\nEND:VEVENT\r\n"
                    "BEGIN:VTODO\r\nUID:t1\r\nDTSTAMP:20270101T000000Z\r\nDUE;VALUE=DATE:20270312\r\n"
                    "SUMMARY:Return the books\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
         file.close();
         app.Exchange()->SetFileDialog([ics](bool, const QString&) { return ics; });
         Execute(app, Cmd::Import);
     },
     true, "Calendar"},
    {"Insert Supplements", SectionId::Supplements,
     [](UndoWindow&, CTessarineApp& app) {
         // Does the work of a user in the dialog: makes the first supplement under Reference
         // current, adds it and accepts. The group comes from the folder that SetUp names in the
         // settings.
         app.Supplements()->SetInsertDialogRunner([](CInsertSupplementsDialog& dialog) {
             QTreeWidgetItem* group =
                 supplement_tree::FindGroup(dialog.AvailableTree(), QStringLiteral("Reference"));
             if (group && group->childCount() > 0)
                 dialog.AvailableTree()->setCurrentItem(group->child(0));
             dialog.AddSelected();
             dialog.accept();
             return dialog.result();
         });
         Execute(app, Cmd::InsertSupplements);
     },
     true, "", PagesAfter::AsRedone},
    {"Insert Diary Theme", SectionId::Diary,
     [](UndoWindow&, CTessarineApp& app) {
         // The runner takes the place of running the dialog, so it has to set the result itself:
         // accept() does that and result() hands it back.
         SetDiaryThemeDialogRunner([](CInsertDiaryThemeDialog& dialog) {
             dialog.HolidayList()
                 ->findItems(QStringLiteral("Scotland"), Qt::MatchExactly)
                 .value(0)
                 ->setCheckState(Qt::Checked);
             dialog.accept();
             return dialog.result();
         });
         Execute(app, Cmd::InsertDiaryTheme);
     },
     true, "", PagesAfter::AsRedone},
    {"Snooze Reminder", SectionId::Diary,
     [](UndoWindow&, CTessarineApp& app) {
         // The alarm is modal and blocks RunReminderCheck, so the click is queued beforehand. A
         // zero timer fires once the dialog's event loop runs, and with the dialog as its context
         // it is dropped if the dialog goes first.
         SetAlarmDialogHookForTesting([](CReminderAlarmDialog& dialog) {
             QTimer::singleShot(0, &dialog, [&dialog] { dialog.SnoozeButton()->click(); });
         });
         // The history is passed in so that the answer to the alarm is recorded as a step. The
         // alarm takes the focus, hence the Reactivate() that follows.
         ASSERT_TRUE(RunReminderCheck(*app.Document(), app.Frame(), kNow, &app.View()->History()));
         Reactivate(app);
     },
     false, "", PagesAfter::AsBefore},
    {"Dismiss Reminders", SectionId::Diary,
     [](UndoWindow&, CTessarineApp& app) {
         // Closing the alarm without a choice is what counts as dismissing its reminders.
         SetAlarmDialogHookForTesting([](CReminderAlarmDialog& dialog) {
             QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
         });
         ASSERT_TRUE(RunReminderCheck(*app.Document(), app.Frame(), kNow, &app.View()->History()));
         Reactivate(app);
     },
     false, "", PagesAfter::AsBefore},
};

INSTANTIATE_TEST_SUITE_P(Steps, UndoChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) {
                             // Test names may hold only letters and digits and must be unique, so
                             // spaces go and the variant is added: "Import" with "Calendar"
                             // becomes ImportCalendar, beside the plain Import.
                             QString name = QString::fromUtf8(info.param.action) + info.param.variant;
                             name.remove(u' ');
                             return name.toStdString();
                         });

TEST_F(UndoWindow, AMistakenDeleteIsTakenBackFromTheEditMenu) {
    auto app = Start();
    SelectEvent(*app, "Dentist");
    Execute(*app, Cmd::Delete);
    ASSERT_EQ(EventNamed(*app->Document(), "Dentist"), nullptr);

    // The Edit menu names the step, with its shortcut.
    QMenu edit;
    const MenuResource* main = FindMenu(MenuId::MainMenu);
    ASSERT_NE(main, nullptr);
    MenuFillOptions options;
    options.showShortcuts = true;
    // Builds the menu from the same resource and router as the program, so texts and enabled
    // states are the real ones. Item 1 of the main menu is Edit; its first two entries are Undo
    // and Redo.
    FillMenu(edit, main->items[1].items, app->Frame()->Router(), options);
    ASSERT_FALSE(edit.actions().isEmpty());
    QAction* undo = edit.actions().front();
    // Qt shows the part of an action's text after the tab as the shortcut.
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Delete Event\tCtrl+Z"));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(edit.actions().at(1)->text(), QStringLiteral("&Redo\tCtrl+Y"));
    EXPECT_FALSE(edit.actions().at(1)->isEnabled());

    // Months away, the undo turns back to the page of the event and selects it.
    app->View()->GoToDiaryDate(MakeTime(20, 9, 1996));
    ASSERT_TRUE(app->Frame()->Router().Execute(CommandOfAction(undo)));
    CDiaryEvent* dentist = EventNamed(*app->Document(), "Dentist");
    ASSERT_NE(dentist, nullptr);
    EXPECT_TRUE(app->Document()->Reminders().Contains(dentist->Reminder())) << "its reminder queued again";
    auto* pair = dynamic_cast<DiaryPair*>(app->View()->Pair());
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->CurrentSelection().Event(), dentist);
    EXPECT_TRUE(pair->IsDateShown(MakeTime(3, 6, 1996)));
    const auto& shown = pair->ShownEvents();
    EXPECT_NE(std::find(shown.begin(), shown.end(), dentist), shown.end());
    EXPECT_FALSE(app->Document()->IsModified());
}

TEST_F(UndoWindow, UndoingAnInsertLeavesNothingShownThatHasGone) {
    auto app = Start();
    AnswerEventSheet(*app, [](const CDiaryEvent*) {
        return std::make_unique<CDiaryEvent>(Event("Haircut", 3, 15), nullptr);
    });
    app->View()->GoToDiaryDate(MakeTime(3, 6, 1996));
    Execute(*app, Cmd::InsertDiaryEvent);
    auto* pair = dynamic_cast<DiaryPair*>(app->View()->Pair());
    ASSERT_NE(pair, nullptr);
    CDiaryEvent* haircut = EventNamed(*app->Document(), "Haircut");
    ASSERT_EQ(pair->CurrentSelection().Event(), haircut);
    Execute(*app, Cmd::Undo);
    // The pair is fetched again because the undo may have turned the pages and put another pair in
    // place.
    pair = dynamic_cast<DiaryPair*>(app->View()->Pair());
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->CurrentSelection().Event(), nullptr);
    // Compared by description and not with `haircut`, which may point to a record that no longer
    // exists.
    for (const CDiaryEvent* event : pair->ShownEvents())
        EXPECT_NE(event->Description(), QStringLiteral("Haircut"));
    EXPECT_FALSE(app->View()->BackingImage().isNull()); // painting now touches only live records
}

TEST_F(UndoWindow, TwoHundredStepsAreKept) {
    auto app = Start();
    TasksPair* pair = Tasks(*app);
    ASSERT_NE(pair, nullptr);
    // Makes five steps more than are kept, marking the task done when i is even and not done when
    // odd. Steps i = 0 to 4 fall out, so undoing all the rest stops at the state after i = 4,
    // which is done.
    for (int i = 0; i < UndoHistory::kLimit + 5; ++i)
        pair->SetCompleted(app->Document()->Tasks().TaskAt(0), i % 2 == 0);
    UndoHistory& history = app->View()->History();
    EXPECT_EQ(history.Count(), UndoHistory::kLimit);
    int undone = 0;
    while (history.CanUndo()) {
        history.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, UndoHistory::kLimit);
    // The steps dropped were the oldest: the saved state cannot be reached again.
    EXPECT_TRUE(app->Document()->IsModified());
    EXPECT_TRUE(app->Document()->Tasks().TaskAt(0)->IsCompleted()) << "the state after the fifth step";
}

TEST_F(UndoWindow, OpeningAnotherPlannerForgetsEverything) {
    const QString other = WriteEmptyPlanner(dir.filePath(QStringLiteral("Other.zmt")));
    auto app = Start();
    SelectEvent(*app, "Dentist");
    Execute(*app, Cmd::Delete);
    ASSERT_TRUE(app->View()->History().CanUndo());
    // Saving first leaves nothing unsaved when the other planner is opened, and shows that the
    // step outlives a save but not a new document.
    ASSERT_TRUE(app->DoSave(false));
    ASSERT_TRUE(app->OpenDocumentFile(other));
    EXPECT_FALSE(app->View()->History().CanUndo());
    EXPECT_FALSE(app->Frame()->Router().Update(Cmd::Undo).enabled);
    EXPECT_FALSE(app->Document()->IsModified());
    // A new step on the new planner marks it modified, and undoing it makes it clean again.
    AnswerEventSheet(*app, [](const CDiaryEvent*) {
        return std::make_unique<CDiaryEvent>(Event("Haircut", 3, 15), nullptr);
    });
    Execute(*app, Cmd::InsertDiaryEvent);
    EXPECT_TRUE(app->Document()->IsModified());
    Execute(*app, Cmd::Undo);
    EXPECT_FALSE(app->Document()->IsModified());
    // The undone insert could still be redone at this point, so this checks that a new planner
    // forgets the redo side as well.
    Execute(*app, Cmd::FileNew);
    EXPECT_FALSE(app->View()->History().CanRedo());
}

TEST_F(UndoWindow, AChangeNoStepRecordsKeepsTheDocumentModified) {
    auto app = Start();
    SelectEvent(*app, "Lunch");
    Execute(*app, Cmd::Delete);
    // Sets the flag directly, with no step behind it. Undoing the delete restores the records, but
    // it must not clear a mark that it did not make.
    app->Document()->SetModifiedFlag(); // as a shown reminder does
    Execute(*app, Cmd::Undo);
    EXPECT_TRUE(app->Document()->IsModified()) << "the saved state is out of reach";
}

} // namespace
