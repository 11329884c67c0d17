#pragma once
// A translation that makes every text longer by two fifths, as German and French are a third longer than
// English: each line gains letters at its end, keeping its shortcut letter, its arguments and its tags.
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

// The text with each line (up to a tab and the shortcut written after it) lengthened by two fifths of
// the characters it shows.
inline QString Lengthened(const QString& text) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QString letters = QStringLiteral("äöüéßñ");
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        QString head = tab < 0 ? line : line.left(tab);
        const qsizetype shown = QString(head).remove(tag).remove(u'&').trimmed().size();
        for (qsizetype i = 0; i < (shown * 2 + 4) / 5; ++i)
            head += letters[i % letters.size()];
        line = tab < 0 ? head : head + line.mid(tab);
    }
    return lines.join(u'\n');
}

// While it lives, every text of ours and of Qt's reads lengthened.
class PseudoTranslator : public QTranslator {
public:
    PseudoTranslator() { QCoreApplication::installTranslator(this); }
    ~PseudoTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        return source && *source ? Lengthened(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }
};
