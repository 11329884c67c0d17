#pragma once
// Menus built from the menu tables: each item carries its command number and shows the state the command
// chain gives it now. Popups run through one function that tests replace, so no test waits on a menu.
#include "resources/menus.h"

#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>

class CommandRouter;
class QMenu;
class QWidget;

struct MenuFillOptions {
    int defaultCommand = -1;    // shown bold; -1 for none
    bool showShortcuts = false; // the menu bar shows shortcuts beside the texts
    QStringList recentFiles;    // what stands in for the recent-file marker
};

// Appends the items to `menu` with their current states. Items whose command is removed are left out, and
// so are separators that would then stand at an end or next to another.
void FillMenu(QMenu& menu, const std::vector<MenuItem>& items, const CommandRouter& router,
              const MenuFillOptions& options = {});

// The popup of menu resource `menuId` (none for an unknown id).
std::unique_ptr<QMenu> BuildPopupMenu(int menuId, const CommandRouter& router, int defaultCommand,
                                      QWidget* parent = nullptr);

// The command number an item of a built menu stands for (0 for none).
int CommandOfAction(const class QAction* action);

// Shows the popup at `screen` and returns the command chosen, 0 when none.
int RunPopupMenu(QMenu& menu, QPoint screen);
// Replaces how popups run (an empty function restores the real one). The runner gets the built menu.
void SetPopupRunnerForTesting(std::function<int(QMenu&, QPoint)> runner);

// The text the recent-file list shows for entry `index` (0-based): "&1 name".
QString RecentFileMenuText(int index, const QString& path);
