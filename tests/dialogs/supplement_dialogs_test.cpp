// The Insert Supplements and Go to Supplement dialogs over a real Supplements folder: adding supplements
// and whole groups, removing, OK rebuilding the list, the enable and default-button rules, and Go To.
#include "content/supplement_files.h"
#include "dialogs/context_help.h"
#include "dialogs/go_to_supplement_dialog.h"
#include "dialogs/help.h"
#include "dialogs/insert_supplements_dialog.h"
#include "dialogs/supplement_tree.h"
#include "support/capitals_translator.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Group Sport (Cricket, Rugby), group Travel (Berlin, London).
class SupplementDialogs : public ::testing::Test {
protected:
    SupplementDialogs() {
        for (const char* path :
             {"Sport/Cricket.Sup", "Sport/Rugby.Sup", "Travel/Berlin.Sup", "Travel/London.Sup"}) {
            const QString file = dir_.filePath(path);
            // QFile does not create folders, so the group's folder must come first. `mkpath` also
            // succeeds on one that exists, as for the second file of each group.
            QDir().mkpath(CSupplement::FolderOf(file));
            QFile out(file);
            out.open(QIODevice::WriteOnly);
            out.write("{HEADING1}x\r\n");
        }
    }

    // Opens on the stores as they stand, so a test that wants supplements in use puts them in
    // `list_` first. `library_` may be empty: the dialog is still expected to offer the folder's
    // files.
    std::unique_ptr<CInsertSupplementsDialog> OpenInsert() {
        auto dialog = std::make_unique<CInsertSupplementsDialog>(list_, library_, dir_.path());
        dialog->show();
        return dialog;
    }
    // Without `child` this gives the group itself. The group must exist when a child is asked for,
    // since `topLevelItem` gives null for an index out of range.
    static QTreeWidgetItem* Item(QTreeWidget* tree, int group, int child = -1) {
        QTreeWidgetItem* g = tree->topLevelItem(group);
        return child < 0 ? g : g->child(child);
    }
    // One string for each group, such as "Sport: Cricket, Rugby", in the order shown, so a
    // comparison covers grouping and order at once.
    static QStringList Shown(QTreeWidget* tree) {
        QStringList out;
        for (int g = 0; g < tree->topLevelItemCount(); ++g) {
            QTreeWidgetItem* group = tree->topLevelItem(g);
            QStringList titles;
            for (int i = 0; i < group->childCount(); ++i)
                titles << group->child(i)->text(0);
            out << group->text(0) + ": " + titles.join(", ");
        }
        return out;
    }
    // The keys in the store's order, each the group and the title, such as "Sport Cricket".
    QStringList Keys() const {
        QStringList keys;
        for (int i = 0; i < list_.size(); ++i)
            keys << list_.SupplementAt(i)->SortKey();
        return keys;
    }

    QTemporaryDir dir_;
    // What can be chosen; `list_` below is what is in use.
    SupplementStore library_;
    SupplementStore list_;
};

TEST_F(SupplementDialogs, AddingSupplementsAndGroupsThenOkRebuildsTheList) {
    auto dialog = OpenInsert();
    QTreeWidget* available = dialog->AvailableTree();
    QTreeWidget* inUse = dialog->InUseTree();
    EXPECT_EQ(Shown(available), QStringList({"Sport: Cricket, Rugby", "Travel: Berlin, London"}));
    EXPECT_TRUE(dialog->AddButton()->isEnabled());
    EXPECT_FALSE(dialog->RemoveButton()->isEnabled());
    EXPECT_FALSE(dialog->RemoveAllButton()->isEnabled());

    // The button moves the selection on, to the first supplement of the next group after a group's last.
    available->setCurrentItem(Item(available, 0, 1));
    dialog->AddButton()->click();
    // Rugby is the last of Sport, so the selection goes to Berlin. The two clicks that follow then
    // add Berlin and London with no selecting in between.
    EXPECT_EQ(available->currentItem(), Item(available, 1, 0));
    dialog->AddButton()->click();
    dialog->AddButton()->click();
    // Selected by hand, as where the selection goes after the very last supplement is not relied
    // on.
    available->setCurrentItem(Item(available, 1, 1));
    dialog->AddSelected(); // London again: not twice
    EXPECT_EQ(Shown(inUse), QStringList({"Sport: Rugby", "Travel: Berlin, London"}));
    EXPECT_TRUE(dialog->RemoveAllButton()->isEnabled());

    // A group already in use is replaced by the whole group, at the end.
    available->setCurrentItem(Item(available, 0));
    dialog->AddButton()->click();
    // Sport held only Rugby. Adding the group drops that entry and puts Cricket and Rugby after
    // Travel.
    EXPECT_EQ(Shown(inUse), QStringList({"Travel: Berlin, London", "Sport: Cricket, Rugby"}));
    EXPECT_EQ(available->currentItem(), Item(available, 1)) << "after a group, the next group";

    dialog->OkButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(list_.empty()) << "the caller puts the list chosen in use";
    // `TakeChosen` hands the choice over, and only this exchange puts it in use.
    list_.Exchange(dialog->TakeChosen());
    // The dialog showed Travel first, but the list comes back in the order of the keys, so Sport
    // leads.
    EXPECT_EQ(Keys(), QStringList({"Sport Cricket", "Sport Rugby", "Travel Berlin", "Travel London"}));
    ASSERT_EQ(list_.Groups().size(), 2u);
    // Indices 0 and 1 are Cricket and Rugby, which must share one group.
    EXPECT_EQ(list_.SupplementAt(0)->Group(), list_.SupplementAt(1)->Group());
    EXPECT_EQ(list_.SupplementAt(3)->FilePath(), dir_.filePath("Travel/London.Sup"));
}

