/*
 * Turns the stored English name of shipped content into the user's language: a binary search in a
 * fixed table decides whether the name is a shipped one, and only then is the translator asked, so
 * a name outside the table comes back untouched.
 */
#include "content/content_names.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// Sorted, so that a name is found by halving; a test checks that every shipped file has its entry.
constexpr const char* kShippedNames[] = {
    QT_TRANSLATE_NOOP("Content", "Anniversaries"),  QT_TRANSLATE_NOOP("Content", "Australia"),
    QT_TRANSLATE_NOOP("Content", "Calendar"),       QT_TRANSLATE_NOOP("Content", "Canada"),
    QT_TRANSLATE_NOOP("Content", "Conversions"),    QT_TRANSLATE_NOOP("Content", "Cooking Conversions"),
    QT_TRANSLATE_NOOP("Content", "Dialling Codes"), QT_TRANSLATE_NOOP("Content", "Easter Dates"),
    QT_TRANSLATE_NOOP("Content", "First Aid"),      QT_TRANSLATE_NOOP("Content", "First-Aid Kit"),
    QT_TRANSLATE_NOOP("Content", "France"),         QT_TRANSLATE_NOOP("Content", "Germany"),
    QT_TRANSLATE_NOOP("Content", "Home"),           QT_TRANSLATE_NOOP("Content", "Ireland"),
    QT_TRANSLATE_NOOP("Content", "Italy"),          QT_TRANSLATE_NOOP("Content", "Japan"),
    QT_TRANSLATE_NOOP("Content", "Leap Years"),     QT_TRANSLATE_NOOP("Content", "Moon Phases"),
    QT_TRANSLATE_NOOP("Content", "Netherlands"),    QT_TRANSLATE_NOOP("Content", "New Zealand"),
    QT_TRANSLATE_NOOP("Content", "Packing List"),   QT_TRANSLATE_NOOP("Content", "Plugs and Voltages"),
    QT_TRANSLATE_NOOP("Content", "Reference"),      QT_TRANSLATE_NOOP("Content", "Roman Numerals"),
    QT_TRANSLATE_NOOP("Content", "Scotland"),       QT_TRANSLATE_NOOP("Content", "Seasons"),
    QT_TRANSLATE_NOOP("Content", "Sizes"),          QT_TRANSLATE_NOOP("Content", "Spain"),
    QT_TRANSLATE_NOOP("Content", "Stain Removal"),  QT_TRANSLATE_NOOP("Content", "Summer Time"),
    QT_TRANSLATE_NOOP("Content", "Time Zones"),     QT_TRANSLATE_NOOP("Content", "Tipping"),
    QT_TRANSLATE_NOOP("Content", "Travel"),         QT_TRANSLATE_NOOP("Content", "United Kingdom"),
    QT_TRANSLATE_NOOP("Content", "United States"),  QT_TRANSLATE_NOOP("Content", "Week Numbers"),
};

} // namespace

QString ContentDisplayName(const QString& name) {
    const QByteArray key = name.toUtf8();
    // The table must stay in plain byte order, upper case before lower and a blank before a hyphen
    // ("First Aid" before "First-Aid Kit"); an entry out of place can make the search miss names.
    const auto* found = std::lower_bound(std::begin(kShippedNames), std::end(kShippedNames), key,
                                         [](const char* entry, const QByteArray& k) { return k > entry; });
    // The search gives the place where the name would stand, not a match: "Greece" lands on
    // "Home". The comparison minds case, so "france" is returned as it came.
    if (found == std::end(kShippedNames) || key != *found)
        return name;
    // Without a translation installed, this gives the English entry back.
    return QCoreApplication::translate("Content", *found);
}
