/*
 * Supplies the picture for a toolbar button from a command number. The desktop theme is asked
 * first, by the icon name in the command table; failing that, the picture is painted in a 16 x 16
 * space at two pixel densities and both go into one icon. One large switch picks the drawing,
 * built from a few shared shapes, and a command without a drawing gets a letter. The painter's pen
 * and brush carry over from one shape to the next, so a case must set what it needs after calling
 * a shared shape.
 */
#include "resources/artwork/toolbar_icons.h"

#include "resources/artwork/artwork_paint.h"
#include "resources/commands.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(40, 90, 180);
const QColor kRed(200, 40, 30);
const QColor kGreen(30, 140, 60);
const QColor kYellow(240, 200, 60);

void Sheet(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawPath(ArtworkPaint::FoldedLeaf(QRectF(3.5, 1.5, 10, 13), 3));
    // These two strokes are the crease of the turned corner. They meet at (10.5, 4.5), which is
    // the leaf's top right corner moved in by the fold of 3 given above, so the two must change
    // together.
    p.drawLine(QPointF(10.5, 1.5), QPointF(10.5, 4.5));
    p.drawLine(QPointF(10.5, 4.5), QPointF(13.5, 4.5));
}

// The left arrow is the right one mirrored about x = 8: the tip at 12 becomes 4. The bar touches
// the tip, at 12 to 14 or 2 to 4, and tells a supplement jump from a page turn.
void Arrow(QPainter& p, bool right, bool bar) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    QPolygonF tri;
    if (right)
        tri << QPointF(5, 3) << QPointF(12, 8) << QPointF(5, 13);
    else
        tri << QPointF(11, 3) << QPointF(4, 8) << QPointF(11, 13);
    p.drawPolygon(tri);
    if (bar)
        p.drawRect(right ? QRectF(12, 3, 2, 10) : QRectF(2, 3, 2, 10));
}

// A curved arrow turning back (undo) or forwards (redo): an arc over the top with its head at one end.
void TurningArrow(QPainter& p, bool forwards) {
    // The shape is written once, for undo, and mirrored for redo. The scale applies to a point
    // before the translation, so x becomes 16 - x and the head's corner at 1.5 lands at 14.5.
    // Saving and restoring keeps the mirroring from reaching later drawing.
    p.save();
    if (forwards) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    QPainterPath arc;
    arc.moveTo(4, 7);
    arc.cubicTo(6, 2.5, 12.5, 2.5, 13, 8);
    arc.cubicTo(13.2, 11, 11, 13, 8.5, 13.5);
    p.setPen(QPen(kBlue, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF() << QPointF(1.5, 4) << QPointF(7, 6.5) << QPointF(2.5, 10));
    p.restore();
}

void CalendarPage(QPainter& p, const QColor& band) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(QRectF(1.5, 2.5, 13, 12));
    p.fillRect(QRectF(2, 3, 12, 3), band);
    p.setPen(QColor(120, 120, 120));
    // Three rows of five dots. The middle one is at (8, 10), where the Today picture centres its
    // ring.
    for (int y = 8; y <= 12; y += 2)
        for (int x = 4; x <= 12; x += 2)
            p.drawPoint(x, y);
}

void Letters(QPainter& p, const QString& text, const QColor& colour) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Two characters need the smaller size to fit the button: "7" is set at 12 and "14" at 8.
    // Sizes are in pixels, not points, so the screen's font resolution does not alter them.
    font.setPixelSize(text.size() > 1 ? 8 : 12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
}

