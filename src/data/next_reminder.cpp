/*
 * Prints the reminder at the head of a planner's list as one line of text. RunNextReminder loads
 * the file into a document of its own, and NextReminderLine builds the line from it. The exit code
 * is 2 without a path, 1 when reading fails and 0 otherwise, even when no reminder is set.
 */
#include "data/next_reminder.h"

#include "data/archive_error.h"
#include "data/diary_event.h"
#include "data/planner_file.h"
#include "data/reminder.h"
#include "data/terminal_text.h"
#include "data/tessarine_doc.h"
#include "datetime/date_format.h"

#include <QCoreApplication>
#include <QTextStream>

QString NextReminderLine(const CTessarineDoc& doc) {
    const CReminder* reminder = doc.Reminders().Head();
    if (!reminder)
        return {};
    const DiaryEventFields occurrence = AlarmOccurrence(*reminder);
    QString text = FormatDate(occurrence.date, kDateFormLong);
    if (occurrence.startTime != kNoTime)
        text += u' ' + TimeRangeText(occurrence);
    // One line: a status bar shows no more.
    QString description = occurrence.description;
    // Pairs go first: each becomes one blank, where the other order would leave its "\r" in the
    // line.
    description.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    description.replace(u'\n', u' ');
    text += u' ' + description;
    // Trimming drops the blank that an empty description leaves at the end.
    return FormatTimeValue(reminder->Due(), u"%Y-%m-%d %H:%M") + u' ' + text.trimmed();
}

int RunNextReminder(const QString& path, QTextStream& out, QTextStream& err) {
    if (path.isEmpty()) {
        ReportError(err, QCoreApplication::translate("CommandLine",
                                                     "--next needs a planner file; none has been used yet"));
        return 2;
    }
    CTessarineDoc doc(true);
    try {
        doc.ReadContents(PlannerFile::ReadContents(path), path);
    } catch (const FileError& e) {
        err << TerminalText(MessageFor(e, false)) << '\n';
        return 1;
    }
    const QString line = NextReminderLine(doc);
    if (!line.isEmpty())
        out << TerminalText(line) << '\n';
    return 0;
}
