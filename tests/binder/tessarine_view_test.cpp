// The planner view: tab measuring and placing, section switching, hit testing, keys, mouse and context
// menus, the paste rules and the clipboard, checked on a real view widget with the offscreen platform.
#include "binder/binder_page.h"
#include "binder/command_router_menu.h"
#include "binder/command_router_messages.h"
#include "binder/item_selection.h"
#include "binder/page_pair.h"
#include "binder/placeholder_section.h"
#include "binder/planner_section.h"
#include "binder/section_tab.h"
#include "binder/tessarine_view.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "resources/help_ids.h"
#include "support/message_recorder.h"
#include "support/scoped_hook.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

// ---- a section whose pair accepts pastes and records what it is given ----

struct PasteLog {
    // The log owns the pasted records, so a test can still examine them after the command has
    // returned.
    std::vector<std::unique_ptr<CItem>> items;
    // Holds the text as the pair receives it, after any trimming by the view.
    QStringList texts;
    int deletions = 0;
};

// Deleting needs both the switch and a selected item, so an empty selection cannot be deleted even
// while canDelete is true.
class RecordingSelection : public ItemSelection {
public:
    // Tests turn this off to have an item that is selected, and so can be copied, but may not be
    // deleted.
    bool canDelete = true;
    bool CanDelete() const override { return canDelete && Item(); }
};

class RecordingPair : public PagePair {
public:
    // The positions start at page 1, which is neither end of the section. The selection is a
    // RecordingSelection, which the Cut test relies on when it casts.
    RecordingPair(const PageContext& context, PasteLog& log)
        : PagePair(context, std::make_unique<PageNumberPosition>(context.section, 1),
                   std::make_unique<PageNumberPosition>(context.section, 1),
                   std::make_unique<PageNumberPosition>(context.section, 1),
                   std::make_unique<RecordingSelection>(), true),
          log_(log) {
        SetPages(std::make_unique<BinderPage>(context.colour, PairSide::Left),
                 std::make_unique<BinderPage>(context.colour, PairSide::Right));
    }
    // Takes over the record from the view and passes it on to the log.
    void Paste(std::unique_ptr<CItem> item) override { log_.items.push_back(std::move(item)); }
    void PasteText(const QString& text) override { log_.texts.append(text); }
    // Counts the call and lets go of the item without destroying it: the selected tasks are local
    // variables of the tests.
    void DeleteSelection() override {
        ++log_.deletions;
        Selection().SetItem(nullptr);
    }
    // Pages 1 to 4 are neither start nor end: 0 is already the start and 5 the end.
    bool IsStart(const PagePosition& p) const override { return PageNumberPosition::Of(p).value <= 0; }
    bool IsEnd(const PagePosition& p) const override { return PageNumberPosition::Of(p).value > 4; }

private:
    // Only a reference, so the log must outlive the pair. The tests declare it before the document
    // and the view, which are then destroyed first.
    PasteLog& log_;
};

// Passes its log to each pair it creates, so pastes and deletions can still be checked after the
// view has switched sections and built a new pair.
class RecordingSection : public PlannerSection {
public:
    RecordingSection(CTessarineDoc& document, SectionId id, PasteLog& log)
        : PlannerSection(document, id), log_(log) {}
    std::unique_ptr<PagePosition> NewPosition() override {
        return std::make_unique<PageNumberPosition>(Id());
    }
    // First gives page 0, where IsStart holds. Any other mode gives page 1, and the mode is
    // returned unchanged.
    PositionMode SetPosition(PagePosition& position, PositionMode mode) override {
        PageNumberPosition::Of(position).value = mode == PositionMode::First ? 0 : 1;
        return mode;
    }
    // The given position is ignored: a new pair starts at page 1.
    std::unique_ptr<PagePair> CreatePagePair(const PageContext& context, const PagePosition*) override {
        return std::make_unique<RecordingPair>(context, log_);
    }

private:
    PasteLog& log_;
};

