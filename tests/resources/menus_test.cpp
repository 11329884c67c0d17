/*
 * Checks the tables of menus, toolbars, accelerators and sections against one another, without
 * building a window. Menus are flattened into lists of command ids by CollectCommands, and those
 * lists are looked up in the command table, compared with fixed sequences or searched for a
 * required command. A change to a menu listed in kMenus needs the same change there, in the same
 * order.
 */
#include "resources/commands.h"
#include "resources/menus.h"
#include "resources/sections.h"
#include "resources/strings.h"

#include <QKeySequence>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Walks depth first, so the commands of a popup take the place of the popup itself: A, popup {B,
// C}, D gives A, B, C, D. Entries whose command is neither kPopup nor above 0 are dropped.
void CollectCommands(const std::vector<MenuItem>& items, std::vector<int>& out) {
    for (const MenuItem& item : items) {
        if (item.command == MenuItem::kPopup)
            CollectCommands(item.items, out);
        else if (item.command > 0)
            out.push_back(item.command);
    }
}

// An unknown menu gives an empty list rather than a failure, so callers notice it only through
// what they expect to find in the list.
std::vector<int> CommandsOf(int menu) {
    std::vector<int> out;
    if (const MenuResource* resource = FindMenu(menu))
        CollectCommands(resource->items, out);
    return out;
}

TEST(Menus, EveryItemButtonAndAcceleratorNamesAKnownCommand) {
    for (int id : MenuIds())
        for (int command : CommandsOf(id))
            EXPECT_NE(FindCommand(command), nullptr) << "menu " << id << " command " << command;
    for (int id : ToolbarIds()) {
        EXPECT_FALSE(FindToolbar(id).empty()) << id;
        // An entry of 0 names no command and is allowed in a toolbar; other values must be in the
        // command table.
        for (int command : FindToolbar(id))
            EXPECT_TRUE(command == 0 || FindCommand(command)) << "toolbar " << id << " command " << command;
    }
    for (const Accelerator& accelerator : Accelerators()) {
        EXPECT_NE(FindCommand(accelerator.command), nullptr) << accelerator.keys;
        EXPECT_FALSE(QKeySequence(accelerator.keys).isEmpty()) << accelerator.keys;
    }
}

TEST(Menus, NoKeyIsBoundToTwoCommands) {
    // Keyed by the parsed sequence and not by its text, so two spellings of one key, such as
    // Ctrl+Z and ctrl+z, meet in the same entry.
    std::map<QKeySequence, int> seen;
    for (const Accelerator& accelerator : Accelerators()) {
        // When the key is already there, emplace keeps the first entry and it->second is the
        // earlier command. Listing the same key and command twice therefore passes.
        const auto [it, inserted] = seen.emplace(QKeySequence(accelerator.keys), accelerator.command);
        EXPECT_TRUE(inserted || it->second == accelerator.command) << accelerator.keys;
    }
}

struct MenuCase {
    int id;
    std::vector<int> commands; // in menu order, separators left out
};

// The popup menus whose items the rest of the program relies on, in their order.
const std::vector<MenuCase> kMenus = {
    {226, {59392, 32844, 59393, 32802, 32904}},
    {232, {57602, 57603, 57607, 32904}},
    {233, {32908, 32780, 32937, 32900, 32899, 32904}},
    {224, {32937, 32780, 32783, 32916, 32904}},
    {234, {32777, 57637, 32904}},
    {235, {57635, 57634, 57637, 32773, 61462, 32913, 32904, 32775}},
    {236, {32778, 57637, 32846, 32847, 32848, 32918, 32917, 32904}},
    {237, {57635, 57634, 57637, 32773, 61463, 32915, 32904, 32775}},
    {231, {32834, 32889, 32904}},
    {240, {32899, 32900, 59392, 32844, 59393, 32802, 32990, 32991, 32992, 32993}},
};

TEST(Menus, PopupMenusHoldTheirCommandsInOrder) {
    for (const MenuCase& expected : kMenus)
        EXPECT_EQ(CommandsOf(expected.id), expected.commands) << "menu " << expected.id;
}

TEST(Menus, EverySectionHasATabMenuAViewMenuARibbonAndAName) {
    for (const SectionTraits& section : AllSectionTraits()) {
        const int index = IndexOf(section.id);
        // IndexOf and SectionAt must undo each other.
        EXPECT_EQ(section.id, SectionAt(index));
        EXPECT_NE(FindMenu(section.tabMenu), nullptr) << index;
        const std::vector<int> view = CommandsOf(section.viewMenu);
        EXPECT_NE(std::find(view.begin(), view.end(), Cmd::RibbonBar), view.end()) << index;
        EXPECT_FALSE(FindToolbar(section.ribbonToolbar).empty()) << index;
        EXPECT_FALSE(LoadString(section.nameId).isEmpty()) << index;
    }
}

TEST(Menus, MenuBarHasTheSixMenusAndTheRecentFiles) {
    const MenuResource* bar = FindMenu(MenuId::MainMenu);
    ASSERT_NE(bar, nullptr);
    std::vector<QString> titles;
    for (const MenuItem& popup : bar->items) {
        EXPECT_EQ(popup.command, MenuItem::kPopup);
        titles.push_back(QString::fromUtf8(popup.text));
    }
    // The order matters below as well, where File is taken as item 0 and Locate as item 4.
    EXPECT_EQ(titles, (std::vector<QString>{"&File", "&Edit", "&View", "&Insert", "&Locate", "&Help"}));
    bool recent = false;
    // Looks only at the File menu's own items, not inside its submenus.
    for (const MenuItem& item : bar->items[0].items)
        recent |= item.command == MenuItem::kRecentFiles;
    EXPECT_TRUE(recent);
    const std::vector<int> locate = [&] {
        std::vector<int> out;
        CollectCommands(bar->items[4].items, out);
        return out;
    }();
    for (int command : {Cmd::GoToDate, Cmd::Today, Cmd::NextPage, Cmd::PreviousPage, Cmd::GoToSupplement})
        EXPECT_NE(std::find(locate.begin(), locate.end(), command), locate.end()) << command;
}

TEST(Menus, RibbonsExistForEverySectionsToolbar) {
    for (int id : {133, 218, 219, 179, 102, 128})
        EXPECT_FALSE(FindToolbar(id).empty()) << id;
    // An unknown id gives an empty list, which is why the checks for a non-empty toolbar prove
    // that it exists.
    EXPECT_TRUE(FindToolbar(999).empty());
}

} // namespace
