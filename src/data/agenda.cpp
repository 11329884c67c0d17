#include "data/agenda.h"

#include "data/archive_error.h"
#include "data/day_texts.h"
#include "data/diary_event.h"
#include "data/event_stores.h"
#include "data/planner_file.h"
#include "data/task.h"
#include "data/terminal_text.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/date_parse.h"
#include "resources/sections.h"
#include "resources/strings.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A range longer than the planner's calendar says nothing more.
constexpr int kMaxDays = 366 * (kLastYear - kFirstYear + 2);

// One line of a list under its heading: a time or a date in a column `width` wide (none when no line
// has one), then the text. A line break inside the text continues at a deeper indent under it.
struct Line {
    qint64 day = 0;
    int minutes = 0;
    QString column;
    QString text;
};

QString Flat(QString text) {
    if (text.contains(u'\t'))
        text.replace(u'\t', u' ');
    if (text.contains(u'\r'))
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return TerminalText(text);
}

// The width of the widest column of `lines`.
qsizetype ColumnWidth(std::vector<Line>& lines) {
    qsizetype width = 0;
    for (Line& line : lines) {
        line.column = Flat(line.column.trimmed());
        line.text = Flat(line.text);
        width = std::max(width, line.column.size());
    }
    return width;
}

QString Indented(const Line& line, qsizetype width) {
    QString text = QStringLiteral("  ");
    if (width > 0)
        text += line.column.leftJustified(width) + QStringLiteral("  ");
    if (!line.text.contains(u'\n'))
        return text + line.text;
    const QString continued = u'\n' + QString(text.size() + 2, u' ');
    return text + QString(line.text).replace(u'\n', continued);
}

// The events whose occurrences may fall in [from, to): the store is latest end first, so the walk ends at
// the first event that neither occurs in the range nor ends after its start.
std::vector<const CDiaryEvent*> EventsBetween(const DiaryStore& store, TimeValue from, TimeValue to) {
    std::vector<const CDiaryEvent*> events;
    for (int i = 0; i < store.size(); ++i) {
        const CDiaryEvent* event = store.EventAt(i);
        if (event->OccursBetween(from, to))
            events.push_back(event);
        else if (event->EndsBefore(from))
            break;
    }
    return events;
}

// The midnight that ends a range of `days` days from `from`; the calendar's last day is the last one.
TimeValue RangeEnd(TimeValue from, int days) {
    const qint64 end = qint64(from) + qint64(days) * kSecondsPerDay;
    return TimeValue(std::min<qint64>(std::max<qint64>(end, from), PlusDays(kLatestDate, 1)));
}

void WriteDays(const CTessarineDoc& doc, TimeValue from, int days, QTextStream& out) {
    const TimeValue to = RangeEnd(from, days);
    // One walk over the events, each giving the days it falls on, then one sort: never a walk per day.
    std::vector<Line> lines;
    DayTexts texts;
    for (const CDiaryEvent* event : EventsBetween(doc.Diary(), from, to)) {
        // An event within one day shows the same times on each day it falls on: its line is made once.
        const bool sameEachDay = event->ShowsSameTextEachDay();
        Line made;
        bool isMade = false;
        ForEachDayOf(*event, from, to, [&](TimeValue day) {
            if (!isMade || !sameEachDay) {
                const DayLineText shown = texts.Line(*event, day);
                made.minutes = shown.minutes;
                made.column = shown.text;
                // The day's text is the times shown, then the description.
                made.text = event->Description();
                made.column.chop(made.text.size());
                isMade = true;
            }
            lines.push_back(made);
            lines.back().day = day;
        });
    }
    // Day by day in the order of the time shown, events without a time first, equal times in store order.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return a.day != b.day ? a.day < b.day : a.minutes < b.minutes;
    });
    const qsizetype width = ColumnWidth(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == 0 || lines[i].day != lines[i - 1].day)
            out << FormatDate(TimeValue(lines[i].day), kDateFormLong) << '\n';
        out << Indented(lines[i], width) << '\n';
    }
}

void WriteTasks(const CTessarineDoc& doc, TimeValue from, int days, TimeValue today, QTextStream& out) {
    const TimeValue to = RangeEnd(from, days);
    std::vector<Line> lines;
    const TaskStore& tasks = doc.Tasks();
    for (int i = 0; i < tasks.size(); ++i) {
        const CTask* task = tasks.TaskAt(i);
        if (task->IsCompleted() || !task->HasDueDate() || task->DueDate() >= to)
            continue;
        if (task->DueDate() < from && task->DaysOverdue(today) <= 0)
            continue;
        // A dated task's text is its due date, a tab and a space, then the rest.
        const QString text = task->GetDayText(today).text;
        const qsizetype tab = text.indexOf(u'\t');
        Line line;
        line.column = text.left(std::max<qsizetype>(tab, 0));
        line.text = text.mid(tab + 1);
        if (tab >= 0 && line.text.startsWith(u' '))
            line.text.remove(0, 1);
        lines.push_back(std::move(line));
    }
    if (lines.empty())
        return;
    out << LoadString(TraitsOf(SectionId::Tasks).nameId) << '\n';
    const qsizetype width = ColumnWidth(lines);
    for (const Line& line : lines)
        out << Indented(line, width) << '\n';
}

} // namespace

void WriteAgenda(const CTessarineDoc& doc, TimeValue from, int days, TimeValue today, QTextStream& out) {
    from = DateOf(from);
    days = std::clamp(days, 0, kMaxDays);
    WriteDays(doc, from, days, out);
    WriteTasks(doc, from, days, DateOf(today), out);
}

TimeValue ParseAgendaDate(const QString& text, TimeValue today) {
    const TimeValue date = ParseDate(text.trimmed(), today);
    return date == kNoDate ? kNoDate : DateOf(date);
}

int RunAgenda(const QString& path, const QString& fromText, const QString& daysText, QTextStream& out,
              QTextStream& err, DiaryContentHooks* themes, CTessarineDoc* into) {
    const TimeValue today = Today();
    TimeValue from = today;
    if (!fromText.isEmpty()) {
        from = ParseAgendaDate(fromText, today);
        if (from == kNoDate) {
            ReportError(
                err, QCoreApplication::translate("CommandLine", "cannot read the date \"%1\"").arg(fromText));
            return 1;
        }
    }
    int days = kAgendaDefaultDays;
    if (!daysText.isEmpty()) {
        bool ok = false;
        days = daysText.toInt(&ok);
        if (!ok || days < 1 || days > kMaxDays) {
            ReportError(
                err, QCoreApplication::translate("CommandLine", "the number of days must be between 1 and %1")
                         .arg(kMaxDays));
            return 1;
        }
    }
    std::unique_ptr<CTessarineDoc> own;
    CTessarineDoc& doc = into ? *into : *(own = std::make_unique<CTessarineDoc>());
    doc.SetDiaryContentHooks(themes);
    try {
        doc.ReadContents(PlannerFile::ReadContents(path), path);
    } catch (const FileError& e) {
        err << TerminalText(MessageFor(e, false)) << '\n';
        return 1;
    }
    WriteAgenda(doc, from, days, today, out);
    return 0;
}
