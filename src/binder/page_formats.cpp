#include "binder/page_formats.h"

#include "binder/binder_page.h"
#include "binder/draw_context.h"
#include "platform/settings.h"

#include <array>

namespace {

const std::array<PageFormat, kPageFormatCount - 1>& Formats() {
    // A user picks a format by the size its list text names, so that is the size cut (to within a
    // millimetre: the inch sizes are those of the pages planners sell under them). Time Manager A5 is a
    // point short of 210 mm so that two pages, sharing their cutting line, fit across an A4 sheet.
    static const std::array<PageFormat, kPageFormatCount - 1> formats{{
        {QStringLiteral("Standard Filofax (6 \u00BE\" x 3 \u00BE\")"), 484, 269, 28, 14, 14, 11},
        {QStringLiteral("Filofax Pocket (120mm x 81mm)"), 340, 229, 28, 14, 14, 11},
        {QStringLiteral("Filofax Deskfax (250mm x 176mm)"), 708, 498, 28, 34, 14, 14},
        {QStringLiteral("Filofax System (8 \u00BD\" x 5 \u00BD\")"), 612, 396, 28, 34, 14, 14},
        {QStringLiteral("Day-Timer Pocket (6 \u00BD\" x 3 \u00BD\")"), 467, 252, 17, 25, 5, 5},
        {QStringLiteral("Day-Timer J Size (5\" x 2 \u00BE\")"), 359, 198, 28, 14, 14, 11},
        {QStringLiteral("Day-Timer K Size (6 \u00BE\" x 3 \u00BE\")"), 484, 269, 28, 14, 14, 11},
        {QStringLiteral("Day-Timer L Size (8 \u00BD\" x 5 \u00BD\")"), 612, 396, 28, 36, 22, 22},
        {QStringLiteral("Day Runner Small (6 \u00BE\" x 3 \u00BE\")"), 484, 269, 28, 14, 14, 11},
        {QStringLiteral("Day Runner Large (8 \u00BD\" x 5 \u00BD\")"), 612, 396, 28, 34, 14, 14},
        {QStringLiteral("Franklin Compact (6 \u00BE\" x 3 \u00BE\")"), 484, 269, 28, 14, 14, 11},
        {QStringLiteral("Franklin Standard (8 \u00BD\" x 5 \u00BD\")"), 612, 396, 28, 14, 14, 11},
        {QStringLiteral("Time Manager (180mm x 110mm)"), 510, 311, 28, 25, 5, 14},
        {QStringLiteral("Time Manager A5 (210mm x 148mm)"), 594, 419, 36, 34, 5, 14},
        {QStringLiteral("Rolodex Small (6 \u00BE\" x 3 \u00BE\")"), 484, 269, 28, 14, 14, 11},
        {QStringLiteral("Rolodex Large (8 \u00BD\" x 5 \u00BD\")"), 612, 396, 28, 34, 14, 14},
    }};
    return formats;
}

const QString kPageFormatValue = QStringLiteral("PageFormat");
const QString kWideValue = QStringLiteral("WidePageFormat");
const QString kFontSizeValue = QStringLiteral("FontSize");
const QString kStyleValue = QStringLiteral("Style");
const QString kSeparateValue = QStringLiteral("SeparateListPages");
const QString kPageNumbersValue = QStringLiteral("PageNumbers");
const QString kContinueDaysValue = QStringLiteral("ContinueDays");

} // namespace

const PageFormat* FindPageFormat(int index) {
    if (index <= kFullPage || index >= kPageFormatCount)
        return nullptr;
    return &Formats()[index - 1];
}

QStringList PageFormatTexts() {
    QStringList texts{QStringLiteral("Full page")};
    for (const PageFormat& format : Formats())
        texts << format.text;
    return texts;
}

QString PrintSettingsKey(const QString& sectionName) {
    return QStringLiteral("Printing\\") + sectionName;
}

PrintLayout ReadPrintLayout(const QString& key) {
    PrintLayout layout;
    layout.pageFormat = Settings::ReadInt(key, kPageFormatValue, kFullPage);
    if (!FindPageFormat(layout.pageFormat))
        layout.pageFormat = kFullPage;
    layout.wide = Settings::ReadInt(key, kWideValue, 0) != 0;
    layout.fontSize = Settings::ReadInt(key, kFontSizeValue, FontSize::Medium);
    if (layout.fontSize != FontSize::Small && layout.fontSize != FontSize::Large)
        layout.fontSize = FontSize::Medium;
    layout.style = Settings::ReadInt(key, kStyleValue, 0);
    layout.separateListPages = Settings::ReadInt(key, kSeparateValue, 0) != 0;
    layout.pageNumbers = Settings::ReadInt(key, kPageNumbersValue, 0) != 0;
    layout.continueDays = Settings::ReadInt(key, kContinueDaysValue, 0) != 0;
    return layout;
}

void WritePrintLayout(const QString& key, const PrintLayout& layout) {
    Settings::WriteInt(key, kPageFormatValue, layout.pageFormat);
    Settings::WriteInt(key, kWideValue, layout.wide ? 1 : 0);
    Settings::WriteInt(key, kFontSizeValue, layout.fontSize);
    Settings::WriteInt(key, kStyleValue, layout.style);
    Settings::WriteInt(key, kSeparateValue, layout.separateListPages ? 1 : 0);
    Settings::WriteInt(key, kPageNumbersValue, layout.pageNumbers ? 1 : 0);
    Settings::WriteInt(key, kContinueDaysValue, layout.continueDays ? 1 : 0);
}

int FontSizePercent(int fontSize) {
    switch (fontSize) {
    case FontSize::Small:
        return 75;
    case FontSize::Large:
        return 150;
    default:
        return 100;
    }
}

void PreparePrintPage(const QString& key, BinderPage& page, DrawContext& context, const Rect& fullPage) {
    const PrintLayout layout = ReadPrintLayout(key);
    context.CreateFonts(DrawContext::PrintFontTable(), FontSizePercent(layout.fontSize), FontTarget::Printer);
    page.ApplyPageFormat(context, layout.pageFormat, fullPage, layout.wide);
}