// A document whose Tasks section is a RecordingSection.
std::unique_ptr<CTessarineDoc> MakeDocument(PasteLog& log) {
    // The factory captures the log by reference, so the log has to live as long as the document
    // that may call it.
    return std::make_unique<CTessarineDoc>(
        false, [&log](CTessarineDoc& doc, SectionId id) -> std::unique_ptr<PlannerSectionData> {
            if (id == SectionId::Tasks)
                return std::make_unique<RecordingSection>(doc, id, log);
            // The other sections, the Diary among them, are plain ones. The lambda names its
            // return type because the two branches return different unique_ptr types.
            return std::make_unique<PlainSection>(doc, id);
        });
}

class ViewTest : public ::testing::Test {
protected:
    // The clipboard belongs to the whole process, so text left by an earlier test could otherwise
    // enable Paste in the next one.
    void SetUp() override { QGuiApplication::clipboard()->clear(); }

    // The size is set before the first update, and the geometry is then computed directly, so tabs
    // and rectangles can be read without showing the window. The document may be null, as in the
    // tests of tabs and geometry. Otherwise the caller owns it and declares it before the view, so
    // that it outlives it.
    std::unique_ptr<CTessarineView> MakeView(CTessarineDoc* doc, QSize size) {
        auto view = std::make_unique<CTessarineView>(doc, nullptr);
        view->resize(size);
        view->OnInitialUpdate();
        view->RecomputeGeometry();
        return view;
    }

    std::vector<QMenu*> shownMenus_;
    int menusShown_ = 0;
    // Answers Yes to message boxes and keeps their texts, so a question neither blocks the test
    // nor goes unseen.
    MessageRecorder recorder_{QMessageBox::Yes};
    // Counts the menu and returns 0 at once instead of waiting for a choice. As the last member it
    // is destroyed before the counters its lambda writes to.
    ScopedHook<SetPopupRunnerForTesting> popupRunner_{[this](QMenu& menu, QPoint) {
        shownMenus_.push_back(&menu);
        ++menusShown_;
        return 0;
    }};
};

// Gives one flag for each tab in the view's order (Calendar, Diary, Tasks, Addresses,
// Supplements), true for a tab on the right.
std::vector<bool> Sides(const CTessarineView& view) {
    std::vector<bool> sides;
    for (const auto& tab : view.Tabs())
        sides.push_back(tab->OnRight());
    return sides;
}

// ---- tabs ----

TEST_F(ViewTest, TabsThatFitAreAllTheLongestLengthAndOverlapByFive) {
    auto view = MakeView(nullptr, QSize(1000, 760));
    const auto& tabs = view->Tabs();
    // An ASSERT, because tabs are indexed below.
    ASSERT_EQ(tabs.size(), 5u);
    int longest = 0;
    for (const auto& tab : tabs)
        longest = std::max(longest, tab->MeasuredLength());
    // At this height the tabs have room, so each starts its length less 5 below the one before:
    // with a longest tab of 100 the tops would be 95 apart.
    EXPECT_EQ(view->TabOverlap(), 5);
    int y = view->BinderRect().top;
    for (const auto& tab : tabs) {
        EXPECT_EQ(tab->Height(), longest) << tab->Name().toStdString();
        EXPECT_EQ(tab->Top(), y);
        EXPECT_EQ(tab->Width(), tab->MeasuredThickness());
        y += longest - 5;
    }
    // The Diary is current: the Calendar and the Diary stick out on the left, the rest on the right.
    EXPECT_EQ(Sides(*view), (std::vector<bool>{false, false, true, true, true}));
    // Left tabs end where the binder begins and right tabs begin where it ends, so they touch the
    // binder without covering it.
    EXPECT_EQ(tabs[0]->Right(), view->BinderRect().left);
    EXPECT_EQ(tabs[2]->Left(), view->BinderRect().right);
}

