#pragma once
// Dialog units, in which the planner's dialogs were laid out: a quarter of the dialog font's average
// character width across and an eighth of its height down.
#include <QFont>
#include <QRect>

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int width, int height) const;

private:
    int baseX_;
    int baseY_;
};

// The dialogs' font: 8 point "MS Sans Serif" through its stand-in.
QFont DialogFont();
