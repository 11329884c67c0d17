#pragma once
// The content lines of a vCard as the reader and the writer see them: logical lines read from a file, each
// parsed into its name, group, parameters and value; lines written folded.
#include <QByteArray>
#include <QSet>
#include <QString>

struct VCardProperty {
    QByteArray name;  // upper case, without its group
    QByteArray group; // lower case: "item1" of "item1.TEL"
    QString label;    // an ADR's LABEL parameter: the address as printed
    QSet<QByteArray> types;
    QByteArray encoding;
    QByteArray charset;
    QByteArray value; // raw, still escaped
    int line = 0;
};

// A line of the file with its folds joined, and its number.
struct VCardLine {
    QByteArray text;
    int number = 0;
};

// The logical lines of the file, one at a time: folded lines joined, quoted-printable soft breaks removed,
// blank lines skipped. Only the line being read is held, whatever the file's size.
class VCardLineReader {
public:
    explicit VCardLineReader(const QByteArray& bytes) : bytes_(bytes) {}
    bool Next(VCardLine& line);

private:
    bool Physical(QByteArray& out);

    const QByteArray& bytes_;
    qsizetype pos_ = 0;
    int number_ = 0;
};

// The name, parameters and value of a line; false when it has no value.
bool ParseVCardLine(const VCardLine& line, VCardProperty& p);
// Text with its escapes undone ("\n" is a line break, written "\r\n").
QString UnescapedVCardText(const QString& text);
// A content line folded at 75 bytes without splitting a UTF-8 sequence.
void AppendFoldedLine(QByteArray& out, const QByteArray& line);
