/*
 * Puts the planner's icon in the tray and builds its menu from the callbacks in TrayActions. The
 * constructor makes the fixed entries once; after that the agenda and the autostart check mark are
 * refreshed as their menu is about to open. The agenda is the text WriteAgenda prints for one day,
 * cut into lines.
 */
#include "app/tray_icon.h"

#include "app/autostart_entry.h"
#include "data/agenda.h"
#include "datetime/clock.h"
#include "resources/strings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

QStringList AgendaLines(const CTessarineDoc& document, TimeValue today) {
    QString text;
    QTextStream out(&text);
    WriteAgenda(document, today, 1, today, out);
    out.flush();
    QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    // Tested before the trimming below, since the leading space is what tells an entry from the
    // heading: "Monday" is dropped, "  9:00 Dentist" stays.
    if (!lines.isEmpty() && !lines.front().startsWith(u' '))
        lines.removeFirst(); // the day's heading: the menu says "Today"
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

TrayIcon::TrayIcon(TrayActions actions, const QIcon& icon, QObject* parent)
    : QObject(parent), actions_(std::move(actions)), icon_(icon) {
    icon_.setToolTip(LoadString(StringId::AppTitle));
    const auto add = [this](int text, const std::function<void()>& run) {
        QAction* action = menu_.addAction(LoadString(text));
        // An empty function is allowed, as for the autostart entry; calling it unchecked would
        // throw std::bad_function_call.
        connect(action, &QAction::triggered, this, [run] {
            if (run)
                run();
        });
        return action;
    };
    add(StringId::TrayOpen, actions_.open);
    add(StringId::TrayNewEvent, actions_.newEvent);
    agenda_ = menu_.addMenu(LoadString(StringId::TrayAgenda));
    connect(agenda_, &QMenu::aboutToShow, this, [this] { FillAgenda(); });
    FillAgenda();
    add(StringId::TraySnoozeAll, actions_.snoozeAll);
    menu_.addSeparator();
    QAction* autostart = add(StringId::TrayStartWithDesktop, {});
    autostart->setCheckable(true);
    // setChecked fires toggled when the mark changes, but the handler below then finds it equal to
    // StartsWithDesktop() and writes nothing.
    connect(&menu_, &QMenu::aboutToShow, autostart,
            [autostart] { autostart->setChecked(StartsWithDesktop()); });
    connect(autostart, &QAction::toggled, this, [](bool on) {
        if (on != StartsWithDesktop())
            SetStartWithDesktop(on, QCoreApplication::applicationFilePath());
    });
    menu_.addSeparator();
    add(StringId::TrayQuit, actions_.quit);
    icon_.setContextMenu(&menu_);
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger && actions_.open)
            actions_.open();
    });
}

bool TrayIcon::Show() {
    // On X11 the icon is shown even while there is no tray yet: Qt docks it when one comes, as at log-in,
    // where the autostart entry may start the planner before the desktop's tray is up.
    if (QSystemTrayIcon::isSystemTrayAvailable() || QGuiApplication::platformName() == QLatin1String("xcb"))
        icon_.show();
    return IsShown();
}

bool TrayIcon::IsShown() const {
    // Both are needed: on xcb the icon can be visible while no tray exists to hold it.
    return icon_.isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

// Without a document callback, a document or any lines for today, a single NothingToday line
// stands in, so the submenu is not left empty.
void TrayIcon::FillAgenda() {
    agenda_->clear();
    const CTessarineDoc* document = actions_.document ? actions_.document() : nullptr;
    QStringList lines = document ? AgendaLines(*document, Today()) : QStringList();
    if (lines.isEmpty())
        lines << LoadString(StringId::NothingToday);
    for (const QString& line : lines) {
        // A "&" in the user's text is a character, not a shortcut.
        QAction* action = agenda_->addAction(QString(line).replace(u'&', QStringLiteral("&&")));
        action->setEnabled(false);
    }
}
