#pragma once
// Lays one section's printed pages out on sheets of paper: as many planner pages as fit across and down,
// the paper turned when the other way round holds more, one page element refilled from a moving position
// at every place until the section's print range is used up. The Print Layout dialog's miniature uses the
// layout-only variant, which fills every place and never touches the printer.
#include "binder/draw_context.h"
#include "platform/gui/rect.h"

#include <QString>

#include <functional>
#include <memory>

class BinderPage;
class DrawSurface;
class ItemSelection;
class PagePosition;
class PlannerSection;

class PrintComposer {
public:
    // Builds the print page of `section` for `printable` (in points) and starts the range. `selection` is
    // the selection on screen when `section` is the one shown, else none. `surface` is attached only while
    // building, for measuring: a surface with the printer's metrics will do before the job has begun. What
    // the section throws while building passes through, with everything built so far released.
    PrintComposer(DrawSurface& surface, PlannerSection& section, const ItemSelection* selection,
                  const Rect& printable);
    virtual ~PrintComposer();
    PrintComposer(const PrintComposer&) = delete;
    PrintComposer& operator=(const PrintComposer&) = delete;

    // The current position has reached the range end.
    virtual bool IsRangeDone() const;
    // Turns the paper when that fits more pages: the printer's orientation (when `turnPrinter` is given,
    // it is called to turn it) and the composer's own paper size and counts. True when it turned.
    bool TryOtherOrientation(const std::function<void()>& turnPrinter = {});
    // Starts the range again at sheet 1, re-reading it from the section.
    void Restart();
    // Moves on to the next sheet, which starts where the sheet drawn last stopped; false when the range is
    // used up.
    bool NextSheet();
    int SheetNumber() const { return sheetNumber_; }
    // Prints the current sheet on `surface`, the block of pages centred in `rect` (at its top-left corner
    // when not even one page fits). Places after the end of the range stay blank.
    void DrawSheet(DrawSurface& surface, const Rect& rect);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int PaperWidth() const { return paperWidth_; }
    int PaperHeight() const { return paperHeight_; }
    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }
    const QString& SettingsKey() const { return key_; }

protected:
    // The layout-only variant: every place is filled, the printer is never turned.
    struct LayoutOnly {};
    PrintComposer(LayoutOnly, DrawSurface& surface, PlannerSection& section, const ItemSelection* selection,
                  const Rect& printable);

private:
    // Fonts at the stored size, the three positions, the range and the print page, with `surface` attached
    // for measuring only.
    void Build(DrawSurface& surface, const Rect& printable);
    void Fit(int paperWidth, int paperHeight, int& columns, int& rows) const;

    PlannerSection& section_;
    const ItemSelection* selection_;
    QString key_;
    DrawContext context_;
    bool layoutOnly_ = false;
    int paperWidth_ = 0;
    int paperHeight_ = 0;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    int sheetNumber_ = 1;
    bool pageNumbers_ = false;
    std::unique_ptr<PagePosition> sheetStart_;
    std::unique_ptr<PagePosition> current_;
    std::unique_ptr<PagePosition> end_;
    std::unique_ptr<BinderPage> page_;
};

// The miniature's composer: never at the end of its range, so every place on the sheet shows a page.
class LayoutComposer : public PrintComposer {
public:
    LayoutComposer(DrawSurface& surface, PlannerSection& section, const ItemSelection* selection,
                   const Rect& printable);
    bool IsRangeDone() const override { return false; }
};
