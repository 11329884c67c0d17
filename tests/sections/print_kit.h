#pragma once
// What the sections' printing tests share: a printer drawing context on a fixed-metric printer surface, the
// print settings of a section, and the walk the print composer makes over a range, one page after another.
#include "binder/binder_page.h"
#include "binder/draw_context.h"
#include "binder/page_formats.h"
#include "binder/page_position.h"
#include "binder/planner_section.h"
#include "platform/settings.h"
#include "support/recording_surface.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace printkit {

// The full-page rectangle of a 560 x 800 point sheet, as the composer derives it.
inline constexpr Rect kFullPage{56, 32, 504, 768};

// The print settings of one section, emptied when made.
struct PrintSettings {
    explicit PrintSettings(const QString& sectionName) : key(PrintSettingsKey(sectionName)) {
        for (const char* value : {"PageFormat", "WidePageFormat", "FontSize", "Style", "SeparateListPages",
                                  "Status", "Type", "PrintSelection", "AllButton", "Supplement", "Group"})
            Settings::remove(key, QString::fromLatin1(value));
    }
    void Set(const char* value, int number) const {
        Settings::writeInt(key, QString::fromLatin1(value), number);
    }
    void Set(const char* value, const QString& text) const {
        Settings::writeString(key, QString::fromLatin1(value), text);
    }
    QString key;
};

// A printer's drawing context, attached to a recording printer surface for the test's life.
struct Printer {
    Printer() {
        context.SetMemorySurfaceFactory([] { return std::make_unique<RecordingSurface>(true); });
        context.Attach(&surface);
    }
    ~Printer() { context.Detach(); }
    RecordingSurface surface{true};
    DrawContext context;
};

// The range and print page `section` gives for `key`, as the composer asks for them.
struct PrintJob {
    PrintJob(PlannerSection& section, const QString& key, DrawContext& context,
             const ItemSelection* selection, const Rect& fullPage = kFullPage)
        : first(section.NewPosition()), end(section.NewPosition()), current(section.NewPosition()) {
        found = section.GetPrintRange(key, *first, *end, selection);
        current->Assign(*first);
        page = section.CreatePrintPage(key, context, fullPage, 1);
    }
    bool Done() const { return current->Compare(*end) >= 0; }
    // Fills and prints page after page until the range is done; `onPage` looks at each page after its fill.
    // Stops after `limit` pages, so that a page that advances nothing fails the test instead of hanging it.
    int Run(DrawContext& context, const std::function<void(BinderPage&)>& onPage, int limit = 500) {
        int pages = 0;
        while (!Done() && pages < limit) {
            page->FillForPrint(context, *current, *end);
            page->PrintUpdate(context);
            if (onPage)
                onPage(*page);
            ++pages;
        }
        return pages;
    }

    bool found = false;
    std::unique_ptr<PagePosition> first, end, current;
    std::unique_ptr<BinderPage> page;
};

} // namespace printkit
