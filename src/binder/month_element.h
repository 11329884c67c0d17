#pragma once
// One drawn month: its name, the weekday initials and the days in weeks from the locale's first day of
// the week, today in red and bold, the days with events bold and underlined (bold alone on paper). The
// Calendar section fills its pages with them and the view stacks them in the calendar strip; a day in any
// of them is a way into the Diary.
#include "binder/element.h"
#include "datetime/time_value.h"
#include "resources/help_ids.h"

#include <QSize>

#include <vector>

// What a month needs of the view to lead into the Diary. The planner's view implements it.
class CalendarHost {
public:
    virtual ~CalendarHost() = default;
    // Turns the binder to the Diary at `date` and selects that day (a click on a day).
    virtual void OpenDiaryFromCalendar(TimeValue date) = 0;
    // The day "Insert Diary Event..." of the calendar menus inserts on.
    virtual void SetLastPickedCalendarDate(TimeValue date) = 0;
    // Sends a command to the main window once the current input is handled.
    virtual void PostCalendarCommand(int id) = 0;
};

// The view an input event came through, as a calendar host; none when it is not one.
CalendarHost* CalendarHostOf(const ElementEvent& event);

class MonthElement : public Element {
public:
    MonthElement();

    // Shows the month holding `date`. `marks` holds one flag per day of the month (day 1 first): the days
    // that have events; none when empty.
    void SetMonth(TimeValue date, const std::vector<bool>& marks = {});
    // The size one month needs on the context's surface (a printer adds a pixel to each column and row).
    static QSize MeasureMonth(DrawContext& context);

    void Layout(DrawContext& context, DrawFlag flag) override;
    // Flag 1 paints the title and the days over a white ground and leaves the weekday row alone; flag 4
    // prints the marked days in the bold font and today in black.
    void Draw(DrawContext& context, DrawFlag flag) override;
    // The day whose box holds the point, or kNoDate.
    TimeValue DayAt(int x, int y) const;
    // The box of day `day` (1 to the days in the month).
    Rect DayRect(int day) const;
    // A list named by the month, its days as parts.
    void Describe(AccessibleDescription& description) const override;

    // A click opens the Diary at the day, a double click inserts an event on it, a right click makes it (or
    // today, outside every day) the day of the menu's "Insert Diary Event...". Each returns none.
    Element* OnLButtonDown(MouseEvent& event) override;
    Element* OnLButtonDblClk(MouseEvent& event) override;
    Element* OnRButtonDown(MouseEvent& event) override;
    int GetHelpId() const override { return helpId_; }
    void SetHelpId(int helpId) { helpId_ = helpId; }

    // What a double click on `day` does: the day becomes the last picked one and a new event is asked for.
    static void InsertEventOn(CalendarHost& host, TimeValue day);

    TimeValue FirstDay() const { return first_; }
    int Year() const { return year_; }
    int Month() const { return month_; }
    // 1 Sunday .. 7 Saturday.
    int FirstWeekday() const { return firstWeekday_; }
    int DaysInMonth() const { return days_; }
    // Empty columns before day 1.
    int LeadingBlanks() const { return blanks_; }
    bool IsMarked(int day) const { return day >= 1 && day <= 31 && marks_[size_t(day - 1)]; }
    // The day the keyboard stands on, framed on the screen; 0 for none. It stays with this place of the
    // pages as they turn (a short month frames its last day instead).
    void SetKeyDay(int day) { keyDay_ = day; }
    int KeyDay() const { return keyDay_; }
    // The framed day as a date, or kNoDate.
    TimeValue KeyDate() const;
    int ColumnWidth() const { return columnWidth_; }
    int RowHeight() const { return rowHeight_; }
    int TitleHeight() const { return titleHeight_; }

private:
    TimeValue first_ = kNoDate;
    int year_ = 0;
    int month_ = 0;
    int firstWeekday_ = 2;
    int weekStart_ = 2; // 1 Sunday .. 7 Saturday: the first column, the locale's when the month was set
    int days_ = 0;
    int blanks_ = 0;
    int columnWidth_ = 0;
    int rowHeight_ = 0;
    int titleHeight_ = 0;
    int keyDay_ = 0;
    std::vector<bool> marks_ = std::vector<bool>(31, false);
    int helpId_ = HelpId::View;
};
