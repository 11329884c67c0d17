// The Supplements through the real window: Insert Supplements and Go to Supplement from another section,
// the double click on an empty Supplements page, and supplements that survive a save and a reopen. The
// dialogs are the real ones, answered by the test in place of the user.
#include "app/empty_planner.h"
#include "app/main_frame.h"
#include "app/print_command.h"
#include "app/tessarine_app.h"
#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "content/supplement_files.h"
#include "data/tessarine_doc.h"
#include "dialogs/go_to_supplement_dialog.h"
#include "dialogs/insert_supplements_dialog.h"
#include "dialogs/supplement_tree.h"
#include "platform/setting_entries.h"
#include "printing/print_preview.h"
#include "resources/commands.h"
#include "sections/supplements/supplement_commands.h"
#include "sections/supplements/supplements_page.h"
#include "sections/supplements/supplements_pair.h"
#include "support/message_recorder.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Each test gets its own planner file in a temporary folder and reads the supplements from the
// build's share folder. The path is kept in planner_, so Start() can be called more than once on
// the same file, which is how a save and a reopen are tested. Dialogs are answered by runners that
// a test installs before it executes the command.
class SupplementsApp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        Settings::Remove(Settings::kLastUsedFile);
        // With page animation switched off, the tests can look at the pages straight after a
        // command.
        Settings::WriteInt(Settings::kAnimatePages, 0);
        Settings::WriteString(Settings::kSupplementsPath,
                              QStringLiteral(TESSARINE_BINARY_DIR "/share/tessarine/Supplements"));
        planner_ = WriteEmptyPlanner(dir_.filePath(QStringLiteral("Binder.zmt")));
    }
    void TearDown() override { Settings::Remove(Settings::kSupplementsPath); }

    // The check is an EXPECT because a gtest ASSERT can only stand in a function that returns
    // void. A failed start is therefore reported, but the app is still handed back.
    std::unique_ptr<CTessarineApp> Start() {
        auto app = std::make_unique<CTessarineApp>();
        EXPECT_TRUE(app->InitInstance({planner_}, QSize(1024, 768)));
        return app;
    }
    // Null while another section is open, since the view's pair is then of another type. Tests ask
    // for the pair after the command that should have opened the Supplements.
    static SupplementsPagePair* Pair(const CTessarineApp& app) {
        return dynamic_cast<SupplementsPagePair*>(app.View()->Pair());
    }
    // An empty string stands for two cases: the Supplements are not open, or no supplement stands
    // at the right page's place.
    static QString RightTitle(const CTessarineApp& app) {
        const SupplementsPagePair* pair = Pair(app);
        const CSupplement* shown = pair ? pair->Book().At(pair->RightPlace().index) : nullptr;
        return shown ? shown->Title() : QString();
    }
    // Picks each (group, title) in the available tree and adds it, as the user would with "Add".
    static void AddAvailable(CInsertSupplementsDialog& dialog,
                             const std::vector<std::pair<QString, QString>>& chosen) {
        // An ASSERT in here leaves only this helper, not the test. The runner that called it goes
        // on to accept the dialog, so a missing group or title is recorded as a failure and does
        // not leave the dialog waiting.
        for (const auto& [group, title] : chosen) {
            QTreeWidgetItem* groupItem = supplement_tree::FindGroup(dialog.AvailableTree(), group);
            ASSERT_NE(groupItem, nullptr) << group.toStdString();
            for (int i = 0; i < groupItem->childCount(); ++i)
                if (supplement_tree::Title(groupItem->child(i)) == title)
                    dialog.AvailableTree()->setCurrentItem(groupItem->child(i));
            // If no child has the title, the loop leaves the selection as it was. This check stops
            // the wrong supplement from being added in that case.
            ASSERT_EQ(supplement_tree::Title(dialog.AvailableTree()->currentItem()), title);
            dialog.AddSelected();
        }
    }

    MessageRecorder recorder_;
    QTemporaryDir dir_;
    QString planner_;
};

