/*
 * Holds the table of paper formats and moves the print layout between the settings and a page
 * about to be printed. A format is known by its index, which is the same in the settings, in the
 * list of texts and in FindPageFormat; the full page has an index but no row in the table.
 * PreparePrintPage brings the parts together: it reads the layout stored under a key, makes the
 * printer fonts at its size and has the page take on its format.
 */
#include "binder/page_formats.h"

#include "binder/binder_page.h"
#include "binder/draw_context.h"
#include "platform/setting_entries.h"

#include <QCoreApplication>

#include <array>

namespace {

// The first two numbers of a row are height and width in points: 250 mm by 176 mm becomes 708 by
// 498. The order of the rows is what stored indexes refer to, so moving a row or inserting one in
// between changes the format users have already chosen. QT_TRANSLATE_NOOP only marks the text for
// translators; PageFormatTexts translates it.
const std::array<PageFormat, kPageFormatCount - 1>& Formats() {
    // A user picks a format by the size its list text names, so that is the size cut (to within a
    // millimetre: the inch sizes are those of the pages planners sell under them). Time Manager A5 is a
    // point short of 210 mm so that two pages, sharing their cutting line, fit across an A4 sheet.
    static const std::array<PageFormat, kPageFormatCount - 1> formats{{
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Standard Filofax (6 ¾\" x 3 ¾\")")), 484, 269, 28, 14, 14, 11},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Filofax Pocket (120mm x 81mm)")), 340, 229, 28, 14, 14, 11},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Filofax Deskfax (250mm x 176mm)")), 708, 498, 28, 34, 14, 14},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Filofax System (8 ½\" x 5 ½\")")), 612, 396, 28, 34, 14, 14},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Day-Timer Pocket (6 ½\" x 3 ½\")")), 467, 252, 17, 25, 5, 5},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Day-Timer J Size (5\" x 2 ¾\")")), 359, 198, 28, 14, 14, 11},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Day-Timer K Size (6 ¾\" x 3 ¾\")")), 484, 269, 28, 14, 14, 11},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Day-Timer L Size (8 ½\" x 5 ½\")")), 612, 396, 28, 36, 22, 22},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Day Runner Small (6 ¾\" x 3 ¾\")")), 484, 269, 28, 14, 14, 11},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Day Runner Large (8 ½\" x 5 ½\")")), 612, 396, 28, 34, 14, 14},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Franklin Compact (6 ¾\" x 3 ¾\")")), 484, 269, 28, 14, 14, 11},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Franklin Standard (8 ½\" x 5 ½\")")), 612, 396, 28, 14, 14, 11},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Time Manager (180mm x 110mm)")), 510, 311, 28, 25, 5, 14},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Time Manager A5 (210mm x 148mm)")), 594, 419, 36, 34, 5, 14},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Rolodex Small (6 ¾\" x 3 ¾\")")), 484, 269, 28, 14, 14, 11},
        {QStringLiteral(QT_TRANSLATE_NOOP("PageFormats", "Rolodex Large (8 ½\" x 5 ½\")")), 612, 396, 28, 34, 14, 14},
    }};
    return formats;
}

// The settings keep the layout's own defaults and read any other font size as Medium.
static_assert(Settings::kPageFormat.defaultValue == kFullPage);
// Stops the build if the range or default in the settings drifts from the sizes FontSizePercent
// tells apart.
static_assert(Settings::kFontSize.defaultValue == FontSize::Medium &&
              Settings::kFontSize.min == FontSize::Small && Settings::kFontSize.max == FontSize::Large);

} // namespace

const PageFormat* FindPageFormat(int index) {
    if (index <= kFullPage || index >= kPageFormatCount)
        return nullptr;
    // Index 1 is row 0, because the full page takes up no row. The result points into a static
    // table, so it stays valid and is not the caller's to free.
    return &Formats()[index - 1];
}

QStringList PageFormatTexts() {
    // The full page comes first so that a text's position in the list is its format's index:
    // position 1 is the first row of the table.
    QStringList texts{QCoreApplication::translate("PageFormats", "Full page")};
    // Translated at each call, so the list follows the language in use. The text goes through
    // UTF-8 because translate takes a char pointer and the fractions are not ASCII.
    for (const PageFormat& format : Formats())
        texts << QCoreApplication::translate("PageFormats", format.text.toUtf8().constData());
    return texts;
}

PrintLayout ReadPrintLayout(const QString& key) {
    PrintLayout layout;
    layout.pageFormat = Settings::Read(Settings::kPageFormat, key);
    // A stored index without a row becomes the full page, so callers never get a format number
    // that is out of range. The full page itself also finds no row and is simply set again.
    if (!FindPageFormat(layout.pageFormat))
        layout.pageFormat = kFullPage;
    layout.wide = Settings::Read(Settings::kWidePageFormat, key);
    layout.fontSize = Settings::Read(Settings::kFontSize, key);
    layout.style = Settings::Read(Settings::kPrintStyle, key);
    layout.separateListPages = Settings::Read(Settings::kSeparateListPages, key);
    layout.pageNumbers = Settings::Read(Settings::kPageNumbers, key);
    layout.continueDays = Settings::Read(Settings::kContinueDays, key);
    return layout;
}

// Writes the same seven entries that ReadPrintLayout reads and PrintLayoutKeys lists; a new layout
// field has to be added in all three. The format index is not checked here but on reading.
void WritePrintLayout(const QString& key, const PrintLayout& layout) {
    Settings::Write(Settings::kPageFormat, key, layout.pageFormat);
    Settings::Write(Settings::kWidePageFormat, key, layout.wide);
    Settings::Write(Settings::kFontSize, key, layout.fontSize);
    Settings::Write(Settings::kPrintStyle, key, layout.style);
    Settings::Write(Settings::kSeparateListPages, key, layout.separateListPages);
    Settings::Write(Settings::kPageNumbers, key, layout.pageNumbers);
    Settings::Write(Settings::kContinueDays, key, layout.continueDays);
}

int FontSizePercent(int fontSize) {
    switch (fontSize) {
    case FontSize::Small:
        return 75;
    case FontSize::Large:
        return 150;
    // Medium, and any number that is not a known size, leaves the fonts as the table has them.
    default:
        return 100;
    }
}

QStringList PrintLayoutKeys() {
    return Settings::KeysOf(Settings::kPageFormat, Settings::kWidePageFormat, Settings::kFontSize,
                            Settings::kPrintStyle, Settings::kSeparateListPages, Settings::kPageNumbers,
                            Settings::kContinueDays);
}

void PreparePrintPage(const QString& key, BinderPage& page, DrawContext& context, const Rect& fullPage) {
    // Read afresh for each call, so a layout saved in between takes effect at the next one.
    const PrintLayout layout = ReadPrintLayout(key);
    // The fonts are made before the context goes to ApplyPageFormat, so the page is given a
    // context that already has them at the chosen size.
    context.CreateFonts(DrawContext::PrintFontTable(), FontSizePercent(layout.fontSize), FontTarget::Printer);
    page.ApplyPageFormat(context, layout.pageFormat, fullPage, layout.wide);
}
