/*
 * Drives the Reminder page inside a real CDiaryEventDialog and checks what it shows, what reminder
 * it builds and what it stores as the default sound. A test opens the dialog, reaches the page
 * through Details or by opening in SetReminder mode, works the controls and reads the results
 * back. The fixture first fixes the clock, fills a temporary Sounds folder and installs a
 * recording player, because the page's sound list depends on them. Messages shown to the user
 * collect in messages_, and accepted events in applied_.
 */
#include "dialogs/event_reminder_page.h"

#include "dialogs/event_sheet_fixture.h"

#include "binder/command_router_messages.h"
#include "data/reminder.h"
#include "datetime/clock.h"
#include "datetime/fields/time_field.h"
#include "dialogs/diary_event_dialog.h"
#include "dialogs/event_details_page.h"
#include "platform/setting_entries.h"
#include "platform/sound.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

// Positions in the page's unit list, counted from 0. Interval unit codes run one higher, so a test
// adds 1 or kUnitMinute before comparing: kDays, 2, goes to Interval::FromUnit as 3.
enum ReminderUnit : int { kMinutes = 0, kHours = 1, kDays = 2, kWeeks = 3, kMonths = 4 };

// Records what it is asked to play instead of playing it.
class RecordingPlayer : public SoundPlayer {
public:
    // The path is noted before the answer is given, so a play that is told to fail still appears
    // in played.
    bool PlayWaveFile(const QString& path) override {
        played.push_back(path);
        return plays;
    }
    bool HasWaveOutputDevice() const override { return device; }
    void Beep() override { ++beeps; }

    QStringList played;
    bool plays = true;
    bool device = true;
    int beeps = 0;
};

