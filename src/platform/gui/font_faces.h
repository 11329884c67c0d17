#pragma once
// The one place where the planner's logical fonts become Qt fonts. The faces the planner names are replaced
// by metric-compatible faces that Linux systems ship: Arial by Liberation Sans, Times New Roman by Liberation
// Serif, Courier New by Liberation Mono, Century Schoolbook by C059 and MS Sans Serif by DejaVu Sans.
#include "platform/gui/draw_surface.h"

#include <QString>

// The installed family that stands in for `face` (the face itself when no stand-in is known).
QString StandInFamily(const QString& face);

// How a font's size is chosen for the target it draws on.
enum class FontTarget {
    Screen,  // the raster face MS Sans Serif only came in a few cell heights; those sizes are kept on screen
    Printer, // sizes are taken as given
};

// A Qt font for the logical description; heights are in logical units (pixels on the screen).
QFont MakeQFont(const LogicalFont& logical, FontTarget target = FontTarget::Screen);

// The font together with its description.
std::unique_ptr<SurfaceFont> CreateSurfaceFont(const LogicalFont& logical,
                                               FontTarget target = FontTarget::Screen);