// Shipped groups and supplements show their names translated, the user's own theirs; the list keeps the
// files' own names.
TEST_F(SupplementDialogs, ShippedNamesAreShownTranslatedAndKeptAsTheFilesAreNamed) {
    // Written before the dialog opens so that it is among the files offered. It stays empty, as
    // only its name matters here.
    QFile shipped(dir_.filePath("Travel/Packing List.Sup"));
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.close();
    const CapitalsTranslator translated("Content");
    auto dialog = OpenInsert();
    QTreeWidget* available = dialog->AvailableTree();
    // Travel and Packing List have translations; Sport, Berlin and London do not and stay as they
    // are.
    EXPECT_EQ(Shown(available),
              QStringList({"Sport: Cricket, Rugby", "TRAVEL: Berlin, London, PACKING LIST"}));
    available->setCurrentItem(Item(available, 1));
    dialog->AddButton()->click();
    EXPECT_EQ(Shown(dialog->InUseTree()), QStringList({"TRAVEL: Berlin, London, PACKING LIST"}));
    dialog->OkButton()->click();
    list_.Exchange(dialog->TakeChosen());
    EXPECT_EQ(Keys(), QStringList({"Travel Berlin", "Travel London", "Travel Packing List"}));
    EXPECT_EQ(list_.SupplementAt(2)->FilePath(), dir_.filePath("Travel/Packing List.Sup"));

    // The empty group and title mean that no supplement is shown at present.
    CGoToSupplementDialog goTo(list_, {}, {});
    EXPECT_EQ(Shown(goTo.Tree()), QStringList({"TRAVEL: Berlin, London, PACKING LIST"}));
    // Only Travel is in the list, so it is group 0 here, and Packing List is its third supplement.
    goTo.Tree()->setCurrentItem(Item(goTo.Tree(), 0, 2));
    goTo.GoToButton()->click();
    // The choice comes back by the file's name, though the tree shows it in capitals.
    EXPECT_EQ(goTo.ChosenGroup(), "Travel");
    EXPECT_EQ(goTo.ChosenTitle(), "Packing List");
}

TEST_F(SupplementDialogs, RemovingTheLastSupplementOfAGroupRemovesTheGroup) {
    ScanSupplementFolder(library_, dir_.path());
    // Copied because a store owns its items, so `library_` keeps its own. The cast holds because
    // the scan filled the library with supplements. In its order Cricket is 0 and London 3.
    list_.Insert(std::make_unique<CSupplement>(*static_cast<CSupplement*>(library_.at(0))));
    list_.Insert(std::make_unique<CSupplement>(*static_cast<CSupplement*>(library_.at(3))));
    auto dialog = OpenInsert();
    QTreeWidget* inUse = dialog->InUseTree();
    EXPECT_EQ(Shown(inUse), QStringList({"Sport: Cricket", "Travel: London"}));
    EXPECT_TRUE(dialog->RemoveAllButton()->isEnabled());
    // Cricket is the only Sport supplement in use, so removing it must take the empty group along.
    inUse->setCurrentItem(Item(inUse, 0, 0));
    dialog->RemoveSelected();
    EXPECT_EQ(Shown(inUse), QStringList({"Travel: London"}));
    dialog->RemoveAll();
    EXPECT_EQ(inUse->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog->RemoveAllButton()->isEnabled());

    dialog->reject();
    // Both removals touched only the dialog's own copy, which reaches `list_` through OK and the
    // exchange.
    EXPECT_EQ(list_.size(), 2) << "Cancel changes nothing";
    EXPECT_TRUE(dialog->TakeChosen().items.empty());
}