void Paint(QPainter& p, int id) {
    switch (id) {
    case Cmd::FileNew:
        Sheet(p);
        break;
    case Cmd::FileOpen:
        p.setPen(kInk);
        p.setBrush(kYellow);
        p.drawRect(QRectF(1.5, 4.5, 13, 9));
        p.setBrush(QColor(250, 225, 120));
        p.drawPolygon(QPolygonF() << QPointF(3.5, 7.5) << QPointF(15.5, 7.5) << QPointF(13.5, 13.5)
                                  << QPointF(1.5, 13.5));
        break;
    case Cmd::FileSave:
    case Cmd::FileSaveAs:
        p.setPen(kInk);
        p.setBrush(kBlue);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(3.5, 9.5, 9, 5));
        break;
    case Cmd::Print:
    case Cmd::PrintPreview:
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(190, 190, 190));
        p.drawRect(QRectF(1.5, 6.5, 13, 6));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        break;
    case Cmd::Cut:
        p.setPen(QPen(kInk, 1.3));
        p.drawLine(QPointF(4, 1), QPointF(10, 10));
        p.drawLine(QPointF(12, 1), QPointF(6, 10));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kRed, 1.5));
        p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
        p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
        break;
    case Cmd::Copy:
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(QRectF(1.5, 1.5, 8, 10));
        p.drawRect(QRectF(6.5, 4.5, 8, 10));
        break;
    case Cmd::Paste:
        p.setPen(kInk);
        p.setBrush(QColor(180, 130, 70));
        p.drawRect(QRectF(1.5, 2.5, 11, 12));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4.5, 1.5, 5, 3));
        p.setBrush(kPaper);
        p.drawRect(QRectF(7.5, 6.5, 7, 8));
        break;
    case Cmd::Undo:
    case Cmd::Redo:
        TurningArrow(p, id == Cmd::Redo);
        break;
    case Cmd::Delete:
        p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case Cmd::Properties:
        Sheet(p);
        p.setPen(kBlue);
        for (int y = 6; y <= 12; y += 2)
            p.drawLine(5, y, 11, y);
        break;
    case Cmd::InsertDiaryEvent:
    case Cmd::CalendarInsertDiaryEvent:
        CalendarPage(p, QColor(0, 0, 200));
        break;
    case Cmd::InsertTask:
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF() << QPointF(4.5, 8) << QPointF(7, 11) << QPointF(12, 4.5));
        break;
    case Cmd::InsertAddress:
        p.setPen(kInk);
        p.setBrush(QColor(250, 240, 150));
        p.drawRect(QRectF(1.5, 3.5, 13, 10));
        p.setBrush(QColor(150, 110, 80));
        p.drawEllipse(QPointF(5.5, 7.5), 2, 2);
        p.drawLine(9, 7, 13, 7);
        p.drawLine(9, 10, 13, 10);
        break;
    case Cmd::NextPage:
    case Cmd::NextSupplement:
        Arrow(p, true, id == Cmd::NextSupplement);
        break;
    case Cmd::PreviousPage:
    case Cmd::PreviousSupplement:
        Arrow(p, false, id == Cmd::PreviousSupplement);
        break;
    case Cmd::Today:
    case Cmd::ThisMonth:
        CalendarPage(p, kRed);
        p.setPen(QPen(kRed, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 10), 3.5, 3);
        break;
    case Cmd::GoToDate:
    case Cmd::GoToSupplement:
        CalendarPage(p, id == Cmd::GoToDate ? kGreen : QColor(0, 144, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawPolygon(QPolygonF() << QPointF(7, 8) << QPointF(15, 11.5) << QPointF(7, 15));
        break;
    case Cmd::ShowCalendar:
        CalendarPage(p, QColor(0, 200, 200));
        break;
    case Cmd::ShowHideEvents:
        CalendarPage(p, QColor(0, 200, 200));
        p.fillRect(QRectF(7, 9, 3, 3), kRed);
        break;
    case Cmd::ContextHelp:
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF() << QPointF(1, 1) << QPointF(1, 11) << QPointF(3.5, 8.5)
                                  << QPointF(5.5, 12.5) << QPointF(7, 12) << QPointF(5, 8) << QPointF(8, 8));
        Letters(p, QStringLiteral("?"), kBlue);
        break;
    case Cmd::DayPerPage:
        Letters(p, QStringLiteral("1"), kBlue);
        break;
    case Cmd::WorkingWeekToView:
        Letters(p, QStringLiteral("5"), kBlue);
        break;
    case Cmd::WeekToView:
        Letters(p, QStringLiteral("7"), kBlue);
        break;
    case Cmd::WeekPerPage:
        Letters(p, QStringLiteral("14"), kBlue);
        break;
    case Cmd::SetReminder:
        p.setPen(kInk);
        p.setBrush(kYellow);
        p.drawEllipse(QPointF(8, 9), 5.5, 5.5);
        p.drawLine(QPointF(8, 9), QPointF(8, 5.5));
        p.drawLine(QPointF(8, 9), QPointF(10.5, 9));
        break;
    case Cmd::MakeRepeating:
        p.setPen(QPen(kGreen, 1.8));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // starts at 30 degrees and sweeps 300, leaving a gap of 60 on the right. The start, near
        // (12.3, 5.5), is covered by the arrowhead.
        p.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 300 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF() << QPointF(10, 2) << QPointF(15, 5) << QPointF(10, 8));
        break;
    case Cmd::FullAddress:
    case Cmd::CompactAddress:
    case Cmd::TelephoneList: {
        p.setPen(kInk);
        // Closer lines stand for a denser list: a step of 4 gives four lines, 3 gives five and 2
        // gives seven. The telephone list also breaks each line at 8 to 10 to show two columns.
        const int step = id == Cmd::FullAddress ? 4 : id == Cmd::CompactAddress ? 3 : 2;
        for (int y = 2; y <= 14; y += step)
            p.drawLine(2, y, id == Cmd::TelephoneList ? 8 : 14, y);
        if (id == Cmd::TelephoneList)
            for (int y = 2; y <= 14; y += step)
                p.drawLine(10, y, 14, y);
        break;
    }
    case Cmd::ShowHideCheckboxes:
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.drawLine(4, 4, 12, 12);
        p.drawLine(12, 4, 4, 12);
        break;
    case Cmd::Import:
    case Cmd::Export:
        Sheet(p);
        Arrow(p, id == Cmd::Export, false);
        break;
    default: {
        // The letter comes from the translated menu text without its ampersand, so it follows the
        // user's language. An unknown number, or a command with no text, shows a question mark.
        const QString name = PlainCommandText(id);
        Letters(p, name.isEmpty() ? QStringLiteral("?") : name.left(1), kInk);
        break;
    }
    }
}

QPixmap DrawnPixmap(int id, qreal ratio) {
    QPixmap pixmap(QSize(16, 16) * ratio);
    // Set before painting, so that the drawing code keeps its 16-unit coordinates: at a ratio of 2
    // the pixmap has 32 x 32 device pixels and the same shapes come out sharper.
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined, so it must be cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Paint(p, id);
    return pixmap;
}

} // namespace

QIcon DrawnToolbarIcon(int id) {
    QIcon icon;
    icon.addPixmap(DrawnPixmap(id, 1.0));
    icon.addPixmap(DrawnPixmap(id, 2.0));
    return icon;
}

QIcon ToolbarIcon(int id) {
    const CommandInfo* info = FindCommand(id);
    // The lookup may give null, so that is tested before the name's first character. An unknown
    // number, an empty icon name and a name the theme lacks all fall through to the drawn picture.
    if (info && *info->icon) {
        const QString name = QString::fromUtf8(info->icon);
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    }
    return DrawnToolbarIcon(id);
}
