#pragma once
// The shipped supplements' artwork, drawn in code: each group's 16 x 16 icon and the heading pictures.
#include <QImage>
#include <QString>

namespace shipped_supplements {

// The icon of a group; a null image for a group without one.
QImage GroupIcon(const QString& group);
// The heading picture of a supplement; a null image for a supplement without one.
QImage HeadingPicture(const QString& title);

} // namespace shipped_supplements