TEST_F(SupplementsApp, AShippedSupplementInsertedFromTheDiarySurvivesASaveAndReopen) {
    {
        auto app = Start();
        CommandRouter& router = app->Frame()->Router();
        EXPECT_TRUE(router.Update(Cmd::InsertSupplements).enabled);
        EXPECT_FALSE(router.Update(Cmd::GoToSupplement).enabled) << "nothing in use to go to";
        int asked = 0;
        app->Supplements()->SetInsertDialogRunner([&](CInsertSupplementsDialog& dialog) {
            ++asked;
            // Chosen with Travel first, although the list is ordered by group. Roman Numerals
            // therefore comes to stand at index 0 and Packing List at index 1, which is the index
            // checked after the reopen.
            AddAvailable(dialog, {{"Travel", "Packing List"}, {"Reference", "Roman Numerals"}});
            dialog.accept();
            return dialog.result();
        });
        ASSERT_EQ(app->View()->CurrentSection(), SectionId::Diary);
        ASSERT_TRUE(router.Execute(Cmd::InsertSupplements));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(app->View()->CurrentSection(), SectionId::Supplements);
        ASSERT_NE(Pair(*app), nullptr);
        EXPECT_EQ(RightTitle(*app), "Roman Numerals") << "the first in the list: Reference before Travel";
        EXPECT_TRUE(router.Update(Cmd::GoToSupplement).enabled);
        EXPECT_TRUE(app->Document()->IsModified());
        ASSERT_TRUE(app->DoSave(false));
    }
    // The first app was destroyed at the end of the block above, so whatever this one shows was
    // read from the file.
    auto app = Start();
    SupplementStore& list = app->Document()->Supplements();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.SupplementAt(1)->GroupName(), "Travel");
    EXPECT_EQ(list.SupplementAt(1)->Title(), "Packing List");
    EXPECT_FALSE(GroupIconOf(list.SupplementAt(1)->Group()).isNull()) << "the group's own icon";

    // Go to Supplement from the Diary turns to the Supplements and to the supplement chosen.
    QString offered = QStringLiteral("unset");
    app->Supplements()->SetGoToDialogRunner([&](CGoToSupplementDialog& dialog) {
        // Read before the selection is changed, so it tells where the dialog itself started. The
        // runner stays installed and answers both of the commands below.
        offered = supplement_tree::Title(dialog.Tree()->currentItem());
        QTreeWidgetItem* travel = supplement_tree::FindGroup(dialog.Tree(), QStringLiteral("Travel"));
        dialog.Tree()->setCurrentItem(travel); // a group stands for its first supplement
        dialog.accept();
        return dialog.result();
    });
    ASSERT_TRUE(app->Frame()->Router().Execute(Cmd::GoToSupplement));
    // A group row has no supplement title, hence the empty string. The starting value "unset"
    // tells this apart from a runner that was never called.
    EXPECT_EQ(offered, "") << "from another section the dialog starts on the first group";
    EXPECT_EQ(app->View()->CurrentSection(), SectionId::Supplements);
    EXPECT_EQ(RightTitle(*app), "Packing List");
    EXPECT_EQ(Pair(*app)->RightPlace().page, 0);
    ASSERT_TRUE(app->Frame()->Router().Execute(Cmd::GoToSupplement));
    EXPECT_EQ(offered, "Packing List") << "in the Supplements, the supplement being read";
}

// Reading is set to the third page of Dialling Codes, then supplements are inserted twice more.
// The place must follow the supplement and not its number: with groups in name order, adding one
// to Home puts it between Calendar and Reference, and Dialling Codes moves from index 1 to index
// 2.
TEST_F(SupplementsApp, InsertingAgainComesBackToThePageBeingRead) {
    auto app = Start();
    // Small pages: the supplements run over several spreads.
    app->Frame()->setGeometry(QRect(0, 0, 640, 480));
    app->Frame()->show();
    // Lets the new size reach the pages before any place is worked out from it.
    QApplication::processEvents();
    CommandRouter& router = app->Frame()->Router();
    app->Supplements()->SetInsertDialogRunner([&](CInsertSupplementsDialog& dialog) {
        AddAvailable(dialog, {{"Reference", "Dialling Codes"}, {"Calendar", "Easter Dates"}});
        dialog.accept();
        return dialog.result();
    });
    ASSERT_TRUE(router.Execute(Cmd::InsertSupplements));
    SupplementsPagePair* pair = Pair(*app);
    ASSERT_NE(pair, nullptr);
    // A place is the supplement's index and the page within it, both counted from 0. Index 1 is
    // Dialling Codes, because Easter Dates in the Calendar group comes before it although it was
    // added later.
    pair->GoToPlace({1, 2});
    ASSERT_EQ(RightTitle(*app), "Dialling Codes");
    // Page 2 exists only if the supplement fills at least three pages at this window size. Without
    // this check a larger page could make the cases below prove nothing.
    ASSERT_EQ(pair->RightPlace().page, 2);
    // The cases run one after the other on the same planner, so their order counts. The second
    // starts with the list that the first left behind, removes everything and adds Stain Removal
    // afresh.
    struct Case {
        std::vector<std::pair<QString, QString>> added;
        bool removeAll;
        QString title;
        int page;
    } const cases[] = {
        {{{"Home", "Stain Removal"}}, false, "Dialling Codes", 2}, // still in use: the same page
        {{{"Home", "Stain Removal"}}, true, "Stain Removal", 0},   // gone: the first supplement's start
    };
    for (const Case& c : cases) {
        // A new runner is set in each round because it holds c by reference, and c ends with the
        // round.
        app->Supplements()->SetInsertDialogRunner([&](CInsertSupplementsDialog& dialog) {
            if (c.removeAll)
                dialog.RemoveAll();
            AddAvailable(dialog, c.added);
            dialog.accept();
            return dialog.result();
        });
        ASSERT_TRUE(router.Execute(Cmd::InsertSupplements));
        EXPECT_EQ(RightTitle(*app), c.title);
        EXPECT_EQ(Pair(*app)->RightPlace().page, c.page) << c.title.toStdString();
    }
}

