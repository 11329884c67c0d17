#pragma once
// A coloured section tab on the edge of the binder. It shows the section's name turned a quarter turn,
// reading upwards on the left of the binder and downwards on the right, and switches to its section when
// clicked.
#include "binder/element.h"
#include "resources/sections.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <climits>

class SectionTab : public Element {
public:
    SectionTab(SectionId section, const QString& name, const QColor& colour, int helpId);

    // Measures the name in font 19 and draws the two turned name bitmaps at `devicePixelRatio`, the name
    // narrowed to `nameWidth` when that is less than its own width.
    void Prepare(DrawContext& context, qreal devicePixelRatio, int nameWidth = INT_MAX);

    // Thickness = text height + 3; length = tab length + 6 (valid after Prepare).
    int MeasuredThickness() const { return nameHeight_ + 3; }
    int MeasuredLength() const { return tabLength_ + 6; }
    // Name width + 2 x the width of "n".
    int TabLength() const { return tabLength_; }
    // The width the name is drawn in.
    int NameWidth() const { return nameWidth_; }

    // Puts the tab at (x, y) on the given side with the given size.
    void Place(int left, int top, int right, int bottom, bool onRight);

    Element* OnLButtonDown(MouseEvent& event) override;
    int GetHelpId() const override { return helpId_; }
    void Draw(DrawContext& context, DrawFlag flag) override;
    void Describe(AccessibleDescription& description) const override;

    SectionId Section() const { return section_; }
    const QString& Name() const { return name_; }
    const QColor& Colour() const { return colour_; }
    const QColor& TextColour() const { return textColour_; }
    bool OnRight() const { return onRight_; }
    void SetOnRight(bool onRight) { onRight_ = onRight; }
    const QImage& LeftBitmap() const { return upBitmap_; }
    const QImage& RightBitmap() const { return downBitmap_; }

    // The seven points of the tab's outline (the last repeats the first).
    QPolygon Outline() const;

private:
    SectionId section_;
    QString name_;
    QColor colour_;
    QColor textColour_;
    int helpId_;
    int tabLength_ = 0;
    int nameWidth_ = 0;
    int nameHeight_ = 0;
    bool onRight_ = true;
    QImage upBitmap_;   // reads bottom to top: tabs on the left
    QImage downBitmap_; // reads top to bottom: tabs on the right
};
