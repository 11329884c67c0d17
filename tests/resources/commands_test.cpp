/*
 * Checks the command table against itself, the accelerators and the string table. Some tests walk
 * AllCommands() and hold every entry to a rule, while others look up fixed numbers and compare
 * text and update rule with a list kept here. Lookup by number underlies both, so the order of the
 * table is tested along with FindCommand. A renumbered or reworded command has to be changed in
 * the list here too.
 */
#include "resources/commands.h"
#include "resources/menus.h"

#include <QKeySequence>
#include <gtest/gtest.h>

#include <set>

namespace {

TEST(CommandTable, IsSortedWithoutDuplicatesSoLookupFindsEveryCommand) {
    // Starting from 0 also demands that every number be positive. The strict comparison catches a
    // wrong order and a duplicate alike.
    int previous = 0;
    for (const CommandInfo& command : AllCommands()) {
        EXPECT_LT(previous, command.id) << command.name;
        previous = command.id;
        const CommandInfo* found = FindCommand(command.id);
        ASSERT_NE(found, nullptr) << command.id;
        EXPECT_EQ(found->id, command.id);
    }
    // A number outside the table gives a null pointer and an empty text, so callers can ask about
    // any number.
    EXPECT_EQ(FindCommand(12345), nullptr);
    EXPECT_TRUE(CommandText(12345).isEmpty());
}

TEST(CommandTable, ShownShortcutsAreValidKeySequencesBoundByTheAccelerators) {
    for (const CommandInfo& command : AllCommands()) {
        // A command may have no shortcut; a null pointer or an empty text both become an empty
        // QString and are skipped.
        const QString shortcut = QString::fromUtf8(command.shortcut);
        if (shortcut.isEmpty())
            continue;
        const QKeySequence shown(shortcut);
        EXPECT_FALSE(shown.isEmpty()) << command.name;
        bool bound = false;
        // Key sequences are compared rather than their spelling, so "Ctrl+Shift+X" equals
        // "Shift+Ctrl+X". A command may have several accelerators, and one that matches is enough.
        for (const Accelerator& accelerator : Accelerators())
            bound |= accelerator.command == command.id && QKeySequence(accelerator.keys) == shown;
        EXPECT_TRUE(bound) << command.name << " shows " << command.shortcut << " but no accelerator binds it";
    }
}

struct NumberedCommand {
    int id;
    const char* text;
    UpdateRule rule;
};

// The numbers and menu texts other parts of the program and the help rely on.
const NumberedCommand kNumbered[] = {
    {32780, "&Go to Date...", UpdateRule::Always},
    {32844, "&Ribbon Bar", UpdateRule::Checked},
    {32891, "&Help Topics", UpdateRule::Always},
    {32893, "&Fortune Cookies...", UpdateRule::Always},
    {32937, "Insert &Diary Event...", UpdateRule::Always},
    {32908, "&This Month", UpdateRule::Always},
    {32899, "Show &Events", UpdateRule::Removed},
    {32900, "Hide &Events", UpdateRule::Removed},
    {57601, "&Open...", UpdateRule::Always},
    {57664, "&About Tessarine...", UpdateRule::Always},
    {57669, "&What's This?", UpdateRule::Always},
    {57634, "&Copy", UpdateRule::Enabled},
    {57637, "&Paste", UpdateRule::Enabled},
    {32802, "&Calendar", UpdateRule::Checked},
    {32838, "&Day per Page", UpdateRule::Radio},
    {32848, "&Telephone List", UpdateRule::Radio},
    {61460, "Clear &Reminder", UpdateRule::Removed},
    {61463, "&Unmark Address", UpdateRule::Removed},
};

TEST(CommandTable, NumberedCommandsHaveTheirTextsAndRules) {
    for (const NumberedCommand& expected : kNumbered) {
        const CommandInfo* command = FindCommand(expected.id);
        ASSERT_NE(command, nullptr) << expected.id;
        EXPECT_EQ(CommandText(expected.id), QString::fromUtf8(expected.text)) << expected.id;
        EXPECT_EQ(command->rule, expected.rule) << expected.id;
    }
}

// A prompt and its tool tip are the two sides of the newline in one string. The plain text is the
// menu text without its ampersand and trailing dots, and every command must yield some tool tip.
TEST(CommandTable, PromptsPreferTheStringTableAndSplitAtTheNewline) {
    EXPECT_EQ(CommandPrompt(Cmd::NextSupplement),
              QStringLiteral("Turns to the start of the next Supplement"));
    EXPECT_EQ(CommandToolTip(Cmd::NextSupplement), QStringLiteral("Next Supplement"));
    EXPECT_EQ(PlainCommandText(Cmd::GoToDate), QStringLiteral("Go to Date"));
    for (const CommandInfo& command : AllCommands())
        EXPECT_FALSE(CommandToolTip(command.id).isEmpty()) << command.name;
}

} // namespace