// A Sounds folder of a few wave files (and a file that is not one), with today 1 January 2021.
class EventReminderPageTest : public EventSheetFixture {
protected:
    EventReminderPageTest() {
        for (const char* name : {"Gong.wav", "alarm.wav", "chime.old.wav", "Bell.wav", "notes.txt"}) {
            QFile file(sounds_.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write("RIFF");
        }
        Settings::WriteString(Settings::kSoundsPath, sounds_.path());
        Settings::Remove(Settings::kDefaultReminderSound);
        auto player = std::make_unique<RecordingPlayer>();
        // The raw pointer has to be taken before the move, which leaves the local player empty.
        // Through it the tests set answers and read the record without owning the object.
        player_ = player.get();
        SetSoundPlayer(std::move(player));
    }
    ~EventReminderPageTest() override {
        SetSoundPlayer(nullptr);
        Settings::Remove(Settings::kDefaultReminderSound);
        Settings::Remove(Settings::kSoundsPath);
    }

    // Types the Details page and moves to the Reminder page, which sees the saved details.
    static void EnterDetails(CDiaryEventDialog& dialog, const QString& text, TimeSpan start = kNoTime) {
        EventSheetFixture::EnterDetails(dialog, kReminderTab, text, start);
    }
    static QStringList Entries(const QComboBox* list) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries.append(list->itemText(i));
        return entries;
    }
    static void ChooseSound(QComboBox* list, int index) {
        // QComboBox emits activated only for a user's choice, never for setCurrentIndex, so the
        // signal is sent by hand to make the page treat this as the user picking the entry.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    QString SoundFile(const char* name) const { return sounds_.filePath(name); }

    ScopedTestClock clock_{MakeTime(1, 1, 2021, 9, 0)};
    QTemporaryDir sounds_;
    RecordingPlayer* player_ = nullptr;
};

struct AlarmCase {
    const char* name;
    TimeSpan startTime;
    int count;
    int unit;
    TimeValue alarm;
    const char* preview;
};

// Works the advance back from 10:00 on 5 March 2021: 11 hours gives 23:00 on the 4th, and 1 week
// gives 26 February, as that February has 28 days. An untimed event counts from midnight, so 30
// minutes gives 23:30 on the 4th. For minutes and hours the preview adds the date only when the
// alarm falls on another day than the event; for longer units it shows the date alone.
TEST_F(EventReminderPageTest, AlarmTimeAndPreviewForTheAdvance) {
    const TimeValue start = MakeTime(5, 3, 2021);
    const TimeSpan ten = MakeSpan(0, 10, 0);
    const AlarmCase cases[] = {
        // Days and more count back from the start of the day, so the time of day is left out.
        {"1 day", ten, 1, kDays, MakeTime(4, 3, 2021), "Thursday 4 March 2021"},
        {"30 minutes", ten, 30, kMinutes, MakeTime(5, 3, 2021, 9, 30), "9:30 AM"},
        {"0 minutes", ten, 0, kMinutes, MakeTime(5, 3, 2021, 10, 0), "10:00 AM"},
        {"11 hours", ten, 11, kHours, MakeTime(4, 3, 2021, 23, 0), "11:00 PM, Thursday 4 March 2021"},
        {"1 week", ten, 1, kWeeks, MakeTime(26, 2, 2021), "Friday 26 February 2021"},
        {"1 month", ten, 1, kMonths, MakeTime(5, 2, 2021), "Friday 5 February 2021"},
        {"untimed, 30 minutes", kNoTime, 30, kMinutes, MakeTime(4, 3, 2021, 23, 30),
         "11:30 PM, Thursday 4 March 2021"},
        {"untimed, 0 minutes", kNoTime, 0, kMinutes, start, "12:00 AM"},
    };
    for (const AlarmCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = Open(start);
        EnterDetails(*dialog, "Dentist", c.startTime);
        CEventReminderPage* page = dialog->ReminderPage();
        page->ReminderOnButton()->click();
        page->CountField()->setValue(c.count);
        page->UnitList()->setCurrentIndex(c.unit);
        EXPECT_EQ(page->AlarmTime(), c.alarm);
        EXPECT_EQ(page->DateLine()->text(), "Friday 5 March 2021");
        EXPECT_EQ(page->DetailsLine()->text(), c.startTime == kNoTime ? "Dentist" : "10:00 AM Dentist");
        EXPECT_EQ(page->ReminderLine()->text(), c.preview);

        const std::unique_ptr<CReminder> reminder = page->BuildReminder();
        ASSERT_NE(reminder, nullptr);
        EXPECT_EQ(reminder->Due(), c.alarm);
        EXPECT_EQ(reminder->GetInterval(), Interval::FromUnit(c.unit + 1, c.count));
        EXPECT_TRUE(reminder->Sound().isEmpty());
    }
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(EventReminderPageTest, PreviewSaysNoneWhileTheReminderIsOff) {
    auto dialog = Open(MakeTime(5, 3, 2021));
    EnterDetails(*dialog, "Dentist");
    CEventReminderPage* page = dialog->ReminderPage();
    EXPECT_TRUE(page->ReminderOffButton()->isChecked());
    EXPECT_EQ(page->ReminderLine()->text(), "none");
    EXPECT_EQ(page->BuildReminder(), nullptr);
    page->ReminderOnButton()->click();
    EXPECT_EQ(page->ReminderLine()->text(), "Thursday 4 March 2021");
    page->ReminderOffButton()->click();
    EXPECT_EQ(page->ReminderLine()->text(), "none");
    EXPECT_EQ(page->BuildReminder(), nullptr);
}

// The advance first offered depends on whether Details has a start time: none gives 1 day, while
// 10:00 gives 10 minutes and so an alarm at 9:50. The controls are read straight after the click,
// before anything sets them.
TEST_F(EventReminderPageTest, AnUntimedEventIsOfferedADayInAdvanceATimedOneMinutes) {
    struct Case {
        TimeSpan startTime;
        int unit;
        int count;
        const char* preview;
    } const cases[] = {
        {kNoTime, kDays, 1, "Thursday 4 March 2021"},
        {MakeSpan(0, 10, 0), kMinutes, 10, "9:50 AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startTime);
        auto dialog = Open(MakeTime(5, 3, 2021));
        EnterDetails(*dialog, "Dentist", c.startTime);
        CEventReminderPage* page = dialog->ReminderPage();
        page->ReminderOnButton()->click();
        EXPECT_EQ(page->UnitList()->currentIndex(), c.unit);
        EXPECT_EQ(page->CountField()->value(), c.count);
        EXPECT_EQ(page->ReminderLine()->text(), c.preview);
    }
}

TEST_F(EventReminderPageTest, ControlsAreUsableOnlyWithTheReminderOn) {
    auto dialog = Open(MakeTime(5, 3, 2021));
    EnterDetails(*dialog, "Dentist");
    CEventReminderPage* page = dialog->ReminderPage();
    const auto usable = [page] {
        return std::vector<bool>{page->CountField()->isEnabled(), page->UnitList()->isEnabled(),
                                 page->SoundList()->isEnabled(), page->TestButton()->isEnabled()};
    };
    EXPECT_EQ(usable(), (std::vector<bool>{false, false, false, false}));
    page->ReminderOnButton()->click();
    // "(none)" is chosen, so there is nothing to test.
    EXPECT_EQ(usable(), (std::vector<bool>{true, true, true, false}));
    ChooseSound(page->SoundList(), 2);
    EXPECT_EQ(usable(), (std::vector<bool>{true, true, true, true}));
    page->ReminderOffButton()->click();
    EXPECT_EQ(usable(), (std::vector<bool>{false, false, false, false}));
}

// Of the five files, notes.txt is left out and the other four are sorted without regard to case,
// so alarm comes before Bell. chime.old.wav shows as chime, cut at its first dot. The positions 1
// to 4 passed to ChooseSound in other tests rest on this order, so a new wave file in the fixture
// can shift them.
TEST_F(EventReminderPageTest, SoundListHoldsTheWaveFilesSortedAfterNone) {
    auto dialog = Open(MakeTime(5, 3, 2021));
    EnterDetails(*dialog, "Dentist");
    const QComboBox* list = dialog->ReminderPage()->SoundList();
    EXPECT_FALSE(list->isEditable());
    EXPECT_EQ(Entries(list), (QStringList{"(none)", "alarm", "Bell", "chime", "Gong"}));
    EXPECT_EQ(list->currentIndex(), 0);
}

TEST_F(EventReminderPageTest, TestPlaysTheChosenSound) {
    auto dialog = Open(MakeTime(5, 3, 2021));
    EnterDetails(*dialog, "Dentist");
    CEventReminderPage* page = dialog->ReminderPage();
    page->ReminderOnButton()->click();
    ChooseSound(page->SoundList(), 4);
    page->TestButton()->click();
    // The player gets the full path with its extension, while the built reminder carries only the
    // bare list name, Gong.
    EXPECT_EQ(player_->played, QStringList{SoundFile("Gong.wav")});
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_EQ(page->BuildReminder()->Sound(), "Gong");

    // A chosen "(none)" names no sound.
    ChooseSound(page->SoundList(), 0);
    EXPECT_FALSE(page->TestButton()->isEnabled());
    EXPECT_TRUE(page->BuildReminder()->Sound().isEmpty());
}

TEST_F(EventReminderPageTest, TestSaysWhenTheSoundCannotBePlayed) {
    const QString cannotPlay =
        "Unable to play the selected sound. The file may be of the wrong type, or it does "
        "not exist.";
    auto dialog = Open(MakeTime(5, 3, 2021));
    EnterDetails(*dialog, "Dentist");
    CEventReminderPage* page = dialog->ReminderPage();
    page->ReminderOnButton()->click();

    player_->plays = false;
    ChooseSound(page->SoundList(), 1);
    page->TestButton()->click();
    EXPECT_EQ(messages_, QStringList{cannotPlay});

    // The file went after the list was filled: nothing is played.
    messages_.clear();
    player_->played.clear();
    player_->plays = true;
    // The list is already filled, so Bell stays at position 2 after its file is gone. An empty
    // played together with the message shows that the file is looked for before the player is
    // asked.
    ASSERT_TRUE(QFile::remove(SoundFile("Bell.wav")));
    ChooseSound(page->SoundList(), 2);
    page->TestButton()->click();
    EXPECT_TRUE(player_->played.isEmpty());
    EXPECT_EQ(messages_, QStringList{cannotPlay});
}

struct SoundEntryCase {
    const char* name;
    bool device;
    const char* storedSound; // the edited event's reminder sound, or null for a new event
    // A list position, not a name. The list has five entries, so 0 to 4 are valid and 9 falls back
    // to "(none)".
    int defaultIndex;
    int expectedIndex;
    const char* builtSound;
};

// An event's own sound wins over the default: with Missing the list stays at 0 although the
// default is 2. Without an output device the list is disabled and shows "(none)", yet the built
// reminder still carries Gong. Only a new event takes the default, where position 2 gives Bell.
TEST_F(EventReminderPageTest, SoundEntryFromTheEventOrTheDefault) {
    const SoundEntryCase cases[] = {
        {"event's sound", true, "Gong", 0, 4, "Gong"},
        // The list shows "(none)" but the event keeps its sound: opening and OK changes nothing.
        {"event's sound without a file", true, "Missing", 2, 0, "Missing"},
        {"no output device", false, "Gong", 0, 0, "Gong"},
        {"new event, the default", true, nullptr, 2, 2, "Bell"},
        {"new event, default past the list", true, nullptr, 9, 0, ""},
    };
    const TimeValue start = MakeTime(5, 3, 2021);
    for (const SoundEntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        player_->device = c.device;
        Settings::WriteInt(Settings::kDefaultReminderSound, c.defaultIndex);
        // Declared before the dialog, which is given a plain pointer to it, so the event outlives
        // the dialog. It stays null for a new event.
        std::unique_ptr<CDiaryEvent> edited;
        if (c.storedSound) {
            edited = std::make_unique<CDiaryEvent>(
                DiaryEventFields{.description = "Dentist", .date = start, .startTime = MakeSpan(0, 10, 0)},
                std::make_unique<CReminder>(Interval::FromUnit(kUnitHour, 1), c.storedSound,
                                            MakeTime(5, 3, 2021, 9, 0)));
        }
        auto dialog = Open(start, edited.get(), SheetMode::SetReminder);
        CEventReminderPage* page = dialog->ReminderPage();
        ASSERT_EQ(dialog->ActiveIndex(), kReminderTab);
        EXPECT_EQ(page->SoundList()->currentIndex(), c.expectedIndex);
        EXPECT_EQ(page->SoundList()->isEnabled(), c.device);
        EXPECT_EQ(page->TestButton()->isEnabled(), c.device && c.expectedIndex != 0);
        EXPECT_EQ(page->BuildReminder()->Sound(), c.builtSound);
        if (edited) {
            EXPECT_EQ(page->CountField()->value(), 1);
            EXPECT_EQ(page->UnitList()->currentText(), "hour(s)");
            // Neither the "(none)" shown for a kept sound nor the call to BuildReminder counts as
            // an edit, so accept has nothing to apply.
            dialog->accept();
            EXPECT_TRUE(applied_.empty()) << "an unchanged event is applied";
        }
    }
}

// Advances read from a file that the count and unit controls cannot show: the page shows the nearest it
// can, and OK keeps the stored advance until the user changes it.
TEST_F(EventReminderPageTest, AnAdvanceThePageCannotShowIsKeptUntilChanged) {
    // unit is an Interval unit code, shownUnit a ReminderUnit position. Years have no entry in the
    // list and show as months: 2 years as 24, and 9 years as 108 cut to 99, the top of the field.
    // The largest count times 12 does not fit in 32 bits, so the cap has to hold there too. A
    // negative count shows as 0, and an unknown unit code as minutes.
    struct Case {
        const char* name;
        int unit;
        int count;
        int shownCount;
        int shownUnit;
    } const cases[] = {
        {"2 years", kUnitYear, 2, 24, kMonths},
        {"9 years", kUnitYear, 9, 99, kMonths},
        {"0x7FFFFFFF years", kUnitYear, std::numeric_limits<qint32>::max(), 99, kMonths},
        {"0x7FFFFFFF weeks", kUnitWeek, std::numeric_limits<qint32>::max(), 99, kWeeks},
        {"-5 minutes", kUnitMinute, -5, 0, kMinutes},
        {"an unknown unit counts minutes", 9, 45, 45, kMinutes},
        {"the lowest unit code", std::numeric_limits<qint32>::min(), 30, 30, kMinutes},
    };
    const TimeValue start = MakeTime(5, 3, 2021);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Interval stored = Interval::FromUnit(c.unit, c.count);
        const CDiaryEvent edited(DiaryEventFields{.description = "Dentist", .date = start},
                                 std::make_unique<CReminder>(stored, QString(), kNoDate));
        auto dialog = Open(start, &edited, SheetMode::SetReminder);
        CEventReminderPage* page = dialog->ReminderPage();
        EXPECT_EQ(page->CountField()->value(), c.shownCount);
        EXPECT_EQ(page->UnitList()->currentIndex(), c.shownUnit);
        EXPECT_EQ(page->BuildReminder()->GetInterval(), stored);

        // 5 differs from every shown count in the table, so setValue really emits a change;
        // setting the value already there would emit nothing. After it the interval comes from the
        // controls, in the unit shown.
        page->CountField()->setValue(5);
        EXPECT_EQ(page->BuildReminder()->GetInterval(), Interval::FromUnit(c.shownUnit + kUnitMinute, 5));
    }
}

TEST_F(EventReminderPageTest, TheChosenSoundBecomesTheDefault) {
    {
        auto dialog = Open(MakeTime(5, 3, 2021));
        EnterDetails(*dialog, "Dentist");
        CEventReminderPage* page = dialog->ReminderPage();
        page->ReminderOnButton()->click();
        ChooseSound(page->SoundList(), 3);
        ASSERT_TRUE(dialog->SetActivePage(kDetailsTab));
    }
    // Read once the dialog is gone. The fallback of -1 is no list position, so a setting that was
    // never written cannot pass for one.
    EXPECT_EQ(Settings::ReadInt(Settings::kDefaultReminderSound, -1), 3);

    auto dialog = Open(MakeTime(6, 3, 2021), nullptr, SheetMode::SetReminder);
    CEventReminderPage* page = dialog->ReminderPage();
    EXPECT_EQ(page->SoundList()->currentText(), "chime");
    EXPECT_EQ(page->BuildReminder()->Sound(), "chime");
}

// After the first event is applied, the reminder stays on but the advance goes from the 2 days
// entered back to 10 minutes. The sound is Gong, the one chosen last, and not alarm, which the
// setting named at the start.
TEST_F(EventReminderPageTest, AddAnotherKeepsTheFlagAndRestoresTheDefaults) {
    Settings::WriteInt(Settings::kDefaultReminderSound, 1);
    auto dialog = Open(MakeTime(5, 3, 2021), nullptr, SheetMode::SetReminder);
    CEventReminderPage* page = dialog->ReminderPage();
    page->CountField()->setValue(2);
    page->UnitList()->setCurrentIndex(kDays);
    ChooseSound(page->SoundList(), 4);
    dialog->AddAnother();
    ASSERT_EQ(applied_.size(), 1u);
    EXPECT_TRUE(page->IsReminderOn());
    EXPECT_EQ(page->CurrentInterval(), Interval::FromUnit(kUnitMinute, 10));
    ASSERT_TRUE(dialog->SetActivePage(kReminderTab));
    EXPECT_EQ(page->CountField()->value(), 10);
    EXPECT_EQ(page->UnitList()->currentText(), "minute(s)");
    EXPECT_EQ(page->SoundList()->currentText(), "Gong");
    EXPECT_EQ(page->BuildReminder()->Sound(), "Gong");
}

TEST_F(EventReminderPageTest, EmptyCountIsRefused) {
    auto dialog = Open(MakeTime(5, 3, 2021));
    EnterDetails(*dialog, "Dentist");
    CEventReminderPage* page = dialog->ReminderPage();
    page->ReminderOnButton()->click();
    // This empties the text, and an empty field must not pass for 0, which is itself a valid
    // advance. The page refuses to be left, so SetActivePage returns false and the Reminder page
    // stays active.
    page->CountField()->clear();
    EXPECT_FALSE(dialog->SetActivePage(kDetailsTab));
    EXPECT_EQ(dialog->ActiveIndex(), kReminderTab);
    EXPECT_EQ(messages_, QStringList{"Please enter an integer between 0 and 99."});
}

} // namespace
