#include "printing/print_composer.h"

#include "binder/binder_page.h"
#include "binder/page_formats.h"
#include "binder/page_position.h"
#include "binder/planner_section.h"

#include <utility>

namespace {

// Keeps the context on a surface for one piece of work, however it ends.
class AttachScope {
public:
    AttachScope(DrawContext& context, DrawSurface& surface) : mContext_(context) { context.Attach(&surface); }
    ~AttachScope() { mContext_.Detach(); }
    AttachScope(const AttachScope&) = delete;
    AttachScope& operator=(const AttachScope&) = delete;

private:
    DrawContext& mContext_;
};

// A tenth of the width at the left and right, a twenty-fifth of the height at the top and bottom.
Rect FullPageOf(const Rect& printable) {
    const int across = printable.Width() / 10;
    const int down = printable.Height() / 25;
    return Rect(printable.left + across, printable.top + down, printable.right - across,
                printable.bottom - down);
}

// Where a block of `count` cells of `cell` units starts when centred between `low` and `high`; `low` when
// not even one fits.
int CentredStart(int low, int high, int count, int cell) {
    if (count == 0)
        return low;
    return low + (high - low - count * cell) / 2;
}

} // namespace

PrintComposer::PrintComposer(DrawSurface& surface, PlannerSection& section, const ItemSelection* selection,
                             const Rect& printable)
    : mSection_(section), mSelection_(selection), mKey_(PrintSettingsKey(section.Name())) {
    Build(surface, printable);
}

PrintComposer::PrintComposer(LayoutOnly, DrawSurface& surface, PlannerSection& section,
                             const ItemSelection* selection, const Rect& printable)
    : mSection_(section), mSelection_(selection), mKey_(PrintSettingsKey(section.Name())),
      mLayoutOnly_(true) {
    Build(surface, printable);
}

PrintComposer::~PrintComposer() = default;

void PrintComposer::Build(DrawSurface& surface, const Rect& printable) {
    AttachScope attached(mContext_, surface);
    mContext_.CreateFonts(DrawContext::PrintFontTable(), FontSizePercent(ReadPrintLayout(mKey_).fontSize),
                          FontTarget::Printer);
    mPaperWidth_ = printable.Width();
    mPaperHeight_ = printable.Height();
    mSheetStart_ = mSection_.NewPosition();
    mCurrent_ = mSection_.NewPosition();
    mEnd_ = mSection_.NewPosition();
    Restart();
    mPage_ = mSection_.CreatePrintPage(mKey_, mContext_, FullPageOf(printable), 1);
    if (!mPage_) {
        // A section without printed pages has nothing to print, whatever its range says.
        mEnd_->Assign(*mCurrent_);
        return;
    }
    mCellWidth_ = mPage_->Width() - 1;
    mCellHeight_ = mPage_->Height() - 1;
    Fit(mPaperWidth_, mPaperHeight_, mColumns_, mRows_);
}

bool PrintComposer::IsRangeDone() const {
    return mCurrent_->Compare(*mEnd_) >= 0;
}

void PrintComposer::Fit(int paperWidth, int paperHeight, int& columns, int& rows) const {
    if (paperWidth == mCellWidth_ && paperHeight == mCellHeight_) {
        columns = rows = 1;
        return;
    }
    // A page of no size fits nowhere; it is still printed once per sheet at the corner.
    columns = mCellWidth_ > 0 ? (paperWidth - 1) / mCellWidth_ : 0;
    rows = mCellHeight_ > 0 ? (paperHeight - 1) / mCellHeight_ : 0;
}

bool PrintComposer::TryOtherOrientation(const std::function<void()>& turnPrinter) {
    int columns = 0;
    int rows = 0;
    Fit(mPaperHeight_, mPaperWidth_, columns, rows);
    if (columns * rows <= mColumns_ * mRows_)
        return false;
    if (!mLayoutOnly_ && turnPrinter)
        turnPrinter();
    std::swap(mPaperWidth_, mPaperHeight_);
    mColumns_ = columns;
    mRows_ = rows;
    return true;
}

void PrintComposer::Restart() {
    if (!mSection_.GetPrintRange(mKey_, *mSheetStart_, *mEnd_, mSelection_))
        mEnd_->Assign(*mSheetStart_);
    mCurrent_->Assign(*mSheetStart_);
    mSheetNumber_ = 1;
}

bool PrintComposer::NextSheet() {
    if (IsRangeDone())
        return false;
    mSheetStart_->Assign(*mCurrent_);
    ++mSheetNumber_;
    return true;
}

void PrintComposer::DrawSheet(DrawSurface& surface, const Rect& rect) {
    if (!mPage_)
        return;
    AttachScope attached(mContext_, surface);
    const int x0 = CentredStart(rect.left, rect.right, mColumns_, mCellWidth_);
    const int y0 = CentredStart(rect.top, rect.bottom, mRows_, mCellHeight_);
    mCurrent_->Assign(*mSheetStart_);
    const std::unique_ptr<PagePosition> before = mSection_.NewPosition();
    int y = y0;
    for (int row = 0; row < std::max(mRows_, 1); ++row, y += mCellHeight_) {
        int x = x0;
        for (int column = 0; column < std::max(mColumns_, 1); ++column, x += mCellWidth_) {
            if (IsRangeDone())
                return;
            // The page keeps its whole size at every place, so that neighbours share their cutting line.
            mPage_->SetRect(Rect(x, y, x + mPage_->Width(), y + mPage_->Height()));
            before->Assign(*mCurrent_);
            mPage_->FillForPrint(mContext_, *mCurrent_, *mEnd_);
            mPage_->PrintUpdate(mContext_);
            // A page that showed nothing new would be printed again at every place, without end.
            if (mCurrent_->Compare(*before) <= 0)
                mCurrent_->Assign(*mEnd_);
        }
    }
}

LayoutComposer::LayoutComposer(DrawSurface& surface, PlannerSection& section, const ItemSelection* selection,
                               const Rect& printable)
    : PrintComposer(LayoutOnly{}, surface, section, selection, printable) {}
