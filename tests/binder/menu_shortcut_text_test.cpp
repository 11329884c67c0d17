// The shortcuts beside the menu texts name their keys as the user's language does ("Strg+F", "Bild
// abwärts"), through Qt's own translation of the key names.
#include "binder/command_router.h"
#include "binder/command_router_menu.h"
#include "resources/commands.h"
#include "resources/menus.h"
#include "support/capitals_translator.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

QStringList Shortcuts(const CommandRouter& router) {
    const std::vector<MenuItem> items = {
        {Cmd::Find, nullptr, {}}, {Cmd::NextPage, nullptr, {}}, {Cmd::Delete, nullptr, {}}};
    MenuFillOptions options;
    options.showShortcuts = true;
    QMenu menu;
    FillMenu(menu, items, router, options);
    QStringList shortcuts;
    for (const QAction* action : menu.actions())
        shortcuts.append(action->text().section(u'\t', 1));
    return shortcuts;
}

TEST(MenuShortcutText, NamesTheKeysInTheUsersLanguage) {
    const CommandRouter router;
    EXPECT_EQ(Shortcuts(router), (QStringList{"Ctrl+F", "PgDown", "Del"}));
    const CapitalsTranslator translated("QShortcut");
    EXPECT_EQ(Shortcuts(router), (QStringList{"CTRL+F", "PGDOWN", "DEL"}));
}

} // namespace
