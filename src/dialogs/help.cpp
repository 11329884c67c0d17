#include "dialogs/help.h"

#include "resources/commands.h"
#include "resources/strings.h"

#include <QWhatsThis>

#include <array>
#include <span>

namespace {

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

// The controls of the dialogs and property sheets.
constexpr std::array kControlHelp{
    HelpName{HelpId::DiaryEventTabs, "Diary event properties: the details of the event, its reminder and how "
                                     "it repeats. Click a tab to see a page."},
    HelpName{HelpId::SheetOk, "Saves your changes and closes the window."},
    HelpName{HelpId::SheetCancel, "Closes the window without saving what you changed since the last "
                                  "\"Add Another\"."},
    HelpName{HelpId::SheetAddAnother, "Saves this item and clears the window, ready for the next new item."},
    HelpName{HelpId::EventStartDate, "The day the event starts. Type a date such as \"27 Sep\", \"fri\" or "
                                     "\"tom\"; Ctrl+comma and Ctrl+full stop step it a day (with Shift, a "
                                     "month)."},
    HelpName{HelpId::EventStartTime, "The time the event starts, such as \"9:30\" or \"3pm\"; leave it empty "
                                     "for an event without a time."},
    HelpName{HelpId::EventEndDate,
             "The day an event that spans several days ends; leave it empty for an event "
             "of one day."},
    HelpName{HelpId::EventEndTime, "The time the event ends: a time such as \"11:00\", or a length such as "
                                   "\"2 hours\"."},
    HelpName{HelpId::EventDescription, "What the event is. Enter saves the event; Ctrl+Enter starts a new "
                                       "line."},
    HelpName{HelpId::ReminderOff, "The event has no reminder."},
    HelpName{HelpId::ReminderOn, "An alarm reminds you of the event."},
    HelpName{HelpId::ReminderAdvance, "How long before the event the alarm goes off. Reminders counted in "
                                      "days, weeks or months go off at midnight starting that day."},
    HelpName{HelpId::ReminderSound, "The sound played with the alarm, from the planner's Sounds folder."},
    HelpName{HelpId::ReminderTest, "Plays the chosen sound."},
    HelpName{HelpId::ReminderPreview, "When the alarm will go off."},
    HelpName{HelpId::RepeatOff, "The event happens once."},
    HelpName{HelpId::RepeatOn, "The event happens again at the interval you choose."},
    HelpName{HelpId::RepeatInterval, "How often the event repeats."},
    HelpName{HelpId::RepeatUntil, "The last day the event may repeat on; leave it empty to repeat for ever."},
    HelpName{HelpId::RepeatPreview, "The first dates the event falls on."},
    HelpName{HelpId::GoToDateField, "The date to turn the diary to, such as \"27 Sep 1996\", \"fri\" or "
                                    "\"tom\"."},
    HelpName{HelpId::GoToDateButton, "Turns the diary to the date."},
    HelpName{HelpId::DialogCancel, "Closes the window without doing anything."},
    HelpName{HelpId::GoToSupplementTree,
             "The supplements in this planner, by group. Choose one to turn to; a "
             "group stands for its first supplement."},
    HelpName{HelpId::GoToSupplementButton, "Turns to the chosen supplement."},
    HelpName{HelpId::InsertSupplementsAvailable,
             "Every supplement found in the Supplements folder, by group."},
    HelpName{HelpId::InsertSupplementsInUse, "The supplements this planner will show, by group."},
    HelpName{HelpId::InsertSupplementsAdd, "Adds the chosen supplement, or a whole group, to those in use."},
    HelpName{HelpId::InsertSupplementsRemove, "Takes the chosen supplement or group out of those in use."},
    HelpName{HelpId::InsertSupplementsRemoveAll, "Takes every supplement out of those in use."},
    HelpName{HelpId::InsertSupplementsOk, "Keeps the supplements in use as listed and shows them."},
};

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
    if (helpId > 0x10000 && FindCommand(helpId - 0x10000)) {
        const int command = helpId - 0x10000;
        return PlainCommandText(command) + QStringLiteral(": ") + CommandPrompt(command);
    }
    for (const auto& table : {std::span<const HelpName>(kHelpNames), std::span<const HelpName>(kControlHelp)})
        for (const HelpName& name : table)
            if (name.id == helpId)
                return QString::fromUtf8(name.text);
    if (FindCommand(helpId))
        return PlainCommandText(helpId) + QStringLiteral(": ") + CommandPrompt(helpId);
    return LoadString(StringId::AppTitle);
}

void WinHelp(int data, int command, QPoint screen) {
    if (command == HelpCommand::Contents) {
        QString topics;
        for (const HelpName& name : kHelpNames)
            topics += QString::fromUtf8(name.text) + QLatin1Char('\n');
        ShowPopup(topics.trimmed(), screen);
        return;
    }
    // Every other request is shown as the pop-up of its context number.
    ShowPopup(HelpTextFor(data), screen);
}

void SetHelpPopupForTesting(std::function<void(const QString&, QPoint)> popup) {
    Popup() = std::move(popup);
}
