// Every dialog and property sheet holds texts a third longer than English, as German and French are: with
// every text lengthened, and with each shipped translation, each window at its smallest size shows every
// label, button, check box, tab and column header whole and no two controls over each other.
#include "layout_faults.h"
#include "pseudo_translator.h"
#include "ts_file.h"

#include "app/about_dialog.h"
#include "app/fortune_cookie_dialog.h"
#include "data/address.h"
#include "data/diary_event.h"
#include "data/planner_backups.h"
#include "data/reminder.h"
#include "data/supplement_store.h"
#include "data/task.h"
#include "dialogs/address_property_sheet.h"
#include "dialogs/diary_event_dialog.h"
#include "dialogs/find_dialog.h"
#include "dialogs/go_to_date_dialog.h"
#include "dialogs/go_to_supplement_dialog.h"
#include "dialogs/help_window.h"
#include "dialogs/insert_diary_theme_dialog.h"
#include "dialogs/insert_supplements_dialog.h"
#include "dialogs/revert_backup_dialog.h"
#include "dialogs/task_property_sheet.h"
#include "printing/print_dialog_fixture.h"
#include "printing/print_layout_dialog.h"
#include "printing/print_preview.h"
#include "printing/printer_dialog.h"
#include "reminders/reminder_alarm_dialog.h"
#include "reminders/reminder_cursor.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// A window as a name for the fault reports and a function that makes it. Nothing is built until
// `open` is called, so the list can be made before any window exists, and the caller owns what
// comes back.
struct Window {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> open;
};

class LongTexts : public PrintDialogFixture {
protected:
    // Every window of the program but the main one, made anew each time so that it reads the
    // translation installed.
    std::vector<Window> Windows() {
        // Many of these windows are given pointers or references to members of the fixture, so
        // each must be gone before the fixture is. A new window of the program is tested in all
        // three languages of texts below once it has a line here.
        return {
            {"event sheet",
             [this] {
                 return std::make_unique<CDiaryEventDialog>(&event_, eventFields_.date, ignore_, nullptr);
             }},
            {"task sheet", [this] { return std::make_unique<CTaskPropertySheet>(&task_, ignore_, nullptr); }},
            {"small address sheet",
             [this] { return std::make_unique<CAddressPropertySheet>(&address_, ignore_, nullptr, true); }},
            {"large address sheet",
             [this] { return std::make_unique<CAddressPropertySheet>(&address_, ignore_, nullptr, false); }},
            {"find", [this] { return std::make_unique<CFindDialog>(doc_, QString(), FindOptions{}); }},
            {"go to date", [] { return std::make_unique<CGoToDateDialog>(); }},
            {"go to supplement",
             [this] { return std::make_unique<CGoToSupplementDialog>(library_, QString(), QString()); }},
            {"insert supplements",
             [this] { return std::make_unique<CInsertSupplementsDialog>(inUse_, library_, folder_.path()); }},
            {"insert diary theme",
             [this] {
                 return std::make_unique<CInsertDiaryThemeDialog>(holidays_, themes_, folder_.path(),
                                                                  folder_.path());
             }},
            {"revert to backup",
             [] { return std::make_unique<CRevertToBackupDialog>(std::vector<PlannerBackups::Backup>{}); }},
            {"help", [this] { return std::make_unique<CHelpWindow>(folder_.path()); }},
            {"about", [] { return std::make_unique<CAboutDialog>(); }},
            {"fortune cookie", [] { return std::make_unique<CFortuneCookieDialog>(); }},
            {"reminder alarm", [this] { return std::make_unique<CReminderAlarmDialog>(cursor_); }},
            {"print calendar", [this] { return PrintDialogOf(SectionId::Calendar); }},
            {"print diary", [this] { return PrintDialogOf(SectionId::Diary); }},
            {"print tasks", [this] { return PrintDialogOf(SectionId::Tasks); }},
            {"print addresses", [this] { return PrintDialogOf(SectionId::Addresses); }},
            {"print supplements", [this] { return PrintDialogOf(SectionId::Supplements); }},
            {"print layout",
             [this] {
                 return std::make_unique<CPrintLayoutDialog>(*view_.SectionObject(SectionId::Diary), nullptr,
                                                             &printer_);
             }},
            {"printer", [this] { return std::make_unique<CTessarinePrinterDialog>(printer_); }},
            {"print preview",
             [this] {
                 return std::make_unique<CPrintPreviewFrame>(doc_, SectionId::Tasks, nullptr, printer_,
                                                             nullptr);
             }},
        };
    }

    // The section is switched first because the dialog takes its context from the view as it then
    // stands. The view is shared and stays on that section afterwards.
    std::unique_ptr<QWidget> PrintDialogOf(SectionId section) {
        view_.SwitchToSection(section);
        return std::make_unique<CPrintSectionDialog>(PrintContextOf(view_, &printer_));
    }

    // The faults of every window at its smallest size, each tab page of it in turn; with `letters`, the
    // shortcut letters shared on one page too.
    QStringList Faults(bool letters) {
        QStringList faults;
        for (const Window& window : Windows()) {
            // The window lives for one turn of the loop, so the next one opens with this one gone.
            const std::unique_ptr<QWidget> widget = window.open();
            ShowAtSmallest(*widget);
            // Judges the window as it stands at the call, so the same function serves for each
            // page; `where` leads each fault and tells window and page, as in "event sheet page 2:
            // cut off: ...".
            const auto check = [&](const QString& where) {
                for (const QString& fault : LayoutFaults(*widget))
                    faults.append(where + QStringLiteral(": ") + fault);
                if (letters) {
                    for (const QString& clash : ShortcutClashes(*widget))
                        faults.append(where + QStringLiteral(": shortcut ") + clash);
                }
            };
            // This covers a window without tabs and the page a tabbed one opens on, which is why
            // the loop below starts at index 1.
            check(QString::fromLatin1(window.name));
            // The window is not made small again for a further page: a tab widget's minimum
            // already allows for the largest of its pages. Pages are numbered from 1 in the
            // report, so index 1 reads "page 2".
            for (QTabWidget* tabs : widget->findChildren<QTabWidget*>()) {
                for (int i = 1; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    // Lets the page just turned to be laid out before its controls are measured.
                    QApplication::processEvents();
                    check(QString::fromLatin1(window.name) + QStringLiteral(" page ") +
                          QString::number(i + 1));
                }
            }
        }
        return faults;
    }

