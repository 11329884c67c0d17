#pragma once
// The Print dialog's pictures of the five sections: 32 x 32 drawings with more detail than the 16 x 16
// section icons, each recognisable at a glance in the section list.
#include "resources/sections.h"

#include <QImage>

inline constexpr int kSectionIconSize = 32;

// The picture of `section`, 32 x 32 logical pixels with alpha, drawn for `devicePixelRatio`.
QImage SectionIcon32(SectionId section, qreal devicePixelRatio = 1.0);
