// The Print dialog and its range panels, driven through their real widgets.
#include "print_dialog_fixture.h"

#include "data/address.h"
#include "data/supplement.h"
#include "data/supplement_store.h"
#include "datetime/fields/date_field.h"
#include "datetime/names.h"
#include "dialogs/help.h"
#include "platform/setting_entries.h"
#include "printing/print_layout_dialog.h"
#include "sections/addresses/address_pair.h"
#include "sections/addresses/address_range_panel.h"
#include "sections/calendar/calendar_range_panel.h"
#include "sections/diary/diary_range_panel.h"
#include "sections/supplements/supplements_range_panel.h"
#include "sections/tasks/tasks_range_panel.h"
#include "support/help_texts.h"
#include "support/typing.h"

#include "resources/strings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

namespace {

// Works the Print dialog the way a user does, by clicking sections, typing into the panels' fields
// and pressing its buttons, and then reads the outcome from the widgets and the settings. The
// dialog opens on the section the view shows and swaps in that section's range panel; a panel with
// a bad value holds the user back. Print and Close keep what was chosen, while Cancel restores the
// settings as they were. A dialog opened after that shows what has really been stored.
const QString kDiaryKey = QStringLiteral("Diary");
const QString kTasksKey = QStringLiteral("Tasks");

class PrintSectionDialogTest : public PrintDialogFixture {
protected:
    // Sends a real mouse click to the row of the section, whose number is IndexOf(section). The
    // item's rectangle is in viewport coordinates, so the click goes to the viewport.
    void ClickSection(CPrintSectionDialog& dialog, SectionId section) {
        SectionChoiceList* list = dialog.SectionList();
        const QRect rect = list->visualItemRect(list->item(IndexOf(section)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Finds the Diary's panel by section, so it also works while another section's panel is the
    // current one.
    CDiaryRangePanel* DiaryPanel(CPrintSectionDialog& dialog) {
        return dynamic_cast<CDiaryRangePanel*>(dialog.Panel(SectionId::Diary));
    }
    // Leaves the view on the Addresses with the new address selected. The switch comes first
    // because Pair() belongs to the section shown, and the reference cast throws if that is not an
    // AddressPair.
    void AddSelectedAddress() {
        view_.SwitchToSection(SectionId::Addresses);
        AddressFields fields;
        fields.texts[AddressFields::LastName] = QStringLiteral("Adams");
        dynamic_cast<AddressPair&>(*view_.Pair())
            .InsertItem(std::make_unique<CAddress>(fields), InsertMode::Add);
    }
};

// Names the sections twice over from the start, longer than any language names them, the last the longest.
class DoubledNames : public QTranslator {
public:
    DoubledNames() { QCoreApplication::installTranslator(this); }
    ~DoubledNames() override { QCoreApplication::removeTranslator(this); }
    // Answers for a single text and returns a null string for all others, which tells Qt that
    // there is no translation here, so the other names stay as they are.
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        return qstrcmp(context, "Strings") == 0 && text == u"Supplements" ? text + u' ' + text : QString();
    }
    // A QTranslator with no loaded file reports itself empty; this one answers from code and has
    // to say otherwise.
    bool isEmpty() const override { return false; }
};
// Holds the translator as a base class, because base classes are built in the order they are
// listed. Named before the fixture, it is installed before any part of the fixture exists and
// removed only after the fixture is gone.
struct WithDoubledNames {
    DoubledNames translator_;
};
class TranslatedPrintSectionDialogTest : public WithDoubledNames, public PrintDialogFixture {};

// Each section's name shows whole, a long last one ("Supplements Supplements") as well as the first.
TEST_F(TranslatedPrintSectionDialogTest, EverySectionNameShowsWhole) {
    auto dialog = OpenPrintDialog();
    SectionChoiceList* list = dialog->SectionList();
    // Confirms that the long name is really in the list; with the plain one the width checks would
    // be too easy to pass.
    ASSERT_EQ(list->item(4)->text(), "Supplements Supplements");
    for (int row = 0; row < list->count(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        // The row has to be at least as wide as its text in the list's own font, and the next
        // check wants it wholly inside the viewport, so that no name is cut off or scrolled away.
        EXPECT_GE(rect.width(), list->fontMetrics().horizontalAdvance(list->item(row)->text())) << row;
        EXPECT_TRUE(list->viewport()->rect().contains(rect)) << row;
    }
}

TEST_F(PrintSectionDialogTest, OpensOnTheSectionShownWithEverySectionListed) {
    view_.SwitchToSection(SectionId::Tasks);
    auto dialog = OpenPrintDialog();
    EXPECT_EQ(dialog->windowTitle(), "Print");
    ASSERT_EQ(dialog->SectionList()->count(), kSectionCount);
    EXPECT_EQ(dialog->SectionList()->item(1)->text(), "Diary");
    EXPECT_FALSE(dialog->SectionList()->item(4)->icon().isNull());
    EXPECT_EQ(dialog->SelectedSection(), SectionId::Tasks);
    // The selected section and the visible panel are kept in step, so both are checked.
    EXPECT_EQ(dialog->CurrentPanel(), dialog->Panel(SectionId::Tasks));
    EXPECT_TRUE(dialog->CurrentPanel()->isVisible());
    // The default button is the one that Enter in a field of the dialog presses.
    EXPECT_TRUE(dialog->PrintButton()->isDefault());
}

TEST_F(PrintSectionDialogTest, SelectedAddressIsOfferedOnlyFromTheAddresses) {
    AddSelectedAddress();
    {
        auto dialog = OpenPrintDialog();
        auto* panel = dynamic_cast<CAddressesRangePanel*>(dialog->CurrentPanel());
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->ChoiceButton(CAddressesRangePanel::kSelected)->isEnabled());
        // A selected address is offered but not chosen for the user: All stays the starting
        // choice.
        EXPECT_TRUE(panel->ChoiceButton(CAddressesRangePanel::kAll)->isChecked());
    }
    // The address is still selected in its own section, but the view now shows the Diary, so the
    // choice has to be off even when the user goes to the Addresses inside the dialog.
    view_.SwitchToSection(SectionId::Diary);
    auto dialog = OpenPrintDialog();
    ClickSection(*dialog, SectionId::Addresses);
    auto* panel = dynamic_cast<CAddressesRangePanel*>(dialog->CurrentPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ChoiceButton(CAddressesRangePanel::kSelected)->isEnabled());
}

TEST_F(PrintSectionDialogTest, SelectedAddressIsForOneJobOnly) {
    AddSelectedAddress();
    // Type 1 is the one behind kMarked, which the second dialog is expected to bring back.
    Settings::WriteInt(Settings::kAddressType, QStringLiteral("Addresses"), 1);
    {
        auto dialog = OpenPrintDialog();
        auto* panel = dynamic_cast<CAddressesRangePanel*>(dialog->CurrentPanel());
        panel->ChoiceButton(CAddressesRangePanel::kSelected)->click();
        dialog->PrintButton()->click();
        EXPECT_EQ(dialog->result(), CPrintSectionDialog::kPrintResult);
    }
    // The choice is left in the settings after Print, where the job can find it. The default of 0
    // makes a missing entry fail the check.
    EXPECT_EQ(Settings::ReadInt(Settings::kPrintSelection, QStringLiteral("Addresses"), 0), 1);
    // The address is still selected and could be offered again, so finding Marked checked shows
    // that the one-time choice was dropped on purpose.
    auto dialog = OpenPrintDialog();
    auto* panel = dynamic_cast<CAddressesRangePanel*>(dialog->CurrentPanel());
    EXPECT_TRUE(panel->ChoiceButton(CAddressesRangePanel::kMarked)->isChecked())
        << "the last Type comes back";
}

TEST_F(PrintSectionDialogTest, ACountOutOfRangeKeepsTheSection) {
    auto dialog = OpenPrintDialog();
    ASSERT_EQ(dialog->SelectedSection(), SectionId::Diary);
    CDiaryRangePanel* panel = DiaryPanel(*dialog);
    // The lowest count allowed is 1, so 0 is the nearest value that has to be refused.
    TypeInto(panel->CountField()->findChild<QLineEdit*>(), QStringLiteral("0"));
    ClickSection(*dialog, SectionId::Tasks);
    EXPECT_EQ(recorder_.Texts(), QStringList{"Please enter an integer between 1 and 100."});
    EXPECT_EQ(dialog->SelectedSection(), SectionId::Diary);
    // A click moves the list's row by itself, so the dialog has to put it back; otherwise the
    // highlighted row and the panel would belong to different sections.
    EXPECT_EQ(dialog->SectionList()->currentRow(), IndexOf(SectionId::Diary));
    EXPECT_EQ(dialog->CurrentPanel(), panel);
    // The keyboard is held back the same way.
    recorder_.requests.clear();
    // Changes the row without a mouse event, as the arrow keys would. The recorder was emptied
    // just before, so exactly one message must come from this attempt.
    dialog->SectionList()->setCurrentRow(IndexOf(SectionId::Calendar));
    EXPECT_EQ(recorder_.Texts().size(), 1);
    EXPECT_EQ(dialog->SectionList()->currentRow(), IndexOf(SectionId::Diary));
    // Print does not go ahead either.
    dialog->PrintButton()->click();
    EXPECT_TRUE(dialog->isVisible());
    // A refused Print must not store the section either, so the entry is still missing.
    EXPECT_FALSE(Settings::Contains(Settings::kPrintSection));
}

// Values changed on two panels: Cancel leaves the settings file byte for byte as it was, Close keeps them.
TEST_F(PrintSectionDialogTest, CancelPutsEverythingBackAndCloseKeepsIt) {
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "Close");
        // Both rounds start from the same three settings, so whatever Cancel or Close did in one
        // cannot help the other.
        Settings::WriteInt(Settings::kDiaryForAmount, kDiaryKey, 3);
        Settings::WriteInt(Settings::kPrintSection, 2);
        // Missing at the start, so a Cancel that only put a default value back would leave an
        // extra entry and change the bytes of the file.
        Settings::Remove(Settings::kTaskStatus, kTasksKey);
        const QByteArray before = SettingsFile();
        ASSERT_FALSE(before.isEmpty());

        auto dialog = OpenPrintDialog();
        CDiaryRangePanel* diary = DiaryPanel(*dialog);
        // The stored amount of 3 is shown, so the 5 typed next is a real change.
        EXPECT_EQ(diary->CountField()->value(), 3);
        TypeInto(diary->CountField()->findChild<QLineEdit*>(), QStringLiteral("5"));
        // Leaving the Diary is accepted only because 5 is a valid count. The assertion makes sure
        // that the Tasks panel is the one being changed next.
        ClickSection(*dialog, SectionId::Tasks);
        ASSERT_EQ(dialog->SelectedSection(), SectionId::Tasks);
        auto* tasks = dynamic_cast<CTasksRangePanel*>(dialog->CurrentPanel());
        tasks->Choice(2)->click();
        // A third section, so that changes on two panels already left have to survive, and so that
        // the section stored by Close differs from the 2 written above.
        ClickSection(*dialog, SectionId::Calendar);
        if (cancel) {
            dialog->reject();
            EXPECT_EQ(SettingsFile(), before);
        } else {
            dialog->CloseButton()->click();
            // The same value as QDialog::Rejected, so the result cannot tell Close from Cancel;
            // only the settings do.
            EXPECT_EQ(dialog->result(), 0);
            EXPECT_EQ(Settings::ReadInt(Settings::kDiaryForAmount, kDiaryKey, 0), 5);
            EXPECT_EQ(Settings::ReadInt(Settings::kTaskStatus, kTasksKey, 0), 2);
            EXPECT_EQ(Settings::ReadInt(Settings::kPrintSection, -1), IndexOf(SectionId::Calendar));
        }
        EXPECT_TRUE(recorder_.Texts().isEmpty());
    }
}

TEST_F(PrintSectionDialogTest, EscInAPanelCancelsAndEnterPrints) {
    for (const bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "Enter");
        auto dialog = OpenPrintDialog();
        // The keys are sent to the line edit inside the spin box, where a typing user has the
        // focus, and have to take effect on the whole dialog from there.
        QWidget* count = DiaryPanel(*dialog)->CountField()->findChild<QLineEdit*>();
        TypeInto(count, QStringLiteral("9"));
        QTest::keyClick(count, esc ? Qt::Key_Escape : Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
        // isVisibleTo leaves aside that the dialog is already hidden, so it tells whether the key
        // has closed the panel by itself.
        EXPECT_TRUE(DiaryPanel(*dialog)->isVisibleTo(dialog.get())) << "the panel stays in its box";
        EXPECT_EQ(dialog->result(), esc ? QDialog::Rejected : CPrintSectionDialog::kPrintResult);
        // Esc has to come first in the loop. Enter stores the amount, and in the opposite order
        // the entry would already be there when Cancel restores the settings.
        EXPECT_EQ(Settings::Contains(Settings::kDiaryForAmount, kDiaryKey), !esc);
    }
}

TEST_F(PrintSectionDialogTest, DiaryWeekRuleAfterLayoutOkWithAWeekStyle) {
    // A month of week pages stays a month: only the start moves to its Monday.
    Settings::WriteInt(Settings::kDiaryForAmount, kDiaryKey, 1);
    // One month is stored before the dialog opens, so the panel starts from it and the week rule
    // has a range it could wrongly change.
    Settings::WriteInt(Settings::kDiaryForType, kDiaryKey, CDiaryRangePanel::kMonths);
    auto dialog = OpenPrintDialog();
    CDiaryRangePanel* panel = DiaryPanel(*dialog);
    EXPECT_TRUE(panel->UnitList()->isEnabled());
    EXPECT_EQ(panel->FromField()->GetValue(), MakeTime(10, 6, 2021));
    // Takes the place of running the layout window: it picks the style, accepts and hands back the
    // result, after which the Print dialog goes on as if the user had pressed OK.
    dialog->SetDialogRunner([](QDialog& shown) {
        auto& layout = dynamic_cast<CPrintLayoutDialog&>(shown);
        EXPECT_EQ(layout.windowTitle(), "Print Layout - Diary");
        layout.StyleList()->setCurrentIndex(3); // "Seven day"
        layout.accept();
        return layout.result();
    });
    dialog->LayoutButton()->click();
    EXPECT_EQ(Settings::ReadInt(Settings::kPrintStyle, kDiaryKey, 0), 3);
    // 10 June 2021 is a Thursday, so the start goes back three days to Monday the 7th.
    EXPECT_EQ(panel->FromField()->GetValue(), MakeTime(7, 6, 2021)) << "the Monday of the week";
    EXPECT_EQ(panel->UnitList()->currentIndex(), CDiaryRangePanel::kMonths);
    EXPECT_EQ(panel->CountField()->value(), 1);
    EXPECT_TRUE(panel->UnitList()->isEnabled());
    // Reopened in the week style, the range is still the one chosen.
    dialog->CloseButton()->click();
    auto reopened = OpenPrintDialog();
    EXPECT_EQ(DiaryPanel(*reopened)->UnitList()->currentIndex(), CDiaryRangePanel::kMonths);
    EXPECT_EQ(DiaryPanel(*reopened)->CountField()->value(), 1);
    EXPECT_TRUE(DiaryPanel(*reopened)->UnitList()->isEnabled());
    // The new dialog has its own panels, and from here on the pointer must mean the one in the
    // visible window.
    panel = DiaryPanel(*reopened);
    // Leaving the From field after typing a Thursday moves it back to Monday again.
    TypeInto(panel->FromField(), QStringLiteral("24 June 2021"));
    panel->CountField()->setFocus();
    // From Thursday the 24th three days back again give Monday the 21st.
    EXPECT_EQ(panel->FromField()->GetValue(), MakeTime(21, 6, 2021));
}

// In the United States seven-day pages begin on Sunday; five-day pages begin on Monday anywhere.
TEST_F(PrintSectionDialogTest, DiaryWeekRuleFollowsTheLocaleFirstDay) {
    // In force until the test ends and set up before any dialog exists. It also decides how dates
    // are typed, which is why the month comes first below.
    ScopedDateNames names(QLocale(QLocale::English, QLocale::UnitedStates));
    // Both rows start from Thursday 24 June: style 3, the seven-day one, goes back four days to
    // Sunday the 20th, and style 2 goes back three to Monday the 21st.
    const struct {
        int style;
        TimeValue start;
    } cases[] = {{3, MakeTime(20, 6, 2021)}, {2, MakeTime(21, 6, 2021)}};
    for (const auto& c : cases) {
        // Stored before the dialog opens, so the rule has to follow from the settings alone,
        // without a visit to the layout window.
        Settings::WriteInt(Settings::kPrintStyle, kDiaryKey, c.style);
        auto dialog = OpenPrintDialog();
        CDiaryRangePanel* panel = DiaryPanel(*dialog);
        TypeInto(panel->FromField(), QStringLiteral("6/24/21")); // a Thursday
        panel->CountField()->setFocus();
        EXPECT_EQ(panel->FromField()->GetValue(), c.start) << c.style;
        dialog->CloseButton()->click();
    }
}

TEST_F(PrintSectionDialogTest, DiarySelectedDayPrintsOneDay) {
    auto dialog = OpenPrintDialog();
    CDiaryRangePanel* panel = DiaryPanel(*dialog);
    ASSERT_TRUE(panel->SelectedDayButton()->isEnabled()) << "the diary on screen has a selected day";
    // A selected day is on offer, yet the run of days stays the starting choice until the user
    // clicks.
    EXPECT_TRUE(panel->FromButton()->isChecked());
    panel->SelectedDayButton()->click();
    // The count and unit are set by the click itself, so the panel shows the range that will be
    // printed: one day.
    EXPECT_EQ(panel->CountField()->value(), 1);
    EXPECT_EQ(panel->UnitList()->currentIndex(), CDiaryRangePanel::kDays);
    dialog->CloseButton()->click();
    // The choice is stored as a flag and not as a date.
    EXPECT_EQ(Settings::ReadInt(Settings::kPrintSelection, kDiaryKey, 0), 1);
    EXPECT_FALSE(Settings::Contains(Settings::kFromDate, kDiaryKey)) << "only a run of days keeps its start";
}

TEST_F(PrintSectionDialogTest, CalendarThisYearIsTwelveMonthsFromJanuary) {
    view_.SwitchToSection(SectionId::Calendar);
    auto dialog = OpenPrintDialog();
    auto* panel = dynamic_cast<CCalendarRangePanel*>(dialog->CurrentPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ThisYearButton()->isChecked());
    // The year comes from the fixture's date in 2021, so the twelve months run from 1 January of
    // that year.
    EXPECT_EQ(panel->FromField()->GetValue(), MakeTime(1, 1, 2021));
    EXPECT_EQ(panel->CountField()->value(), 12);
    // Typing a start of one's own chooses "From"; leaving the field goes to the first of the month.
    TypeInto(panel->FromField(), QStringLiteral("17 March 2022"));
    // Checked before the focus moves: the choice changes while the user types, but the date is not
    // yet corrected.
    EXPECT_TRUE(panel->FromButton()->isChecked());
    panel->CountField()->setFocus();
    // A calendar is printed by whole months, so 17 March becomes 1 March.
    EXPECT_EQ(panel->FromField()->GetValue(), MakeTime(1, 3, 2022));
    dialog->CloseButton()->click();
    EXPECT_EQ(Settings::ReadInt(Settings::kFromButton, QStringLiteral("Calendar"), 0), 1);
    // The corrected date is what gets stored, as text in the form the language writes it.
    EXPECT_EQ(Settings::ReadString(Settings::kFromDate, QStringLiteral("Calendar")), "1 March 2022");
}

TEST_F(PrintSectionDialogTest, SupplementsPrintAllOneOrAGroup) {
    {
        // Opened while the document has no supplements. The later dialog is a new one, so its list
        // is built after they have been added.
        auto empty = OpenPrintDialog();
        ClickSection(*empty, SectionId::Supplements);
        auto* panel = dynamic_cast<CSupplementsRangePanel*>(empty->CurrentPanel());
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->List()->isEnabled()) << "no supplements to choose from";
        EXPECT_FALSE(panel->AllButton()->isEnabled());
        EXPECT_FALSE(panel->SupplementButton()->isEnabled());
        empty->reject();
    }
    // The folder gives the group and the file name without its ending gives the supplement: Sport
    // holds Cricket and Rugby, Travel holds Berlin.
    for (const char* path : {"/s/Sport/Cricket.Sup", "/s/Sport/Rugby.Sup", "/s/Travel/Berlin.Sup"})
        doc_.Supplements().Insert(std::make_unique<CSupplement>(nullptr, QString::fromLatin1(path)));
    // Run once after the last insertion and before the dialog that lists the groups is opened.
    doc_.Supplements().RebuildGroups();
    const QString key = QStringLiteral("Supplements");
    // Travel is the second of the two groups, so finding it current later shows that the stored
    // name was used and not simply the first entry.
    Settings::WriteString(Settings::kSupplementGroup, key, QStringLiteral("Travel"));
    Settings::WriteString(Settings::kSupplement, key, QString());

