#pragma once
// The sunken panel that the start-up and alarm windows show their text on: shadow on the top and left
// edges, highlight on the bottom and right, the inside filled.
#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

void DrawSunkenPanel(QPainter& painter, const QRect& rect, const QPalette& palette, const QColor& fill);
