#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Delimited text as other programs write it: the quote character (none for unquoted files), the field
// separator and the line end, detected from the start of the file.
struct CsvFormat {
    QChar quote; // null when fields are not quoted
    QChar separator;
    QString lineEnd;
    // Set for plain files whose fields are quoted only where needed: a quote opens a quoted field only at
    // the field's start, and one inside an unquoted field is kept as text.
    bool quoteOpensFieldOnly = false;

    bool operator==(const CsvFormat&) const = default;
};

// Detects the format from the first kCsvWindow characters of `text`. False when it cannot be detected.
bool DetectCsvFormat(QStringView text, CsvFormat& format);

// A line may not be longer than this (the line end included).
inline constexpr qsizetype kCsvWindow = 16384;

// Reads lines of fields. Outside quotes the separator splits fields and the line end ends the line; quote
// characters toggle the quoted state and are not kept, except that a doubled quote inside quotes stands for
// one quote; a line end inside quotes belongs to the field.
class CsvReader {
public:
    enum class Result { Line, End, TooLong };

    CsvReader(QString text, CsvFormat format);
    // The next line's fields. End when no text is left or the line is empty; TooLong when the line does not
    // end within kCsvWindow characters.
    Result ReadLine(QStringList& fields);
    qsizetype Position() const { return pos_; }

private:
    QString text_;
    CsvFormat format_;
    qsizetype pos_ = 0;
};