TEST_F(SupplementsApp, PrintPreviewShowsTheSupplementOnScreenWhenNoRangeIsStored) {
    const QString key = QStringLiteral("Supplements");
    // A range stored by an earlier run would be used in place of the supplement on screen. The
    // values are kept under the section's own key.
    Settings::Remove(Settings::kAllButton, key);
    Settings::Remove(Settings::kSupplementButton, key);
    Settings::Remove(Settings::kSupplement, key);
    Settings::Remove(Settings::kSupplementGroup, key);
    auto app = Start();
    app->Supplements()->SetInsertDialogRunner([&](CInsertSupplementsDialog& dialog) {
        AddAvailable(dialog, {{"Reference", "Dialling Codes"}, {"Calendar", "Easter Dates"}});
        dialog.accept();
        return dialog.result();
    });
    CommandRouter& router = app->Frame()->Router();
    ASSERT_TRUE(router.Execute(Cmd::InsertSupplements));
    // Index 1 is chosen on purpose: a preview that simply took the first supplement in the list
    // would store another title and fail the last check.
    Pair(*app)->GoToPlace({1, 0});
    const QString shown = RightTitle(*app);
    ASSERT_FALSE(shown.isEmpty());
    int sheets = 0;
    app->Printing()->SetPreviewWindow([&](CPrintPreviewFrame& frame) {
        // Counted while the preview window is still there. The click then ends it as a user would,
        // and its result goes back to the command.
        sheets = frame.SheetCount();
        frame.CloseButton()->click();
        return frame.result();
    });
    ASSERT_TRUE(router.Execute(Cmd::PrintPreview));
    // Any message shown on the way to the preview would be caught by the recorder, and its text is
    // printed if this fails.
    EXPECT_TRUE(recorder_.Texts().isEmpty()) << recorder_.Texts().join(u'|').toStdString();
    EXPECT_GT(sheets, 0);
    EXPECT_EQ(Settings::ReadString(Settings::kSupplement, key), shown) << "the range the dialog fills in";
}

TEST_F(SupplementsApp, ADoubleClickOnAnEmptySupplementsPageAsksForSupplements) {
    auto app = Start();
    app->Frame()->show();
    int asked = 0;
    app->Supplements()->SetInsertDialogRunner([&](CInsertSupplementsDialog&) {
        ++asked;
        // The cast gives the lambda an int to return, like the dialog.result() of the other
        // runners.
        return int(QDialog::Rejected);
    });
    app->View()->SwitchToSection(SectionId::Supplements);
    ASSERT_NE(Pair(*app), nullptr);
    const Rect page = Pair(*app)->RightPage()->GetContentRect();
    EXPECT_EQ(Pair(*app)->RightPage()->GetHeaderText(), "Supplements");
    // The page's rectangle is in the view's coordinates, so the click is sent to the view itself,
    // at a point 20 to the right and 40 down from the corner of the content area.
    QTest::mouseDClick(app->View(), Qt::LeftButton, {}, QPoint(page.left + 20, page.top + 40));
    QApplication::processEvents();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(app->Document()->Supplements().empty()) << "cancelled";
}

} // namespace
