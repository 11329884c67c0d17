#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of archive strings and packed address data. The five bytes that the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value,
// so every byte string survives a round trip.

// Encodes `text`; characters the code page cannot hold become '?', and `lossless` (when given) tells
// whether any did.
QByteArray ToWindows1252(const QString& text, bool* lossless = nullptr);
QString FromWindows1252(const QByteArray& bytes);
bool FitsWindows1252(const QString& text);
// A plain-text input file: UTF-16 (little- or big-endian) when it begins with that byte order mark, else
// as DecodeEightBitText.
QString DecodeTextFile(const QByteArray& bytes);
// Text in an eight-bit encoding: UTF-8 when the bytes are valid UTF-8 (a leading BOM is dropped), else
// Windows-1252. For stretches of lines read from inside a file, where a UTF-16 mark means nothing.
QString DecodeEightBitText(const QByteArray& bytes);
