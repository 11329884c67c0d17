// Bytes as a command line (arguments split at NUL bytes) for the headless modes: --render, --print-pdf and
// the agenda's start date. Options that parse without an error are within their bounds, and the same
// options written out as a command line parse to the same options.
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

QStringList Written(const RenderOptions& options) {
    QStringList arguments{QStringLiteral("--render"),
                          options.output,
                          QStringLiteral("--size"),
                          QStringLiteral("%1x%2").arg(options.size.width()).arg(options.size.height()),
                          QStringLiteral("--section"),
                          options.section,
                          QStringLiteral("--date"),
                          options.date};
    return arguments + options.files;
}

QStringList Written(const PrintPdfOptions& options) {
    return QStringList{QStringLiteral("--print-pdf"), options.output, QStringLiteral("--section"),
                       options.section} +
           options.files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList arguments = Arguments(data, size);

    const RenderOptions render = ParseRenderOptions(arguments);
    if (render.error.isEmpty() && render.render) {
        if (render.output.isEmpty() || render.size.width() < 100 || render.size.height() < 100 ||
            render.size.width() > 8192 || render.size.height() > 8192)
            std::abort();
        const RenderOptions again = ParseRenderOptions(Written(render));
        if (!again.error.isEmpty() || again.output != render.output || again.size != render.size ||
            again.section != render.section || again.date != render.date || again.files != render.files)
            std::abort();
    }

    const PrintPdfOptions print = ParsePrintPdfOptions(arguments);
    if (print.error.isEmpty()) {
        const PrintPdfOptions again = ParsePrintPdfOptions(Written(print));
        if (print.output.isEmpty() || !again.error.isEmpty() || again.output != print.output ||
            again.section != print.section || again.files != print.files)
            std::abort();
    }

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
