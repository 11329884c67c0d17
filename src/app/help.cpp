/*
 * Finds the text that belongs to a help id and shows it as a pop-up. HelpTextFor tries a command's
 * id plus 0x10000, then the table of window parts, then a bare command id, and falls back to the
 * application title. WinHelp joins the whole table into one list for a contents request and looks
 * up a single id for the others. Both routes end in ShowPopup, where a function set by a test
 * takes the place of the real pop-up.
 */
#include "app/help.h"

#include "resources/commands.h"
#include "resources/strings.h"

#include <QWhatsThis>

#include <array>

namespace {

// One row of the help table; the text is read as UTF-8.
struct HelpName {
    int id;
    const char* text;
};

// The parts of the window that have help ids of their own.
constexpr std::array kHelpNames{
    HelpName{65780, "Toolbar: buttons for the commands you use most. Right-click it to show or hide bars."},
    HelpName{65781, "Ribbon bar: the tools of the section shown in the binder."},
    HelpName{65782,
             "Calendar: click a day to turn the diary to it; double-click to add a diary event there."},
    HelpName{65783, "Status bar: explains the command under the pointer and shows today's date."},
    HelpName{65784, "Page corner: click it to turn the page."},
    HelpName{65785, "Binder: your planner. Click a tab to open a section; turn pages with the page corners."},
    HelpName{65786, "Calendar tab: click it to open the month calendar."},
    HelpName{65787, "Diary tab: click it to open the diary."},
    HelpName{65788, "Diary: your appointments, day by day. Double-click a day to add a diary event."},
    HelpName{65789, "Diary event: double-click it to change it; right-click it for more."},
    HelpName{65790, "Tasks tab: click it to open your tasks."},
    HelpName{65791, "Tasks: your list of things to do, by due date."},
    HelpName{65793, "Addresses tab: click it to open your address book."},
    HelpName{65794, "Addresses: your address book, in alphabetical order."},
    HelpName{65795, "Address: double-click it to change it; right-click it for more."},
    HelpName{65796, "Supplements tab: click it to open your reference supplements."},
    HelpName{65797, "Supplements: reference pages you chose to keep in your binder."},
    HelpName{65798, "Calendar page: click a day to turn the diary to it."},
    HelpName{65808, "Window menu: close, save or print the planner."},
    HelpName{65809, "Diary theme entry: part of a diary theme or national holidays you chose."},
};

// Shared by ShowPopup and the test setter; while it is empty the real pop-up is used.
std::function<void(const QString&, QPoint)>& Popup() {
    static std::function<void(const QString&, QPoint)> popup;
    return popup;
}

void ShowPopup(const QString& text, QPoint screen) {
    if (Popup())
        Popup()(text, screen);
    else
        QWhatsThis::showText(screen, text);
}

} // namespace

QString HelpTextFor(int helpId) {
    // The two kinds of id overlap: 65780 in the table is also 65536 + 244. The command is tried
    // first, so a row is reached just while no command has the remaining number as its id.
    if (helpId > 0x10000 && FindCommand(helpId - 0x10000)) {
        const int command = helpId - 0x10000;
        return PlainCommandText(command) + QStringLiteral(": ") + CommandPrompt(command);
    }
    for (const HelpName& name : kHelpNames)
        if (name.id == helpId)
            return QString::fromUtf8(name.text);
    if (FindCommand(helpId))
        return PlainCommandText(helpId) + QStringLiteral(": ") + CommandPrompt(helpId);
    return LoadString(StringId::AppTitle);
}

void WinHelp(int data, int command, QPoint screen) {
    // A contents request ignores `data` and lists the rows in table order.
    if (command == HelpCommand::Contents) {
        QString topics;
        for (const HelpName& name : kHelpNames)
            topics += QString::fromUtf8(name.text) + QLatin1Char('\n');
        // trimmed() takes off the line end that the loop leaves after the last topic.
        ShowPopup(topics.trimmed(), screen);
        return;
    }
    // Every other request is shown as the pop-up of its context number.
    ShowPopup(HelpTextFor(data), screen);
}

void SetHelpPopupForTesting(std::function<void(const QString&, QPoint)> popup) {
    Popup() = std::move(popup);
}
