/*
 * Converts dialog units to pixels from a font's average letter width and its height.
 */
#include "platform/gui/dialog_units.h"

#include "platform/gui/font_faces.h"

#include <QFontMetrics>

#include <algorithm>

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    static const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Half of the width over 26 averages the 52 letters, rounded: 312 pixels give 12, then 6.
    baseX_ = std::max(1, (metrics.horizontalAdvance(kAlphabet) / 26 + 1) / 2);
    baseY_ = std::max(1, metrics.height());
}

// Adding half the divisor rounds to nearest: 7 units at base 6 give 44 / 4 = 11.
int DialogUnits::X(int units) const {
    return (units * baseX_ + 2) / 4;
}

int DialogUnits::Y(int units) const {
    return (units * baseY_ + 4) / 8;
}

// Sizes are differences of converted edges, so adjoining rectangles still meet after rounding.
QRect DialogUnits::Rect(int x, int y, int width, int height) const {
    return QRect(X(x), Y(y), X(x + width) - X(x), Y(y + height) - Y(y));
}

QFont DialogFont() {
    // 8 points on a 96 dpi screen: a character height of 11 pixels.
    return MakeQFont(LogicalFont{-11, 400, false, QStringLiteral("MS Sans Serif")});
}
