#pragma once
// What the sections' printing tests share: a printer drawing context on a fixed-metric printer surface, the
// print settings of a section, and the walk the print composer makes over a range, one page after another.
#include "binder/binder_page.h"
#include "binder/draw_context.h"
#include "binder/page_formats.h"
#include "binder/page_position.h"
#include "binder/planner_section.h"
#include "platform/setting_entries.h"
#include "support/print_settings_reset.h"
#include "support/recording_surface.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

namespace printkit {

// The full-page rectangle of a 560 x 800 point sheet, as the composer derives it.
inline constexpr Rect kFullPage{56, 32, 504, 768};

// The print settings of one section, emptied when made.
struct PrintSettings {
    explicit PrintSettings(const QString& sectionName) : key(sectionName) {
        RemovePrintSettings(key, PrintLayoutKeys() +
                                     Settings::KeysOf(Settings::kTaskStatus, Settings::kAddressType,
                                                      Settings::kPrintSelection, Settings::kAllButton,
                                                      Settings::kSupplement, Settings::kSupplementGroup,
                                                      Settings::kFromDate, Settings::kDiaryForAmount,
                                                      Settings::kDiaryForType, Settings::kPrintDiaryThemes));
    }
    template <Settings::Entry E> void Set(const E& entry, int number) const {
        Settings::WriteInt(entry, key, number);
    }
    // A number under `name`, whatever entry it belongs to: for tables of stored values.
    void Set(QStringView name, int number) const {
        Settings::WriteInt(Settings::GroupOf(Settings::kSectionPrinting, key), name.toString(), number);
    }
    template <Settings::Entry E> void Set(const E& entry, const QString& text) const {
        Settings::WriteString(entry, key, text);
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
        : first(section.NewPosition()), end(section.NewPosition()), current(section.NewPosition()),
          before(section.NewPosition()) {
        found = section.GetPrintRange(key, *first, *end, selection);
        current->Assign(*first);
        page = section.CreatePrintPage(key, context, fullPage, DrawFlag::Immediate);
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

    // What `read` makes of each page of the walk, page by page; the page is the section's `Page`.
    template <class Page, class Read> auto Collect(DrawContext& context, Read read) {
        QList<std::invoke_result_t<Read, Page&>> pages;
        Run(context, [&](BinderPage& page) { pages << read(static_cast<Page&>(page)); });
        return pages;
    }

    // The same walk with the page set at the places of a sheet in turn, as the composer sets it, and
    // `onPage` told the position each page was filled from. A page that does not move the position on
    // fails the test and ends the walk.
    int RunOverSheet(DrawContext& context,
                     const std::function<void(BinderPage&, const PagePosition& from)>& onPage,
                     int limit = 500) {
        const Rect home = page->GetRect();
        int pages = 0;
        while (!Done()) {
            if (pages == limit) {
                ADD_FAILURE() << "more than " << limit << " pages";
                break;
            }
            const int x = home.left + (pages % 2) * (home.Width() - 1);
            page->SetRect(Rect(x, home.top, x + home.Width(), home.bottom));
            before->Assign(*current);
            page->FillForPrint(context, *current, *end);
            page->PrintUpdate(context);
            ++pages;
            if (onPage)
                onPage(*page, *before);
            if (current->Compare(*before) <= 0) {
                ADD_FAILURE() << "page " << pages << " did not move the position on";
                break;
            }
        }
        return pages;
    }

    bool found = false;
    std::unique_ptr<PagePosition> first, end, current;
    std::unique_ptr<PagePosition> before; // where the page walked over last was filled from
    std::unique_ptr<BinderPage> page;
};

// A section printed as the composer prints it: its print settings, a printer, and the job of the range
// asked for last.
struct SectionPrinting {
    explicit SectionPrinting(PlannerSection& section) : section(section) { Clear(); }
    // Forgets every print value of the section.
    void Clear() { settings = std::make_unique<PrintSettings>(section.Name()); }
    // The range the section reports, with its page made as a job makes it.
    bool Range(const ItemSelection* selection = nullptr) {
        job = std::make_unique<PrintJob>(section, settings->key, printer.context, selection);
        return job->found;
    }
    // Every page of the range, set at the places of a sheet in turn, filled and printed; the number of
    // pages.
    int Print(const std::function<void(BinderPage&, const PagePosition&)>& onPage,
              const ItemSelection* selection = nullptr) {
        Range(selection);
        return job->page ? job->RunOverSheet(printer.context, onPage) : 0;
    }

    PlannerSection& section;
    Printer printer;
    std::unique_ptr<PrintSettings> settings;
    std::unique_ptr<PrintJob> job;
};

} // namespace printkit