TEST_F(ViewTest, TabsInAShortWindowKeepTheirOwnLengthsAndOverlapMore) {
    auto view = MakeView(nullptr, QSize(1000, 150));
    const auto& tabs = view->Tabs();
    // Five tabs have only four overlaps, but the loop takes off 5 for each tab. Starting at 5
    // makes up for the extra one.
    int sum = 5;
    for (const auto& tab : tabs)
        sum += tab->MeasuredLength() - 5;
    const int available = view->BinderRect().bottom - view->BinderRect().top - 4;
    const int spare = available - sum;
    // With room to spare the formula below would not apply, so the test stops here instead of
    // checking the wrong rule.
    ASSERT_LT(spare, 0) << "the window must be short enough for the tabs to crowd";
    // Shares the shortfall among the four overlaps. The 6 is the usual 5 plus 1, because the
    // division drops the remainder: a spare of -30 gives 7 + 6 = 13, and four overlaps that are 8
    // larger win back 32 pixels, enough for the missing 30.
    const int overlap = spare / (1 - 5) + 6;
    EXPECT_EQ(view->TabOverlap(), overlap);
    int y = view->BinderRect().top;
    for (const auto& tab : tabs) {
        EXPECT_EQ(tab->Top(), y);
        // Crowded tabs are not stretched to the longest one, so each step down depends on the
        // tab's own length.
        EXPECT_EQ(tab->Height(), tab->TabLength());
        y += tab->TabLength() - overlap;
    }
}

// The tabs up to and including the current one are on the left and the later ones on the right. A
// jump over several sections therefore moves each tab in between, not just the one chosen.
TEST_F(ViewTest, SwitchingSectionsMovesTabsAcrossTheBinder) {
    auto view = MakeView(nullptr, QSize(900, 700));
    view->SwitchToSection(SectionId::Tasks);
    EXPECT_EQ(Sides(*view), (std::vector<bool>{false, false, false, true, true}));
    view->SwitchToSection(SectionId::Diary);
    EXPECT_EQ(Sides(*view), (std::vector<bool>{false, false, true, true, true}))
        << "Tasks goes back to the right";
    view->SwitchToSection(SectionId::Addresses);
    EXPECT_EQ(Sides(*view), (std::vector<bool>{false, false, false, false, true}))
        << "Tasks and Addresses move to the left";
    EXPECT_EQ(view->CurrentTab(), view->TabOf(SectionId::Addresses));
}

TEST_F(ViewTest, TabAndShiftTabWrapAroundTheSections) {
    auto view = MakeView(nullptr, QSize(900, 700));
    // Starts at the last section, so the first Tab has to wrap round to the Calendar.
    view->SwitchToSection(SectionId::Supplements);
    QTest::keyClick(view.get(), Qt::Key_Tab);
    EXPECT_EQ(view->CurrentSection(), SectionId::Calendar);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, so sending Key_Tab with Shift would
    // not be the same.
    QTest::keyClick(view.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(view->CurrentSection(), SectionId::Supplements);
    QTest::keyClick(view.get(), Qt::Key_Tab);
    QTest::keyClick(view.get(), Qt::Key_Tab);
    EXPECT_EQ(view->CurrentSection(), SectionId::Diary);
}

TEST_F(ViewTest, ClickingATabSwitchesToItsSection) {
    auto view = MakeView(nullptr, QSize(900, 700));
    // A copy taken before the click, because switching moves this tab to the left. The point is
    // halfway down the tab, clear of the overlaps at its ends.
    const Rect tab = view->TabOf(SectionId::Addresses)->GetRect();
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(tab.left + 3, tab.top + tab.Height() / 2));
    EXPECT_EQ(view->CurrentSection(), SectionId::Addresses);
    EXPECT_FALSE(view->TabOf(SectionId::Addresses)->OnRight());
}