TEST_F(SupplementDialogs, FocusDecidesWhichButtonsWorkAndWhichIsTheDefault) {
    ScanSupplementFolder(library_, dir_.path());
    // One supplement in use gives the right-hand tree something to select; Remove could not be
    // enabled without it.
    list_.Insert(std::make_unique<CSupplement>(*static_cast<CSupplement*>(library_.at(0))));
    auto dialog = OpenInsert();
    dialog->activateWindow();
    QTreeWidget* available = dialog->AvailableTree();
    available->setFocus();
    // Lets the waiting activation and focus events arrive, since the buttons follow the focus.
    QApplication::processEvents();
    available->setCurrentItem(Item(available, 0, 0));
    EXPECT_TRUE(dialog->AddButton()->isDefault());
    EXPECT_FALSE(dialog->RemoveButton()->isEnabled());
    // Moves from a supplement to a group, with focus still in the same tree: the default button
    // depends on the kind of row as well as on the focus.
    available->setCurrentItem(Item(available, 1));
    EXPECT_FALSE(dialog->AddButton()->isDefault()) << "no default button on a group";
    EXPECT_FALSE(dialog->OkButton()->isDefault());

    dialog->InUseTree()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(dialog->OkButton()->isDefault());
    EXPECT_TRUE(dialog->RemoveButton()->isEnabled());
    EXPECT_FALSE(dialog->AddButton()->isEnabled());
}

TEST_F(SupplementDialogs, GoToSelectsTheShownSupplementAndAGroupMeansItsFirst) {
    ScanSupplementFolder(library_, dir_.path());
    struct Case {
        QString group, title; // shown now
        // -1 for `pickGroup` leaves the selection the dialog opened with; -1 for `pickChild` picks
        // the group itself. So 1, -1 is Travel as a whole and must lead to Berlin, its first.
        int pickGroup, pickChild;
        QString chosenGroup, chosenTitle;
    } const cases[] = {
        {"Travel", "London", -1, -1, "Travel", "London"}, // Go To at once: the shown one
        {"Nowhere", "", -1, -1, "Sport", "Cricket"},      // the first group selected: its first supplement
        {"Sport", "Rugby", 1, -1, "Travel", "Berlin"},
        {"Sport", "Rugby", 0, 1, "Sport", "Rugby"},
    };
    for (const Case& c : cases) {
        CGoToSupplementDialog dialog(library_, c.group, c.title);
        if (c.pickGroup >= 0)
            dialog.Tree()->setCurrentItem(Item(dialog.Tree(), c.pickGroup, c.pickChild));
        // Travel is open in every case, even when the supplement shown is in Sport or not found.
        EXPECT_TRUE(Item(dialog.Tree(), 1)->isExpanded());
        dialog.GoToButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.ChosenGroup(), c.chosenGroup);
        EXPECT_EQ(dialog.ChosenTitle(), c.chosenTitle);
    }
}

TEST_F(SupplementDialogs, GoToIsTheDefaultADoubleClickGoesAndCancelDoesNot) {
    ScanSupplementFolder(library_, dir_.path());
    CGoToSupplementDialog dialog(library_, {}, {});
    dialog.show();
    EXPECT_TRUE(dialog.GoToButton()->isDefault());
    QTreeWidget* tree = dialog.Tree();
    // London has a rectangle to click only because its group opens expanded; a row inside a closed
    // group has none.
    const QPoint london = tree->visualItemRect(Item(tree, 1, 1)).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, london);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, london);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenTitle(), "London");

    CGoToSupplementDialog cancelled(library_, {}, {});
    cancelled.show();
    // The button is found by its object name, "2".
    cancelled.findChild<QPushButton*>(QStringLiteral("2"))->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_TRUE(cancelled.isHidden());
}

TEST_F(SupplementDialogs, EveryControlHasContextHelp) {
    auto insert = OpenInsert();
    CGoToSupplementDialog goTo(library_, {}, {});
    goTo.show();
    // The casts give both entries the same type, which the braced list needs.
    for (QWidget* window : {static_cast<QWidget*>(insert.get()), static_cast<QWidget*>(&goTo)}) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // `findChildren` also returns widgets Qt makes for itself, such as a tree's viewport.
            // Those without a positive id are passed over, and so are labels.
            const int id = ControlId(control);
            if (id <= 0 || qobject_cast<QLabel*>(control))
                continue;
            EXPECT_FALSE(HelpTextFor(HelpIdOf(control)).isEmpty())
                << window->objectName().toStdString() << " control " << id;
        }
    }
}

} // namespace