    // The sheets want a function to hand their item to; the tests look at the windows and have no
    // use for one.
    const std::function<void(std::unique_ptr<CItem>, InsertMode)> ignore_ = [](std::unique_ptr<CItem>,
                                                                               InsertMode) {};
    // Must stand before event_ and task_, which are made from it: members are initialised in the
    // order they are declared. It describes a dentist's visit on 10 June 2021 at 9:00.
    DiaryEventFields eventFields_ = [] {
        DiaryEventFields fields;
        fields.description = QStringLiteral("Dentist");
        fields.date = MakeTime(10, 6, 2021);
        fields.startTime = MakeSpan(0, 9, 0);
        return fields;
    }();
    const CDiaryEvent event_{eventFields_, std::make_unique<CReminder>()};
    const CTask task_{eventFields_, false};
    const CAddress address_{AddressFields{}};
    SupplementStore library_;
    SupplementStore inUse_;
    QStringList holidays_;
    QStringList themes_;
    // Refers to the document of the base fixture, which is complete before any member here is
    // made.
    ReminderCursor cursor_{doc_.Reminders()};
};

// What the checks catch, on a window built to fail them, and how the texts are lengthened.
TEST(LayoutChecks, CatchCutsOverlapsAndSharedLetters) {
    // The window has no layout, so the controls keep the places given to them by hand. It stands
    // on the stack and deletes its children, the three controls, when the test ends.
    QWidget window;
    auto* narrow = new QPushButton(QStringLiteral("&Remove all the entries"), &window);
    // Given its full height but a width of 40, the button can be cut off in width alone.
    narrow->setGeometry(0, 0, 40, narrow->sizeHint().height());
    auto* first = new QLabel(QStringLiteral("&Reminder:"), &window);
    first->setGeometry(0, 40, first->sizeHint().width(), first->sizeHint().height());
    auto* second = new QCheckBox(QStringLiteral("Repeat &every"), &window);
    // Ten pixels to the right of the label and on the same line, so the two overlap; both have the
    // size they ask for, so neither is reported as cut off.
    second->setGeometry(10, 40, second->sizeHint().width(), second->sizeHint().height());
    window.resize(300, 100);
    window.show();
    EXPECT_EQ(LayoutFaults(window),
              (QStringList{"cut off: QPushButton \"&Remove all the entries\"",
                           "overlap: QLabel \"&Reminder:\" and QCheckBox \"Repeat &every\""}));
    // Button and label both mark their R, reported in lower case. The check box marks its e and
    // clashes with neither.
    EXPECT_EQ(ShortcutClashes(window), (QStringList{"'r' &Remove all the entries", "'r' &Reminder:"}));
    second->hide(); // a control on a tab page not shown
    EXPECT_EQ(LayoutFaults(window), QStringList{"cut off: QPushButton \"&Remove all the entries\""});

    // Each line grows by a third, rounded up: "Dentist" has 7 letters and gains three, "at %1" has
    // 5 characters and gains two. Tags do not count, so "<b>%1</b>" gains one for its two
    // characters. What follows a tab is a key name and stays as it is, the added letters going
    // before it.
    const struct {
        const char* source;
        const char* lengthened;
    } cases[] = {
        {"&Save", "&Saveäö"},
        {"Save &As...\tCtrl+Shift+S", "Save &As...äöüé\tCtrl+Shift+S"},
        {"<b>%1</b>", "<b>%1</b>ä"},
        {"Dentist\nat %1", "Dentistäöü\nat %1äö"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lengthened(QString::fromUtf8(c.source)).toStdString(), c.lengthened);
}

TEST_F(LongTexts, EnglishFitsEveryWindow) {
    const QStringList faults = Faults(false);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(LongTexts, TextsAThirdLongerFitEveryWindow) {
    // Must be there before Faults opens the first window, since a window reads its texts as it is
    // made, and must live until the last is closed.
    const PseudoTranslator longer;
    const QStringList faults = Faults(false);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Each shipped translation as the program loads it, its shortcut letters chosen anew for each window.
TEST_F(LongTexts, EveryTranslationFitsEveryWindow) {
    for (const QString& language : ShippedLanguages()) {
        QTranslator translator;
        // A translation that cannot be loaded ends the test here, and the languages after it are
        // not looked at.
        ASSERT_TRUE(translator.load(BuiltQmFile(language))) << language.toStdString();
        // A translation with nothing finished yet reads as English.
        if (translator.isEmpty())
            continue;
        // Installed before the windows are made and taken out before the result is judged, so the
        // next language does not start with this one still in place. The shortcut letters are
        // checked here too, as a translation brings its own.
        QCoreApplication::installTranslator(&translator);
        const QStringList faults = Faults(true);
        QCoreApplication::removeTranslator(&translator);
        EXPECT_TRUE(faults.isEmpty()) << language.toStdString() << ":\n" << faults.join(u'\n').toStdString();
    }
}

} // namespace