TEST_F(ViewTest, OverlappingTabsAreHitAsTheyAreDrawn) {
    auto view = MakeView(nullptr, QSize(900, 700));
    // On the left, where Calendar and Diary overlap, the later (Diary, drawn on top) wins.
    const Rect diary = view->TabOf(SectionId::Diary)->GetRect();
    // One pixel below the Diary's top is still inside the end of the Calendar tab, so both tabs
    // cover this point.
    EXPECT_EQ(view->HitTestElement(diary.left + 2, diary.top + 1), view->TabOf(SectionId::Diary));
    // On the right, where Tasks and Addresses overlap, the earlier (Tasks, drawn on top) wins.
    const Rect addresses = view->TabOf(SectionId::Addresses)->GetRect();
    // The point is taken from the Addresses tab, yet Tasks is expected: the order of precedence is
    // the reverse of that on the left.
    EXPECT_EQ(view->HitTestElement(addresses.left + 2, addresses.top + 1), view->TabOf(SectionId::Tasks));
    EXPECT_EQ(view->HitTestElement(1, 1), view->HitTestElement(2, 2)) << "the background takes the rest";
    EXPECT_EQ(view->HitTestElement(view->PairRect().left + 60, view->PairRect().top + 60)->GetHelpId() != 0,
              true);
}

// ---- geometry ----

TEST_F(ViewTest, HiddenCalendarLeavesAStripOfTenMadeEvenForThePair) {
    // Written before the view is made and removed straight after, so later tests do not see it.
    // The strip of 10 still holds after the removal, so the view has read the setting by then.
    Settings::WriteInt(Settings::kShowCalendar, 0);
    auto view = MakeView(nullptr, QSize(800, 600));
    Settings::Remove(Settings::kShowCalendar);
    EXPECT_EQ(view->CalendarStripWidth(), 10);
    EXPECT_EQ(view->BinderRect(), Rect(26, 15, 800 - 10 - 21, 600 - 17));
    EXPECT_EQ(view->PairRect(), Rect(26, 11, 800 - 10 - 22, 600 - 16));
    view->resize(801, 600);
    view->RecomputeGeometry();
    EXPECT_EQ(view->CalendarStripWidth(), 11) << "801 - 10 - 4 is odd";
    // By the figures above, a strip of 10 would put the right edge at 801 - 10 - 22 = 769, and 765
    // is odd. With 11 it is 768, and 764 can be halved between the two pages.
    EXPECT_EQ((view->PairRect().right - 4) % 2, 0);
}

// ---- mouse and context menus ----

