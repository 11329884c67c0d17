#pragma once
// The floor of the printing benchmarks: the Qt PDF engine alone writing a diary's text on A4, every line
// of every day of a range (the day's date, then its events' lines), one drawText per line, page after page.
#include "data/day_texts.h"
#include "data/tessarine_doc.h"
#include "datetime/date_format.h"
#include "sections/diary/diary_events.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>

namespace pdf_floor {

inline QStringList DiaryText(const CTessarineDoc& doc, TimeValue first, int days) {
    QStringList lines;
    DayTexts texts;
    const std::vector<CDiaryEvent*> events = GatherEvents(doc.Diary(), first, PlusDays(first, days), false);
    const auto entries = DayEntries(events, first, days, texts);
    for (int d = 0; d < days; ++d) {
        lines << FormatDate(PlusDays(first, d), kDateFormLong);
        for (const DayEntry& entry : entries[size_t(d)])
            lines << entry.text->text;
    }
    return lines;
}

inline void SetUpPrinter(QPrinter& printer, const QString& pdf) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(pdf);
}

inline void Run(benchmark::State& state, const QStringList& lines) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("floor.pdf"));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPrinter(printer, pdf);
        QPainter painter(&printer);
        painter.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
        const int step = QFontMetrics(painter.font(), &printer).height();
        const int bottom = printer.pageLayout().paintRectPixels(printer.resolution()).height();
        int y = step;
        for (const QString& line : lines) {
            if (y > bottom) {
                printer.newPage();
                y = step;
            }
            painter.drawText(0, y, line);
            y += step;
        }
    }
    state.counters["lines"] = double(lines.size());
    state.counters["pdf_MB"] = double(QFileInfo(pdf).size()) / 1e6;
}

} // namespace pdf_floor
