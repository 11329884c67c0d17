#pragma once
// High contrast: the binder shown in the palette's own text, base and highlight colours over plain pages
// when the desktop's palette is a high-contrast one or the user asks for it. The binder draws as it always
// does; the window shows its picture mapped onto those colours, so printing and the layout never see it.
#include <QImage>
#include <QPalette>

namespace HighContrast {

// What the user chose under View: follow the desktop, or have it on or off whatever the desktop does.
enum class Choice { FollowDesktop = 0, On = 1, Off = 2 };

// Every pair of the palette's text and ground contrasts by 15:1 or more and its windows are pure white or
// pure black (no ordinary theme's light grey).
bool IsHighContrastPalette(const QPalette& palette);
Choice StoredChoice();
void StoreChoice(Choice choice);
// Whether the binder is shown in high contrast under `choice` and the desktop's `palette`.
bool IsOn(Choice choice, const QPalette& palette);
// `image` with its light pixels in the palette's base colour, its dark ones in its text colour (the
// smoothing of text kept between them) and its strong reds, today's and the overdue marks', in its
// highlight colour.
QImage Mapped(const QImage& image, const QPalette& palette);

} // namespace HighContrast
