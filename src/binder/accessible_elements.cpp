// What the binder's own elements tell a screen reader (the sections describe their lines and days).
#include "binder/accessible_description.h"
#include "binder/binder_page.h"
#include "binder/calendar_strip.h"
#include "binder/checkbox_line.h"
#include "binder/month_element.h"
#include "binder/section_tab.h"
#include "binder/text_line.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/names.h"
#include "resources/strings.h"

// Whether the tab is the current one is not said here; AccessibleTree::Describe knows the view and
// adds it.
void SectionTab::Describe(AccessibleDescription& description) const {
    description.role = QAccessible::PageTab;
    description.name = name_;
    description.press = true;
}

void BinderPage::Describe(AccessibleDescription& description) const {
    // Without a role the divider card stays out of the tree, and whatever it contains moves up a
    // level.
    if (IsDivider())
        return;
    description.role = QAccessible::Pane;
    description.name = GetHeaderText();
    description.menu = ContextMenuId() != -1;
}

void TextLine::Describe(AccessibleDescription& description) const {
    description.role = QAccessible::ListItem;
    // Tabs and line breaks only lay the text out.
    description.name = text_.simplified();
    // AccessibleTree::FocusNode takes a node only when it is both selected and focusable, so
    // dropping either state would keep the keyboard focus off lines.
    description.state.selectable = true;
    description.state.focusable = true;
    description.state.selected = highlighted_;
    description.press = true;
    description.menu = ContextMenuId() != -1;
}

void CheckboxLine::Describe(AccessibleDescription& description) const {
    // The base fills in the line first; a line without a checkbox then stays an ordinary list
    // item.
    TextLine::Describe(description);
    if (!checkbox_)
        return;
    description.state.checkable = true;
    description.state.checked = checkbox_->IsChecked();
    description.toggle = checkbox_->GetRect();
}

void CalendarStrip::Describe(AccessibleDescription& description) const {
    description.role = QAccessible::Grouping;
    description.name = LoadString(StringId::MonthCalendar);
}

void MonthElement::Describe(AccessibleDescription& description) const {
    // Until a month is set there are no days to list, and the element stays out of the tree.
    if (first_ == kNoDate)
        return;
    description.role = QAccessible::List;
    description.name = MonthName(month_) + QLatin1Char(' ') + QString::number(year_);
    const TimeValue today = Today();
    // Parts are addressed by their index, so the order must stay fixed: day 15 is first_ plus 14
    // days and becomes part 14.
    for (int day = 1; day <= days_; ++day) {
        const TimeValue date = PlusDays(first_, day - 1);
        AccessiblePart part;
        part.role = QAccessible::ListItem;
        part.name = FormatDate(date, kDateFormLong);
        // A scratch description, used only for the way AddNote joins words with commas.
        AccessibleDescription notes;
        if (date == today)
            notes.AddNote(LoadString(StringId::TodayNote));
        if (IsMarked(day))
            notes.AddNote(LoadString(StringId::EventsNote));
        part.description = notes.description;
        part.rect = DayRect(day);
        description.parts.push_back(part);
    }
}
