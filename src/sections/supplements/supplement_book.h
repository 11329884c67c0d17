#pragma once
// The supplements in use seen as one run of binder pages: each supplement laid out for the page's content
// rectangle, its shown pages (whole spreads) one after another, and stepping a place one page on or back.
// The section's pair and its pages share one book.
#include "content/supplement_layout.h"
#include "platform/gui/rect.h"
#include "sections/supplements/supplement_position.h"

class SupplementStore;

class SupplementBook {
public:
    SupplementBook(SupplementStore& list, const SupplementStyleMetrics& metrics, const QString& folder);

    int Count() const;
    // The supplement at `index`, none outside the list.
    CSupplement* At(int index) const;
    const SupplementStyleMetrics& Metrics() const { return metrics_; }
    const QString& Folder() const { return folder_; }
    SupplementStore& List() const { return list_; }

    // The content rectangle pages are laid out for (both pages of a pair have the same size).
    void SetPageRect(const Rect& rect) { pageRect_ = rect; }
    const Rect& PageRect() const { return pageRect_; }
    // Lays the supplement out for `rect` and gives its shown page count (0 without a supplement).
    int ShownPages(int index, const Rect& rect) const;
    int ShownPages(int index) const { return ShownPages(index, pageRect_); }

    // One page on: the supplement's next page, else the next supplement's first, else after the last.
    void StepForward(SupplementPlace& place) const;
    // One page back: the page before, else the previous supplement's last shown page (from after the last:
    // the last supplement's); the first page of the first supplement stays.
    void StepBack(SupplementPlace& place) const;
    // The first page of supplement `index`; after the last when there is none.
    SupplementPlace StartOf(int index) const;

private:
    SupplementStore& list_;
    const SupplementStyleMetrics& metrics_;
    QString folder_;
    Rect pageRect_;
};