    auto dialog = OpenPrintDialog();
    ClickSection(*dialog, SectionId::Supplements);
    auto* panel = dynamic_cast<CSupplementsRangePanel*>(dialog->CurrentPanel());
    EXPECT_TRUE(panel->AllButton()->isChecked());
    QTreeWidget* list = panel->List();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1)) << "the group last chosen";
    // The second child of the first group, which is Rugby in Sport. It is set in code and not
    // clicked, and the radio button still has to follow.
    list->setCurrentItem(list->topLevelItem(0)->child(1));
    EXPECT_TRUE(panel->SupplementButton()->isChecked()) << "choosing an entry chooses one supplement";
    dialog->CloseButton()->click();
    // The defaults given here and on the next line are the opposite of the expected values, so an
    // entry that was never written fails the check.
    EXPECT_EQ(Settings::ReadInt(Settings::kAllButton, key, 1), 0);
    EXPECT_EQ(Settings::ReadInt(Settings::kSupplementButton, key, 0), 1);
    EXPECT_EQ(Settings::ReadString(Settings::kSupplementGroup, key), "Sport");
    EXPECT_EQ(Settings::ReadString(Settings::kSupplement, key), "Rugby");
}

// Every control of the dialog and of each panel explains itself.
TEST_F(PrintSectionDialogTest, EveryControlHasAHelpText) {
    // Each section is made current once before the check, so that all five panels have been in
    // use.
    auto dialog = OpenPrintDialog();
    for (const SectionTraits& traits : AllSectionTraits())
        dialog->SectionList()->setCurrentRow(IndexOf(traits.id));
    // The function names the widgets to pass over: those with a negative number and the range
    // panels themselves, whose controls carry the help.
    ExpectHelpForNumberedControls(*dialog, [](QWidget* control, int id) {
        return id < 0 || qobject_cast<CPrintRangePanel*>(control) != nullptr;
    });
}

} // namespace
