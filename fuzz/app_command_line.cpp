// Bytes as a command line (arguments split at NUL bytes) for the program's one parser, with the options of
// the headless modes and the agenda's start date. The parser never fails to pick a mode; options that
// parse without an error are within their bounds, and the same options written out as a command line
// parse to the same options.
#include "app/command_line.h"
#include "app/print_pdf.h"
#include "app/render.h"
#include "data/agenda.h"
#include "datetime/time_value.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QStringList Arguments(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(u'\0');
}

// The files after "--", so that one named like an option stays a file.
QStringList Written(const RenderOptions& options) {
    return QStringList{QStringLiteral("--render"),
                       options.output,
                       QStringLiteral("--size"),
                       QStringLiteral("%1x%2").arg(options.size.width()).arg(options.size.height()),
                       QStringLiteral("--section"),
                       options.section,
                       QStringLiteral("--date"),
                       options.date,
                       QStringLiteral("--")} +
           options.files;
}

QStringList Written(const PrintPdfOptions& options) {
    return QStringList{QStringLiteral("--print-pdf"), options.output, QStringLiteral("--section"),
                       options.section, QStringLiteral("--")} +
           options.files;
}

void CheckRender(const CommandLine& line) {
    const RenderOptions render = RenderOptionsFrom(line);
    if (!render.error.isEmpty())
        return;
    if (render.output.isEmpty() || render.size.width() < 100 || render.size.height() < 100 ||
        render.size.width() > 8192 || render.size.height() > 8192)
        std::abort();
    const CommandLine written = CommandLine::Parse(Written(render));
    const RenderOptions again = RenderOptionsFrom(written);
    if (!written.Error().isEmpty() || written.Mode().option != line.Mode().option || !again.error.isEmpty() ||
        again.output != render.output || again.size != render.size || again.section != render.section ||
        again.date != render.date || again.files != render.files)
        std::abort();
}

void CheckPrintPdf(const CommandLine& line) {
    const PrintPdfOptions print = PrintPdfOptionsFrom(line);
    if (!print.error.isEmpty())
        return;
    const CommandLine written = CommandLine::Parse(Written(print));
    const PrintPdfOptions again = PrintPdfOptionsFrom(written);
    if (print.output.isEmpty() || !written.Error().isEmpty() || written.Mode().option != line.Mode().option ||
        !again.error.isEmpty() || again.output != print.output || again.section != print.section ||
        again.files != print.files)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList arguments = Arguments(data, size);

    const CommandLine line = CommandLine::Parse(arguments);
    if (line.Error().isEmpty() && line.Mode().option == QLatin1String("render"))
        CheckRender(line);
    if (line.Error().isEmpty() && line.Mode().option == QLatin1String("print-pdf"))
        CheckPrintPdf(line);
    if (line.Mode().files < line.Files().size() && line.Error().isEmpty())
        std::abort();

    const TimeValue today = MakeTime(3, 1, 2027);
    for (const QString& argument : arguments) {
        const TimeValue date = ParseAgendaDate(argument, today);
        if (date == kNoDate)
            continue;
        const QString iso = QStringLiteral("%1-%2-%3")
                                .arg(YearOf(date), 4, 10, QLatin1Char('0'))
                                .arg(MonthOf(date), 2, 10, QLatin1Char('0'))
                                .arg(DayOf(date), 2, 10, QLatin1Char('0'));
        if (YearOf(date) < kFirstYear || YearOf(date) > kLastYear || ParseAgendaDate(iso, today) != date)
            std::abort();
    }
    return 0;
}
