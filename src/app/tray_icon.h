#pragma once
// The planner's icon in the desktop's tray while it keeps running with its window closed. Its menu: Open,
// New Event, Today's Agenda (today's events and tasks due), Snooze All, Start with the Desktop, Quit;
// a click on the icon opens the window.
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include "datetime/time_value.h"

#include <functional>

class CTessarineDoc;

struct TrayActions {
    std::function<void()> open;
    std::function<void()> newEvent;
    std::function<void()> snoozeAll;
    std::function<void()> quit;
    std::function<const CTessarineDoc*()> document;
};

class TrayIcon : public QObject {
public:
    TrayIcon(TrayActions actions, const QIcon& icon, QObject* parent = nullptr);

    // Shows the icon where the desktop has a tray, and where it has none yet, once it has; false while it
    // has none.
    bool Show();
    bool IsShown() const;
    QMenu& Menu() { return menu_; }

private:
    void FillAgenda();

    TrayActions actions_;
    QSystemTrayIcon icon_;
    QMenu menu_;
    QMenu* agenda_ = nullptr;
};

// The lines of the agenda of `today`: its events and the tasks due, in the planner's text forms.
QStringList AgendaLines(const CTessarineDoc& document, TimeValue today);
