/*
 * Turns Qt translation sources into lists of messages and reduces texts to plain values that tests
 * can compare. The languages come from the file names in the source tree, and the same code then
 * builds the paths of the .ts and .qm files. Arguments, tags and links are returned as sorted
 * lists with duplicates kept, so a translation may reorder them but not drop, add or repeat one.
 * Nothing here reports an error: an unreadable file yields no messages.
 */
#include "ts_file.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

TsFile ReadTsFile(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ts;
    QXmlStreamReader xml(&file);
    QString context;
    // Malformed XML also ends this loop, since the reader is then at its end; the messages read so
    // far are returned.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // The entry is added as soon as its element opens, and the branches below fill in the
            // last one. Without a translation element it stays unfinished.
            ts.messages.append({context, {}, {}, {}, false});
        } else if (name == u"source") {
            ts.messages.last().source = xml.readElementText();
        } else if (name == u"comment") {
            ts.messages.last().comment = xml.readElementText();
        } else if (name == u"translation") {
            TsMessage& message = ts.messages.last();
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            // Plural forms come as <numerusform> children; a plain translation is the element's text.
            QString text;
            while (!xml.atEnd()) {
                const auto token = xml.readNext();
                if (token == QXmlStreamReader::Characters)
                    text += xml.text();
                else if (token == QXmlStreamReader::StartElement && xml.name() == u"numerusform")
                    message.forms.append(xml.readElementText());
                else if (token == QXmlStreamReader::EndElement && xml.name() == u"translation")
                    break;
            }
            // For plural messages the text holds only the white space between the forms, so it is
            // used when no form was seen. Empty forms are dropped after this test; dropped
            // earlier, an untranslated plural would take that white space as its translation.
            if (message.forms.isEmpty() && !text.isEmpty())
                message.forms.append(text);
            message.forms.removeAll(QString());
        }
    }
    return ts;
}

QStringList ShippedLanguages() {
    QStringList languages;
    const QDir dir(QStringLiteral(TESSARINE_SOURCE_DIR "/translations"));
    // Ten characters are the prefix and three the ending: "tessarine_de.ts" gives "de".
    for (const QString& name : dir.entryList({QStringLiteral("tessarine_*.ts")}, QDir::Files, QDir::Name))
        languages.append(name.mid(10).chopped(3));
    return languages;
}

QString ShippedTsFile(const QString& language) {
    return QStringLiteral(TESSARINE_SOURCE_DIR "/translations/tessarine_%1.ts").arg(language);
}

QString BuiltQmFile(const QString& language) {
    return QStringLiteral(TESSARINE_BINARY_DIR "/share/tessarine/translations/tessarine_%1.qm").arg(language);
}

QStringList ArgumentsOf(const QString& text) {
    // At most two digits belong to an argument, so "%123" is read as "%12".
    static const QRegularExpression argument(QStringLiteral("%L?([1-9][0-9]?|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : argument.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

QStringList TagsOf(const QString& text) {
    static const QRegularExpression tag(QStringLiteral("<(/?[A-Za-z][A-Za-z0-9]*)([^>]*)>"));
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""));
    QStringList found;
    for (const QRegularExpressionMatch& match : tag.globalMatch(text)) {
        const QRegularExpressionMatch link = href.match(match.captured(2));
        // Both places are filled in one step, so a "%1" inside a link target stays as it is.
        // "<BR/>" becomes "<br>".
        found.append(QStringLiteral("<%1%2>").arg(
            match.captured(1).toLower(),
            link.hasMatch() ? QStringLiteral(" href=\"%1\"").arg(link.captured(1)) : QString()));
    }
    found.sort();
    return found;
}

QString MnemonicOf(const QString& text) {
    // Stopping one short of the end means a trailing '&' marks no letter.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text.mid(i + 1, 1).toLower();
        ++i; // "&&" is an ampersand shown as it is
    }
    return {};
}

QStringList MnemonicClashes(const QStringList& texts) {
    QHash<QString, int> uses;
    // All uses are counted first, so the first text of a clashing pair is reported as well as the
    // second.
    for (const QString& text : texts)
        ++uses[MnemonicOf(text)];
    QStringList clashes;
    for (const QString& text : texts) {
        const QString letter = MnemonicOf(text);
        if (!letter.isEmpty() && uses.value(letter) > 1)
            clashes.append(QStringLiteral("'%1' %2").arg(letter, text));
    }
    return clashes;
}

QStringList LinksAndAnchorsOf(const QString& html) {
    // The word boundary keeps the end of a longer word, such as "valid", from passing as id.
    static const QRegularExpression attribute(QStringLiteral("\\b(href|name|id)\\s*=\\s*\"([^\"]*)\""));
    QStringList found;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(html))
        found.append(match.captured(1) + u'=' + match.captured(2));
    found.sort();
    return found;
}