TEST_F(ViewTest, RightPressOnOneElementAndReleaseOnAnotherOpensNoMenu) {
    auto view = MakeView(nullptr, QSize(900, 700));
    // The Calendar tab stays on the left whichever section a right press on it turns to.
    const Rect tab = view->TabOf(SectionId::Calendar)->GetRect();
    const QPoint onTab(tab.left + 3, tab.top + tab.Height() / 2);
    // The menu opens on release, and only if the release hits the same element as the press. The
    // point 2,2 is off the tab, so the first pair of events opens nothing.
    QTest::mousePress(view.get(), Qt::RightButton, {}, onTab);
    QTest::mouseRelease(view.get(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(menusShown_, 0);
    QTest::mousePress(view.get(), Qt::RightButton, {}, onTab);
    QTest::mouseRelease(view.get(), Qt::RightButton, {}, onTab);
    // The count runs over the whole test, so this one menu belongs to the second press and
    // release.
    EXPECT_EQ(menusShown_, 1);
    EXPECT_EQ(view->WhatsThisHelpId(), 65786) << "the Calendar tab's help id is kept for What's This?";
}

TEST_F(ViewTest, ShiftF10OpensTheBinderMenuAtItsCorner) {
    auto view = MakeView(nullptr, QSize(900, 700));
    QTest::keyClick(view.get(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(menusShown_, 1);
    // No mouse event was sent, so the view supplies this point itself.
    EXPECT_EQ(view->WhatsThisPoint(), QPoint(5, 5));
    EXPECT_EQ(view->WhatsThisHelpId(), HelpId::View);
}

// ---- commands ----

TEST_F(ViewTest, CommandsWithoutTheirSectionStayPresentButDisabled) {
    auto view = MakeView(nullptr, QSize(900, 700));
    // Asked as the menus ask: through the router, where a command nobody claims is disabled, not removed.
    CommandRouter router;
    router.AddTarget(view.get());
    for (int id : {Cmd::SetReminder, Cmd::ShowHideCheckboxes, Cmd::GoToSupplement, Cmd::Copy, Cmd::Paste,
                   Cmd::WeekToView, Cmd::FullAddress, Cmd::TelephoneList}) {
        // The view has no document and shows the Diary. Both flags are checked because a command
        // that was removed would vanish from the menu instead of being greyed.
        const CommandState state = router.Update(id);
        EXPECT_FALSE(state.enabled) << id;
        EXPECT_FALSE(state.removed) << id;
    }
    CommandState calendar;
    // Asked of the view directly, where the return value tells whether the view claims the command
    // at all.
    ASSERT_TRUE(view->OnUpdateCommand(Cmd::ShowCalendar, calendar));
    EXPECT_TRUE(calendar.enabled);
}

TEST_F(ViewTest, PageCommandsFollowTheEndsOfTheSection) {
    auto view = MakeView(nullptr, QSize(900, 700));
    // Uses a fresh state for each question, so an earlier answer cannot carry over.
    auto enabled = [&](int id) {
        CommandState state;
        view->OnUpdateCommand(id, state);
        return state.enabled;
    };
    EXPECT_TRUE(enabled(Cmd::NextPage));
    EXPECT_TRUE(enabled(Cmd::PreviousPage));
    view->OnCommand(Cmd::FirstPage);
    EXPECT_FALSE(enabled(Cmd::PreviousPage));
    view->OnCommand(Cmd::LastPage);
    EXPECT_FALSE(enabled(Cmd::NextPage));
    // One step back from the end is enough to enable NextPage again.
    view->OnCommand(Cmd::PreviousPage);
    EXPECT_TRUE(enabled(Cmd::NextPage));
}

// ---- paste and the clipboard ----

TEST_F(ViewTest, PasteIsEnabledOnlyWhereThePairAcceptsPastesAndTheClipboardHasSomething) {
    PasteLog log;
    auto doc = MakeDocument(log);
    auto view = MakeView(doc.get(), QSize(900, 700));
    // Asks again on each call, since the section and the clipboard both change during the test.
    auto pasteEnabled = [&] {
        CommandState state;
        view->OnUpdateCommand(Cmd::Paste, state);
        return state.enabled;
    };
    // The text is there before the first check, so the refusal can only come from the Diary's
    // pair.
    QGuiApplication::clipboard()->setText(QStringLiteral("call the plumber"));
    EXPECT_FALSE(pasteEnabled()) << "the Diary stand-in accepts no pastes, whatever the clipboard holds";
    view->SwitchToSection(SectionId::Tasks);
    EXPECT_TRUE(pasteEnabled());
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(pasteEnabled());
}

TEST_F(ViewTest, PastedTextIsTrimmedAndForeignDataIsRefused) {
    PasteLog log;
    auto doc = MakeDocument(log);
    auto view = MakeView(doc.get(), QSize(900, 700));
    view->SwitchToSection(SectionId::Tasks);
    // Spaces, tabs and line ends go from both ends, while the space between the words stays.
    QGuiApplication::clipboard()->setText(QStringLiteral("  \t buy stamps \r\n "));
    view->OnCommand(Cmd::Paste);
    EXPECT_EQ(log.texts, QStringList{QStringLiteral("buy stamps")});

    auto image = new QMimeData;
    image->setData(QStringLiteral("image/png"), QByteArray("png"));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(image);
    view->OnCommand(Cmd::Paste);
    // Exactly one message also shows that the text pasted before raised none.
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_TRUE(recorder_.Texts()[0].startsWith(
        QStringLiteral("The Clipboard contains the wrong type of information.")));
}

TEST_F(ViewTest, ARecordCopiedInOneDocumentIsPastedIntoAnother) {
    // A log for each document shows which of the two received the record.
    PasteLog fromLog, toLog;
    auto from = MakeDocument(fromLog);
    auto to = MakeDocument(toLog);
    auto source = MakeView(from.get(), QSize(900, 700));
    auto target = MakeView(to.get(), QSize(900, 700));
    source->SwitchToSection(SectionId::Tasks);
    target->SwitchToSection(SectionId::Tasks);

    CTask task;
    task.SetDescription(QStringLiteral("Renew passport"));
    task.SetCompleted(true);
    // The uid is set so that its absence after the paste means it was dropped, not that it was
    // never there.
    task.SetUid("passport@example.com");
    source->Pair()->Selection().SetItem(&task);
    source->OnCommand(Cmd::Copy);

    // The clipboard keeps ownership of this object, which is only read here.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("Zemrik Tessarine")));
    EXPECT_TRUE(data->text().contains(QStringLiteral("Renew passport")));

    target->OnCommand(Cmd::Paste);
    ASSERT_EQ(toLog.items.size(), 1u);
    // Gives null if the paste rebuilt some other kind of record, which the next line catches.
    auto* pasted = dynamic_cast<CTask*>(toLog.items[0].get());
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->Description(), QStringLiteral("Renew passport"));
    EXPECT_TRUE(pasted->IsCompleted());
    EXPECT_TRUE(pasted->Uid().isEmpty()) << "a pasted copy is a record of its own";
    EXPECT_TRUE(toLog.texts.isEmpty()) << "the planner's own format wins over its plain text";
}

TEST_F(ViewTest, CutOfASelectionThatCannotBeDeletedStillCopiesIt) {
    PasteLog log;
    auto doc = MakeDocument(log);
    auto view = MakeView(doc.get(), QSize(900, 700));
    view->SwitchToSection(SectionId::Tasks);
    CTask task;
    task.SetDescription(QStringLiteral("Water the plants"));
    // Valid only while Tasks is showing, because it is RecordingPair that creates a
    // RecordingSelection.
    auto& selection = static_cast<RecordingSelection&>(view->Pair()->Selection());
    selection.SetItem(&task);
    selection.canDelete = false;
    view->OnCommand(Cmd::Cut);
    // SetUp emptied the clipboard, so this data can only come from the Cut.
    EXPECT_TRUE(view->ClipboardHasPlannerData());
    EXPECT_EQ(log.deletions, 0);
    selection.canDelete = true;
    // The item is still selected because the refused Cut did not reach DeleteSelection, which
    // would have cleared it.
    view->OnCommand(Cmd::Cut);
    EXPECT_EQ(log.deletions, 1);
    EXPECT_TRUE(recorder_.Texts().isEmpty()) << "Cut deletes without asking";
}

TEST_F(ViewTest, DeleteAsksFirstAndDeletesOnYes) {
    PasteLog log;
    auto doc = MakeDocument(log);
    auto view = MakeView(doc.get(), QSize(900, 700));
    view->SwitchToSection(SectionId::Tasks);
    CTask task;
    view->Pair()->Selection().SetItem(&task);
    view->OnCommand(Cmd::Delete);
    // Unlike Cut, Delete asks one question. The recorder answers Yes, so the deletion counted
    // below follows.
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_EQ(recorder_.Texts()[0], QStringLiteral("Are you sure you want to delete the selected item?"));
    EXPECT_EQ(log.deletions, 1);
}

} // namespace
