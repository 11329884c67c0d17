/*
 * Handles the reserved block records share and the line endings of their text.
 */
#include "data/item.h"

void CItem::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar.WriteReservedNarrow();
    else
        ar.SkipReservedNarrow();
}

QString WithCarriageReturns(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 16);
    QChar previous;
    for (QChar ch : text) {
        // `previous` starts as a null character, so "\na" becomes "\r\na".
        if (ch == u'\n' && previous != u'\r')
            out += u'\r';
        out += ch;
        previous = ch;
    }
    return out;
}
