/*
 * Reads and writes the small palette bitmaps used as heading pictures. Loading caps the file size,
 * then checks the raw bytes for a complete header, colour table and pixel rows, and only then
 * hands them to Qt's image reader; a failure at any of these steps gives a null image. Encoding
 * writes the 40-byte header form at the same byte positions the check reads, so the two must
 * change together.
 */
#include "content/supplement_picture.h"

#include "platform/regular_file.h"

#include <QBuffer>
#include <QImageReader>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kCoreHeaderSize = 12; // the older header form: 16-bit sizes, 3-byte palette entries
constexpr int kInfoHeaderSize = 40;
// Heading pictures sit beside a line of text; anything larger is not one of ours.
constexpr int kMaxSide = 2048;

// Little-endian, without a bounds check: the caller makes sure that byte at + 1 exists.
quint32 U16(const QByteArray& b, int at) {
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8;
}
quint32 U32(const QByteArray& b, int at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}

// True when the bytes hold one of the accepted forms, complete: header, colour table and pixel rows.
bool IsAcceptedBitmap(const QByteArray& b) {
    // These 26 bytes cover every field read for the 12-byte header, the last at 24 and 25.
    if (b.size() < kFileHeaderSize + kCoreHeaderSize || b[0] != 'B' || b[1] != 'M')
        return false;
    const quint32 headerSize = U32(b, kFileHeaderSize);
    qint64 width = 0;
    qint64 height = 0;
    quint32 bits = 0;
    int entrySize = 0;
    if (headerSize == kCoreHeaderSize) {
        width = U16(b, 18);
        height = U16(b, 20);
        bits = U16(b, 24);
        entrySize = 3;
    } else if (headerSize == kInfoHeaderSize) {
        if (b.size() < kFileHeaderSize + kInfoHeaderSize || U32(b, 30) != 0) // compression: none
            return false;
        // Signed, since a negative height marks rows stored top down; a negative width is refused
        // below.
        width = qint32(U32(b, 18));
        height = qint32(U32(b, 22));
        bits = U16(b, 28);
        entrySize = 4;
    } else {
        return false;
    }
    height = std::abs(height);
    if (bits != 1 && bits != 4 && bits != 8)
        return false;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return false;
    // The table must have its full size for the bit depth: 8 bits with the 40-byte header gives 14
    // + 40 + 256 * 4 = 1078.
    const qint64 tableEnd = kFileHeaderSize + headerSize + (qint64(1) << bits) * entrySize;
    // Rows are padded to 4 bytes: 10 pixels at 4 bits are 40 bits, so 8 bytes.
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    const qint64 offset = U32(b, 10);
    return offset >= tableEnd && offset + rowBytes * height <= b.size();
}

void Put16(QByteArray& b, quint32 v) {
    b.append(char(v & 0xFF)).append(char(v >> 8 & 0xFF));
}
void Put32(QByteArray& b, quint32 v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

} // namespace

QByteArray EncodePaletteBitmap(const QImage& image) {
    const QImage indexed = image.format() == QImage::Format_Indexed8
                               ? image
                               : image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const int width = indexed.width();
    const int height = indexed.height();
    const int rowBytes = (width + 3) / 4 * 4;
    const quint32 offset = kFileHeaderSize + kInfoHeaderSize + 256 * 4;
    QByteArray b;
    b.append("BM");
    Put32(b, offset + quint32(rowBytes * height));
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, kInfoHeaderSize);
    Put32(b, quint32(width));
    Put32(b, quint32(height)); // positive: rows bottom up
    Put16(b, 1);
    Put16(b, 8);
    Put32(b, 0); // no compression
    Put32(b, quint32(rowBytes * height));
    Put32(b, 3780); // 96 pixels per inch
    Put32(b, 3780);
    Put32(b, 256);
    Put32(b, 0);
    // The offset above counts 256 entries, so a shorter table is filled up with black.
    const QList<QRgb> colours = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : 0;
        b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(0));
    }
    // Only width bytes are copied from each row, then zeros up to rowBytes: 3 of them for a width
    // of 5.
    for (int y = height - 1; y >= 0; --y) {
        b.append(reinterpret_cast<const char*>(indexed.constScanLine(y)), width);
        b.append(QByteArray(rowBytes - width, '\0'));
    }
    return b;
}

QImage SupplementPictureFromBytes(const QByteArray& bytes) {
    if (!IsAcceptedBitmap(bytes))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    return reader.read();
}

QImage LoadSupplementPicture(const QString& path) {
    // Larger than any accepted picture could be: 2048 x 2048 at 8 bits with its header and colour table.
    constexpr std::size_t kMaxFileSize = std::size_t(kMaxSide) * kMaxSide + 4096;
    const auto bytes = RegularFile::ReadSmallFile(path, kMaxFileSize);
    return bytes ? SupplementPictureFromBytes(*bytes) : QImage();
}
