/*
 * Converts a postal address between separate parts and free text lines, in both directions. Each
 * direction first settles on a territory, which PostcodeLast turns into one of two layouts for the
 * locality line. Composing uses the layout to order postcode, town and region; splitting uses it
 * to choose which of two regular expressions reads that line. Country names are looked up in a
 * lower-case table built once from Qt's locale data.
 */
#include "data/postal_parts.h"

#include "data/address_fields.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Countries that write the postcode after the town (and region); elsewhere it comes first.
bool PostcodeLast(QLocale::Territory territory) {
    switch (territory) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::UnitedKingdom:
    case QLocale::Ireland:
    case QLocale::Australia:
    case QLocale::NewZealand:
    case QLocale::India:
    case QLocale::SouthAfrica:
    case QLocale::Singapore:
    case QLocale::Philippines:
    case QLocale::Indonesia:
    case QLocale::Japan: // in Latin letters
    case QLocale::SouthKorea:
    // A country that could not be identified gets the postcode-last layout.
    case QLocale::AnyTerritory:
        return true;
    default:
        return false;
    }
}

// Every name this computer's locales give a country (in English and in its own languages) and its
// two-letter code, lower case.
const QHash<QString, QLocale::Territory>& TerritoryNames() {
    // Going through all locales is slow, so the table is filled on the first call and kept for the
    // rest of the run.
    static const QHash<QString, QLocale::Territory> names = [] {
        QHash<QString, QLocale::Territory> map;
        for (const QLocale& locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QLocale::Territory territory = locale.territory();
            if (territory == QLocale::AnyTerritory)
                continue;
            for (const QString& name : {locale.nativeTerritoryName(), QLocale::territoryToString(territory),
                                        QLocale::territoryToCode(territory)}) {
                if (!name.isEmpty())
                    map.insert(name.toLower(), territory);
            }
        }
        // Added after the locale names, so these spellings win if a locale gave the same text to
        // another country.
        for (const char* name : {"usa", "u.s.a.", "united states of america"})
            map.insert(QString::fromLatin1(name), QLocale::UnitedStates);
        for (const char* name : {"uk", "u.k.", "great britain", "england", "scotland", "wales"})
            map.insert(QString::fromLatin1(name), QLocale::UnitedKingdom);
        return map;
    }();
    return names;
}

// The country a line names, or AnyTerritory.
QLocale::Territory TerritoryOf(const QString& name) {
    return TerritoryNames().value(name.trimmed().toLower(), QLocale::AnyTerritory);
}

QLocale::Territory TerritoryFor(const QString& country, const QString& code) {
    QLocale::Territory territory = TerritoryOf(country);
    // The country's name wins over the code. The user's own country steps in when the country text
    // is blank; a name that is present but unknown, with no usable code, stays AnyTerritory.
    if (territory == QLocale::AnyTerritory && !code.isEmpty())
        territory = QLocale::codeToTerritory(code.trimmed().toUpper());
    if (territory == QLocale::AnyTerritory && country.trimmed().isEmpty())
        territory = QLocale().territory();
    return territory;
}

QString LocalityLine(const PostalParts& parts, QLocale::Territory territory) {
    const QString space = QStringLiteral(" ");
    if (PostcodeLast(territory))
        return JoinNonEmpty({parts.locality, parts.region, parts.postcode}, space);
    return JoinNonEmpty({parts.postcode, parts.locality, parts.region}, space);
}

} // namespace

QString ComposePostal(const PostalParts& parts, const QString& countryCode) {
    QString street = parts.street;
    street.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines{parts.poBox, parts.extended};
    lines.append(street.split(u'\n'));
    lines.append(LocalityLine(parts, TerritoryFor(parts.country, countryCode)));
    lines.append(parts.country);
    // Trimming comes before joining, so that a part holding nothing but spaces counts as empty.
    for (QString& line : lines)
        line = line.trimmed();
    return JoinNonEmpty(lines, QStringLiteral("\r\n"));
}

PostalParts SplitPostal(const QString& text) {
    QStringList lines;
    for (const QString& line :
         QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    }
    PostalParts parts;
    QLocale::Territory territory = QLocale::AnyTerritory;
    // A lone line such as "Singapore" is kept as street text, not taken as the country.
    if (lines.size() >= 2 && TerritoryOf(lines.back()) != QLocale::AnyTerritory) {
        parts.country = lines.takeLast();
        territory = TerritoryOf(parts.country);
    } else {
        territory = QLocale().territory();
    }
    // A postcode holds a digit: "75018", "D-10115", "BS1 4DJ", "K1A 0B1", "95014-2083". Before the town it
    // may be two groups: "111 51 Stockholm", "1012 AB Amsterdam".
    static const QRegularExpression postcodeFirst(
        QStringLiteral("^(\\S*\\d\\S*(?:\\s\\d+|\\s[A-Z]{2}(?=\\s))?)\\s+(\\D.*)$"));
    // "Springfield, IL 62704" gives "Springfield", "IL" and "62704"; "Sydney NSW 2000" works
    // without the comma. A region has to be two or three capitals, so in "Springfield, Illinois
    // 62704" it stays part of the locality.
    static const QRegularExpression postcodeLast(
        QStringLiteral("^(.*?\\D)[,\\s]\\s*(?:([A-Z]{2,3})\\s+)?([A-Z]{1,2}\\d[A-Z\\d]?\\s?\\d[A-Z]{2}|[A-Z]"
                       "\\d[A-Z]\\s?\\d[A-Z]\\d|"
                       "\\d{3,6}(?:-\\d{4})?)$"));
    // Tested again because the country may just have been taken: "Main Street" and "France" leave
    // one line, which stays the street.
    if (lines.size() >= 2) {
        const QString& line = lines.back();
        if (PostcodeLast(territory)) {
            if (const QRegularExpressionMatch m = postcodeLast.match(line); m.hasMatch()) {
                // The lazy first group stops before a single comma, but "Leeds,, LS1 4DJ" leaves
                // one at its end, which is cut off here.
                parts.locality = m.captured(1).trimmed();
                if (parts.locality.endsWith(u','))
                    parts.locality.chop(1);
                parts.region = m.captured(2);
                parts.postcode = m.captured(3);
                lines.removeLast();
            }
        } else if (const QRegularExpressionMatch m = postcodeFirst.match(line); m.hasMatch()) {
            // A region after the town stays in the locality: "75018 Paris IDF" gives the locality
            // "Paris IDF" and no region, which composes to the same line again.
            parts.postcode = m.captured(1);
            parts.locality = m.captured(2).trimmed();
            lines.removeLast();
        }
    }
    parts.street = lines.join(u'\n');
    return parts;
}
