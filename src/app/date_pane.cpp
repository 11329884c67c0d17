#include "app/date_pane.h"

#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "resources/strings.h"

#include <QMouseEvent>

namespace {
constexpr int kDatePaneId = 59143;
}

DatePane::DatePane(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    // As wide as the longest date it will show, as the sample text says.
    const int sample = fontMetrics().horizontalAdvance(LoadString(kDatePaneId));
    setMinimumWidth(sample + 2 * fontMetrics().averageCharWidth());
    Refresh();
}

void DatePane::Refresh() {
    setText(FormatDate(Today(), kDateFormLong));
}

void DatePane::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDoubleClick_)
        onDoubleClick_();
    event->accept();
}
