#pragma once
// A section printed page after page as the print composer prints it, on a printer recording surface with
// the print fonts: the range from the section, one print page moved to its place, filled from the moving
// position and printed, until the range is used up.
#include "binder/binder_page.h"
#include "binder/draw_context.h"
#include "binder/page_formats.h"
#include "binder/page_position.h"
#include "binder/planner_section.h"
#include "platform/settings.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class SectionPrinter {
public:
    // A printable area of 560 x 800 points, as on A4 paper: the full page is 448 x 736 of it.
    static constexpr Rect kPrintable = Rect(0, 0, 560, 800);
    static constexpr Rect kFullPage = Rect(56, 32, 504, 768);

    explicit SectionPrinter(PlannerSection& section)
        : section(section), key(PrintSettingsKey(section.Name())) {
        context.Attach(&printer);
    }
    ~SectionPrinter() { context.Detach(); }

    // Forgets every print value of the section.
    void ClearSettings() const {
        for (const char* value :
             {"Style", "PrintSelection", "FromDate", "ForAmount", "ForType", "PrintDiaryThemes", "PageFormat",
              "WidePageFormat", "FontSize", "SeparateListPages"})
            Settings::remove(key, QString::fromLatin1(value));
    }
    void Set(const char* value, int number) const {
        Settings::writeInt(key, QString::fromLatin1(value), number);
    }
    void SetText(const char* value, const QString& text) const {
        Settings::writeString(key, QString::fromLatin1(value), text);
    }

    // The range as the section reports it; `found` is its answer.
    bool Range(const ItemSelection* selection = nullptr) {
        first = section.NewPosition();
        end = section.NewPosition();
        return section.GetPrintRange(key, *first, *end, selection);
    }

    // Prints every page of the range and hands each, once printed, to `onPage` with the position it was
    // filled from. Pages alternate between two places on the sheet, as they do across a sheet. Returns
    // the number of pages; stops (failing) when a page does not move the position on.
    int PrintAll(const std::function<void(BinderPage&, const PagePosition&)>& onPage,
                 const ItemSelection* selection = nullptr, int limit = 500) {
        if (!Range(selection))
            end->Assign(*first);
        page = section.CreatePrintPage(key, context, kFullPage, 1);
        EXPECT_TRUE(page);
        if (!page)
            return 0;
        auto current = section.NewPosition();
        auto before = section.NewPosition();
        current->Assign(*first);
        int pages = 0;
        while (current->Compare(*end) < 0) {
            if (pages == limit) {
                ADD_FAILURE() << "more than " << limit << " pages";
                break;
            }
            page->MoveTo(kFullPage.left + (pages % 2) * (page->Width() - 1), kFullPage.top);
            before->Assign(*current);
            printer.Clear();
            page->FillForPrint(context, *current, *end);
            page->PrintUpdate(context);
            ++pages;
            onPage(*page, *before);
            if (current->Compare(*before) <= 0) {
                ADD_FAILURE() << "page " << pages << " did not move the position on";
                break;
            }
        }
        last = std::move(current);
        return pages;
    }

    PlannerSection& section;
    QString key;
    RecordingSurface printer{true};
    DrawContext context;
    std::unique_ptr<PagePosition> first;
    std::unique_ptr<PagePosition> end;
    std::unique_ptr<PagePosition> last; // where the last page left the position
    std::unique_ptr<BinderPage> page;
};
