// Every help id the planner's window hands to the help pop-up has a text written for it: the bars and
// their buttons, the status bar, the binder, its tabs and pages, the page corner and the diary's lines.
#include "app/main_frame.h"
#include "binder/binder_page.h"
#include "binder/element.h"
#include "binder/tessarine_view.h"
#include "dialogs/help.h"
#include "resources/commands.h"
#include "resources/menus.h"
#include "resources/sections.h"
#include "sections/diary/event_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> WindowHelpIds() {
    std::vector<int> ids = {HelpId::MainToolbar,    HelpId::RibbonBar,     HelpId::StatusBar,
                            HelpId::WindowMenu,     HelpId::View,          HelpId::View,
                            HelpId::PageCorner,     HelpId::DiaryPage,     HelpId::EventLine,
                            HelpId::ThemeEventLine, HelpId::DiaryEventTabs};
    for (const SectionTraits& section : AllSectionTraits()) {
        ids.push_back(section.tabHelpId);
        ids.push_back(section.pairHelpId);
    }
    return ids;
}

TEST(HelpIds, EveryPartOfTheWindowHasAText) {
    for (int id : WindowHelpIds()) {
        const std::optional<QString> text = FindHelpText(id);
        ASSERT_TRUE(text) << id << " has no help text";
        EXPECT_GE(text->size(), 30) << id << ": too short to help anyone: " << text->toStdString();
    }
}

TEST(HelpIds, EveryToolbarButtonSaysWhatItDoes) {
    for (int toolbar : ToolbarIds()) {
        for (int command : FindToolbar(toolbar)) {
            if (command == 0)
                continue;
            // A button's help id is its command plus 0x10000.
            const std::optional<QString> text = FindHelpText(HelpId::CommandBase + command);
            ASSERT_TRUE(text) << "toolbar " << toolbar << ", button " << command;
            EXPECT_FALSE(CommandPrompt(command).isEmpty()) << "toolbar " << toolbar << ", button " << command;
            EXPECT_TRUE(text->endsWith(CommandPrompt(command))) << text->toStdString();
        }
    }
}

} // namespace
