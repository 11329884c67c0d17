/*
 * Builds Qt menus from the menu tables and turns a chosen action back into a command number.
 * BuildPopupMenu finds the table and FillMenu walks it, asking the router for the state of each
 * command as it is added. The number travels in the action's data, where CommandOfAction reads it
 * after RunPopupMenu has shown the menu. Running the command is left to the caller.
 */
#include "binder/command_router_menu.h"

#include "binder/command_router.h"
#include "resources/commands.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>

namespace {

// Empty until a runner is set, and then used by RunPopupMenu in place of Qt's own menu loop.
std::function<int(QMenu&, QPoint)>& PopupRunner() {
    static std::function<int(QMenu&, QPoint)> runner;
    return runner;
}

// The shortcut as the user's language names its keys ("Strg+N", "Bild abwärts"), through Qt's own
// translation.
QString ShortcutText(const CommandInfo& info) {
    return QKeySequence(QString::fromUtf8(info.shortcut), QKeySequence::PortableText)
        .toString(QKeySequence::NativeText);
}

QString ItemText(const MenuItem& item, bool showShortcut) {
    QString text = MenuItemText(item);
    // Qt shows what follows the tab in the shortcut column.
    if (showShortcut)
        if (const CommandInfo* info = FindCommand(item.command); info && *info->shortcut)
            text += QLatin1Char('\t') + ShortcutText(*info);
    return text;
}

// A text of the moment with the shortcut that `shown` carries, if any.
QString WithShortcut(const QString& text, int command, const QString& shown) {
    const CommandInfo* info = FindCommand(command);
    // The tab in the table's text tells that this menu shows shortcuts, so a replaced text gets
    // one only where the original had it.
    const bool hasShortcut = info && *info->shortcut && shown.contains(QLatin1Char('\t'));
    return hasShortcut ? text + QLatin1Char('\t') + ShortcutText(*info) : text;
}

void AddSeparator(QMenu& menu) {
    const QList<QAction*> actions = menu.actions();
    // Commands may be left out, so a separator is added only after a real item; otherwise two
    // could meet or one could open the menu.
    if (!actions.isEmpty() && !actions.back()->isSeparator())
        menu.addSeparator();
}

void AddCommand(QMenu& menu, int command, const QString& text, const CommandRouter& router,
                const MenuFillOptions& options) {
    // The state is read once, while filling, so a menu kept for longer has to be filled again to
    // show changes.
    const CommandState state = router.Update(command);
    if (state.removed)
        return;
    QAction* action = menu.addAction(state.text.isEmpty() ? text : WithShortcut(state.text, command, text));
    action->setData(command);
    action->setEnabled(state.enabled);
    action->setStatusTip(CommandPrompt(command));
    const CommandInfo* info = FindCommand(command);
    // Other commands become checkable only while they are checked, so that plain items have no
    // check state.
    if (info && (info->rule == UpdateRule::Checked || info->rule == UpdateRule::Radio || state.checked)) {
        action->setCheckable(true);
        action->setChecked(state.checked);
    }
    if (command == options.defaultCommand) {
        QFont font = action->font();
        font.setBold(true);
        action->setFont(font);
        menu.setDefaultAction(action);
    }
}

} // namespace

void FillMenu(QMenu& menu, const std::vector<MenuItem>& items, const CommandRouter& router,
              const MenuFillOptions& options) {
    for (const MenuItem& item : items) {
        if (item.command == 0) {
            AddSeparator(menu);
        } else if (item.command == MenuItem::kPopup) {
            QMenu* sub = menu.addMenu(MenuItemText(item));
            // The submenu is filled by the same rules, with its own separators trimmed.
            FillMenu(*sub, item.items, router, options);
        } else if (item.command == MenuItem::kRecentFiles) {
            const int count = std::min<int>(int(options.recentFiles.size()), Cmd::RecentFileCount);
            for (int i = 0; i < count; ++i)
                AddCommand(menu, Cmd::RecentFile1 + i, RecentFileMenuText(i, options.recentFiles[i]), router,
                           options);
        } else {
            AddCommand(menu, item.command, ItemText(item, options.showShortcuts), router, options);
        }
    }
    const QList<QAction*> actions = menu.actions();
    // When the commands after the last separator were all left out, it would hang at the bottom.
    if (!actions.isEmpty() && actions.back()->isSeparator())
        menu.removeAction(actions.back());
    if (!menu.actions().isEmpty() && menu.actions().front()->isSeparator())
        menu.removeAction(menu.actions().front());
}

std::unique_ptr<QMenu> BuildPopupMenu(int menuId, const CommandRouter& router, int defaultCommand,
                                      QWidget* parent) {
    const MenuResource* resource = FindMenu(menuId);
    if (!resource)
        return nullptr;
    auto menu = std::make_unique<QMenu>(parent);
    MenuFillOptions options;
    options.defaultCommand = defaultCommand;
    FillMenu(*menu, resource->items, router, options);
    return menu;
}

int CommandOfAction(const QAction* action) {
    // No action, as when the menu is closed without a choice, gives 0, the number the tables use
    // for separators.
    return action ? action->data().toInt() : 0;
}

int RunPopupMenu(QMenu& menu, QPoint screen) {
    if (PopupRunner())
        return PopupRunner()(menu, screen);
    return CommandOfAction(menu.exec(screen));
}

void SetPopupRunnerForTesting(std::function<int(QMenu&, QPoint)> runner) {
    PopupRunner() = std::move(runner);
}

QString RecentFileMenuText(int index, const QString& path) {
    QString name = QFileInfo(path).fileName();
    // Qt takes a single ampersand as a shortcut mark, so those in the name are doubled: "A&B.txt"
    // at index 0 becomes "&1 A&&B.txt".
    name.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(name);
}
