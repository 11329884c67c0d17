#pragma once
// The shipped translation sources and what a translator's text must keep of its source: the %1-style
// arguments, the rich-text tags, one shortcut letter per menu.
#include <QList>
#include <QString>
#include <QStringList>

struct TsMessage {
    QString context;
    QString source;
    QString comment;       // the disambiguation: a numbered text's number
    QStringList forms;     // the translation, one per plural form; empty when there is none
    bool finished = false; // neither unfinished nor vanished nor obsolete
};

struct TsFile {
    QString language; // as the file names it: "de"
    QList<TsMessage> messages;
};

// The file read, or a file without messages when it cannot be read.
TsFile ReadTsFile(const QString& path);

// The languages the program ships: one for each translations/tessarine_<language>.ts of the source tree.
QStringList ShippedLanguages();
// The translation source of a shipped language.
QString ShippedTsFile(const QString& language);
// The built translation of a shipped language, as the program loads it.
QString BuiltQmFile(const QString& language);

// The arguments a text takes, sorted: "%1", "%L2", "%n", "%Ln".
QStringList ArgumentsOf(const QString& text);
// The rich-text tags of a text, sorted, each as written without its attributes' values but for a link's
// target: "<b>", "</b>", "<br>", "<a href=\"x.html\">".
QStringList TagsOf(const QString& text);
// The shortcut letter of a menu or control text (what follows a single '&'), in lower case; nothing when
// it has none.
QString MnemonicOf(const QString& text);
// The texts among `texts` that share their shortcut letter with another, each with the letter.
QStringList MnemonicClashes(const QStringList& texts);

// The links (href targets) and anchors (name and id values) of a help page, sorted.
QStringList LinksAndAnchorsOf(const QString& html);
