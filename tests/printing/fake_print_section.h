/*
 * Gives the print tests a section whose position is a plain int and whose answers are set through
 * public fields. The section lends its `printed` vector by reference to the pages it creates, so
 * the records outlast a page, but the section must outlive its pages. Filling a page moves the
 * caller's position on by `perPage`, and that moved position is where the following page starts.
 */
#pragma once
// A section whose printed pages are numbered: a page shows `perPage` numbers from its position on and
// records where it was placed, what it showed and the fonts it was given. The range is [first, end) of
// those numbers.
#include "binder/binder_page.h"
#include "binder/draw_context.h"
#include "binder/page_formats.h"
#include "binder/page_pair.h"
#include "binder/page_position.h"
#include "binder/planner_section.h"

#include <stdexcept>
#include <vector>

using NumberPosition = ValuePosition<int>;

struct PrintedPlace {
    Rect rect;
    int first = 0; // the number the page started at
    int fontHeight = 0;
};

class FakePrintPage : public BinderPage {
public:
    FakePrintPage(std::vector<PrintedPlace>& printed, int perPage)
        : BinderPage(QColor(0, 128, 255), PairSide::Right), printed_(printed), perPage_(perPage) {}
    // The end of the range is ignored here: a page counts on past it, and stopping is up to the
    // caller.
    void FillForPrint(DrawContext& context, PagePosition& position, const PagePosition&) override {
        // A reference into the caller's position, so the addition below moves the caller on: from
        // 10 with `perPage` 1, the next page starts at 11. With `perPage` 0 it stays put.
        int& number = NumberPosition::Of(position).value;
        printed_.push_back({GetRect(), number, context.Font(20) ? context.Font(20)->logical.height : 0});
        number += perPage_;
        SetNeedsLayout(true);
    }

private:
    std::vector<PrintedPlace>& printed_;
    int perPage_;
};

class FakePrintSection : public PlannerSection {
public:
    explicit FakePrintSection(SectionId id = SectionId::Tasks) : PlannerSection(id, nullptr) {}
    FakePrintSection(CTessarineDoc& document, SectionId id) : PlannerSection(document, id) {}

    std::unique_ptr<PagePosition> NewPosition() override { return std::make_unique<NumberPosition>(Id()); }
    std::unique_ptr<PagePair> CreatePagePair(const PageContext&, const PagePosition*) override {
        return nullptr;
    }
    // Both ends are written even when `rangeFound` is false, so a caller has to go by the result
    // and not by the values.
    bool GetPrintRange(const QString& key, PagePosition& first, PagePosition& end,
                       const ItemSelection* selection) override {
        ++rangeReads;
        lastKey = key;
        lastSelection = selection;
        NumberPosition::Of(first).value = rangeFirst;
        NumberPosition::Of(end).value = rangeEnd;
        return rangeFound;
    }
    std::unique_ptr<BinderPage> CreatePrintPage(const QString& key, DrawContext& context, const Rect& rect,
                                                DrawFlag) override {
        if (throwOnCreate)
            throw std::runtime_error("no page today");
        // Recorded before the `hasPage` check, so a test can see what was asked for even when no
        // page is returned.
        fullPage = rect;
        fontScaleAtCreate = context.FontScale();
        if (!hasPage)
            return nullptr;
        auto page = std::make_unique<FakePrintPage>(printed, perPage);
        PreparePrintPage(key, *page, context, rect);
        return page;
    }

    // Both ends start at 0, an empty range: a test that wants pages has to set `rangeEnd`.
    int rangeFirst = 0;
    int rangeEnd = 0;
    bool rangeFound = true;
    bool hasPage = true;
    bool throwOnCreate = false;
    int perPage = 1;
    int rangeReads = 0;
    QString lastKey;
    const ItemSelection* lastSelection = nullptr;
    Rect fullPage;
    int fontScaleAtCreate = 0;
    std::vector<PrintedPlace> printed;
};
