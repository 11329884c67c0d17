/*
 * Measures the controls a window shows against the room their texts need, and names those that are
 * cut off, lie over a sibling or share a shortcut letter. Shown picks the controls, CutOff judges
 * one alone, and LayoutFaults adds the comparison of pairs; ShortcutClashes gathers the texts and
 * leaves the comparing to MnemonicClashes. The answers hold for the moment of the call, so a
 * caller first brings the window to the size and tab page it wants checked, with ShowAtSmallest
 * for the smallest size.
 */
#include "layout_faults.h"

#include "ts_file.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QSizeGrip>
#include <QStyle>
#include <QTabBar>

namespace {

QString Name(const QWidget& widget, const QString& text) {
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget.metaObject()->className()), text);
}

// The controls of `window` that show now: visible, not a window of their own.
QList<QWidget*> Shown(QWidget& window) {
    QList<QWidget*> shown;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo also rules out a control whose parent is hidden, such as one on a tab page
        // not turned to. Child windows are left out because their geometry is not relative to this
        // window.
        if (!widget->isWindow() && widget->isVisibleTo(&window))
            shown.append(widget);
    }
    return shown;
}

// Why `widget` cannot show all of its text, or nothing.
QString CutOff(const QWidget& widget) {
    const QSize size = widget.size();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty() || label->pixmap().isNull() == false)
            return {};
        // A wrapped label can trade width for height, so it is asked how high it must be at the
        // width it has; a label on one line must meet its minimum both ways.
        const bool cut = label->wordWrap() ? size.height() < label->heightForWidth(size.width())
                                           : size.width() < label->minimumSizeHint().width() ||
                                                 size.height() < label->minimumSizeHint().height();
        return cut ? Name(widget, label->text()) : QString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (button->text().isEmpty())
            return {};
        const QSize need = button->minimumSizeHint();
        return size.width() < need.width() || size.height() < need.height() ? Name(widget, button->text())
                                                                            : QString();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        // The '&' is taken out because it marks the shortcut letter and takes no room when drawn.
        // A layout margin is added for each side of the title.
        const int need = box->fontMetrics().horizontalAdvance(QString(box->title()).remove(u'&')) +
                         2 * box->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        return !box->title().isEmpty() && size.width() < need ? Name(widget, box->title()) : QString();
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        // The bar's wish is the sum of its tabs' widths: any less, and it elides or scrolls them.
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts.append(tabs->tabText(i));
        return size.width() < tabs->sizeHint().width() ? Name(widget, texts.join(QStringLiteral("\", \"")))
                                                       : QString();
    }
    if (const auto* header = qobject_cast<const QHeaderView*>(&widget)) {
        QStringList cut;
        // A header may have no model, and then there are no texts to report. Hidden sections are
        // passed by, as they have no width.
        for (int i = 0; header->model() && i < header->count(); ++i) {
            if (!header->isSectionHidden(i) && header->sectionSize(i) < header->sectionSizeHint(i))
                cut.append(header->model()->headerData(i, header->orientation()).toString());
        }
        return cut.isEmpty() ? QString() : Name(widget, cut.join(QStringLiteral("\", \"")));
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        // An editable box is not judged, since its text can be scrolled.
        return !combo->isEditable() && size.width() < combo->minimumSizeHint().width()
                   ? Name(widget, combo->currentText())
                   : QString();
    }
    return {};
}

QString TextOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return box->title();
    // A control of another kind, a line edit for example, goes by its class name, so that an
    // overlap still has something to call it.
    return QString::fromLatin1(widget.metaObject()->className());
}

} // namespace

// The layout is activated before the resize so that the window's minimum is known and stops it
// from shrinking to one pixel. The events then deliver the new size, and the second activation
// settles what they changed.
void ShowAtSmallest(QWidget& window) {
    window.show();
    if (QLayout* layout = window.layout())
        layout->activate();
    window.resize(1, 1); // the window keeps to its layout's minimum
    QApplication::processEvents();
    if (QLayout* layout = window.layout())
        layout->activate();
}

QStringList LayoutFaults(QWidget& window) {
    QStringList faults;
    const QList<QWidget*> shown = Shown(window);
    for (QWidget* widget : shown) {
        const QString cut = CutOff(*widget);
        if (!cut.isEmpty())
            faults.append(QStringLiteral("cut off: ") + cut);
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Starting at i + 1 takes each pair once and no control with itself.
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            // A size grip stands over the window's corner by design.
            if (qobject_cast<QSizeGrip*>(shown[i]) || qobject_cast<QSizeGrip*>(shown[j]))
                continue;
            // Geometry is relative to the parent, so just siblings can be compared; a control also
            // lies within its parent by nature. Edges that touch are no overlap: a control at x 0
            // and 40 wide ends at 39, and its neighbour may start at 40.
            if (shown[i]->parentWidget() == shown[j]->parentWidget() &&
                shown[i]->geometry().intersects(shown[j]->geometry()))
                faults.append(QStringLiteral("overlap: ") + Name(*shown[i], TextOf(*shown[i])) +
                              QStringLiteral(" and ") + Name(*shown[j], TextOf(*shown[j])));
        }
    }
    return faults;
}

QStringList ShortcutClashes(QWidget& window) {
    QStringList texts;
    for (QWidget* widget : Shown(window)) {
        // The kinds are tested first because TextOf would give a class name for others, and that
        // is no text with a shortcut.
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QGroupBox*>(widget))
            texts.append(TextOf(*widget));
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.append(tabs->tabText(i));
        }
    }
    return MnemonicClashes(texts);
}
