#include "platform/codepage1252.h"

#include <QStringDecoder>

#include <array>
#include <utility>

namespace {

// Characters of bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte for a character, or -1 when the code page has none.
int ByteFor(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

QByteArray ToWindows1252(const QString& text, bool* lossless) {
    QByteArray out(text.size(), Qt::Uninitialized);
    bool all = true;
    char* p = out.data();
    for (QChar ch : text) {
        const int b = ByteFor(ch.unicode());
        if (b < 0) {
            all = false;
            *p++ = '?';
        } else {
            *p++ = static_cast<char>(b);
        }
    }
    if (lossless)
        *lossless = all;
    return out;
}

QString FromWindows1252(const QByteArray& bytes) {
    // Latin-1 agrees everywhere but 0x80..0x9F, which are patched afterwards.
    QString out = QString::fromLatin1(bytes);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b < 0xA0)
            out[i] = QChar(kHigh[b - 0x80]);
    }
    return out;
}

bool FitsWindows1252(const QString& text) {
    for (QChar ch : text) {
        if (ByteFor(ch.unicode()) < 0)
            return false;
    }
    return true;
}

QString DecodeTextFile(const QByteArray& bytes) {
    // Windows programs save "Unicode" text as UTF-16 behind a byte order mark; read byte by byte it would
    // be text full of NULs. Its damaged units become replacement characters.
    for (const auto& [mark, encoding] :
         {std::pair{"\xFF\xFE", QStringDecoder::Utf16LE}, std::pair{"\xFE\xFF", QStringDecoder::Utf16BE}}) {
        if (bytes.startsWith(mark)) {
            QStringDecoder utf16(encoding, QStringDecoder::Flag::Stateless);
            return utf16.decode(QByteArrayView(bytes).sliced(2));
        }
    }
    return DecodeEightBitText(bytes);
}

QString DecodeEightBitText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QByteArrayView view = bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3) : bytes;
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    return FromWindows1252(bytes);
}
