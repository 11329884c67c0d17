/*
 * Connects the document's supplement list to the binder: it makes positions, the page pair for the
 * screen and the pages for print, and turns a stored choice into a print range. A place is a
 * zero-based supplement index with a page, and kAfterLastSupplement serves both as the end of a
 * range and as the start when the list is empty. FindSupplement counts from one, so its positions
 * are lowered by one before they become places.
 */
#include "sections/supplements/supplements_section.h"

#include "binder/binder_host.h"
#include "binder/page_formats.h"
#include "content/supplement_files.h"
#include "data/tessarine_doc.h"
#include "platform/data_paths.h"
#include "platform/setting_entries.h"
#include "sections/supplements/supplement_book.h"
#include "sections/supplements/supplements_page.h"
#include "sections/supplements/supplements_pair.h"
#include "sections/supplements/supplements_range_panel.h"

// The loader captures nothing and Folder is static, so calling it does not depend on this section
// still existing.
SupplementsSection::SupplementsSection(CTessarineDoc& document, SectionId id) : PlannerSection(document, id) {
    // The groups of a planner just read get their icons from our Supplements folder.
    document.SetSupplementIconLoader([](SupplementGroup& group) { LoadGroupIcon(group, Folder()); });
}

QString SupplementsSection::Folder() {
    return ResolveDataPath(DataKind::Supplements);
}

SupplementStore& SupplementsSection::List() const {
    return Document()->Supplements();
}

PositionMode SupplementsSection::SetPosition(PagePosition& position, PositionMode mode) {
    auto* supplements = dynamic_cast<SupplementPosition*>(&position);
    // A position of another kind is left untouched, and so is the value under a mode not handled
    // below.
    if (!supplements)
        return mode;
    if (mode == PositionMode::Natural || mode == PositionMode::First)
        supplements->value = List().empty() ? kAfterLastSupplement : SupplementPlace{0, 0};
    else if (mode == PositionMode::Last)
        supplements->value = kAfterLastSupplement;
    return mode;
}

std::unique_ptr<PagePosition> SupplementsSection::NewPosition() {
    return std::make_unique<SupplementPosition>();
}

std::unique_ptr<PagePair> SupplementsSection::CreatePagePair(const PageContext& context,
                                                             const PagePosition* position) {
    // The metrics are prepared before the pair is built; without a view they stay as they were.
    if (context.view)
        metrics_.Prepare(context.view->SharedContext());
    // The first supplement is the default, kept when the given position is missing or belongs to
    // another kind of section.
    SupplementPosition start;
    SetPosition(start, PositionMode::Natural);
    if (position && dynamic_cast<const SupplementPosition*>(position))
        start.Assign(*position);
    return std::make_unique<SupplementsPagePair>(context, *this, start);
}

SupplementPlace SupplementsSection::SupplementPlaceOf(const QString& group, const QString& title,
                                                      bool* found) const {
    const FoundSupplement supplement = FindSupplement(List(), group, title);
    if (found)
        *found = bool(supplement);
    // Position 3 becomes place {2, 0}, the first page of the third supplement.
    if (supplement)
        return {supplement.position - 1, 0};
    // A failed search still gives a usable place, so a caller that must tell the difference has to
    // pass `found`.
    return List().empty() ? kAfterLastSupplement : SupplementPlace{0, 0};
}

bool SupplementsSection::GetPrintRange(const QString& key, PagePosition& first, PagePosition& end,
                                       const ItemSelection*) {
    SupplementStore& list = List();
    if (list.empty())
        return false;
    if (Settings::Read(Settings::kPrintedAllButton, key)) {
        SetPosition(first, PositionMode::First);
        SetPosition(end, PositionMode::Last);
        return true;
    }
    const QString title = Settings::Read(Settings::kSupplement, key);
    const FoundSupplement found =
        FindSupplement(list, Settings::Read(Settings::kSupplementGroup, key), title);
    if (!found)
        return false;
    // The end is exclusive. If a group fills indexes 2 to 4 of six supplements, position 3 gives
    // index 2, and next moves from 3 to 5, so the range runs from {2, 0} to {5, 0}. If it fills 4
    // and 5, next reaches 6, the list's size, and the end is kAfterLastSupplement.
    const int index = found.position - 1;
    int next = index + 1;
    // A group entry prints the whole group: the group's supplements stand together in the list.
    if (title.isEmpty())
        while (next < list.size() && list.SupplementAt(next)->Group() == found.supplement->Group())
            ++next;
    ::SupplementPlaceOf(first) = {index, 0};
    ::SupplementPlaceOf(end) = next < list.size() ? SupplementPlace{next, 0} : kAfterLastSupplement;
    return true;
}

std::unique_ptr<BinderPage> SupplementsSection::CreatePrintPage(const QString& key, DrawContext& context,
                                                                const Rect& rect, DrawFlag) {
    // The page owns a book of its own over the document's list, separate from the one the pair on
    // screen holds.
    auto page = std::make_unique<SupplementsPage>(
        Colour(), PairSide::Right, std::make_unique<SupplementBook>(List(), metrics_, Folder()));
    PreparePrintPage(key, *page, context, rect);
    return page;
}

CPrintRangePanel* SupplementsSection::MakeRangePanel(const ItemSelection* selection, const PagePair* pair,
                                                     QWidget* parent) {
    // The cast gives null for no pair or another section's pair, and the panel then starts from
    // the stored supplement.
    return new CSupplementsRangePanel(*this, selection, dynamic_cast<const SupplementsPagePair*>(pair),
                                      parent);
}
