#include "data/address_fields.h"

#include "platform/codepage1252.h"

#include <algorithm>
#include <vector>

namespace {

constexpr quint8 kEndTag = 0xFF;
constexpr quint8 kNumberTag = 0x80;
constexpr int kMaxPackedLength = 0xFFFF; // the record stores the length in a WORD

// Tag of each field index (numbers take 0x80 + their label instead).
constexpr quint8 kFieldTags[AddressFields::Count] = {2, 3, 6, 0, 0, 0, 0, 5, 4, 7, 1};

bool IsNumberIndex(int index) {
    return index >= AddressFields::Number1 && index < AddressFields::Number1 + AddressFields::kNumberCount;
}

int FieldForTag(quint8 tag) {
    for (int i = 0; i < AddressFields::Count; ++i) {
        if (!IsNumberIndex(i) && kFieldTags[i] == tag)
            return i;
    }
    return -1;
}

struct Entry {
    quint8 tag;
    QString text;
    QByteArray bytes;
};

// Cuts the text so that its encoding shrinks by at least `excess` bytes, on a character boundary.
void Shorten(Entry& entry, qsizetype excess, bool utf8) {
    qsizetype keep = std::max<qsizetype>(0, entry.text.size() - excess);
    if (keep > 0 && entry.text.at(keep - 1).isHighSurrogate())
        --keep;
    entry.text.truncate(keep);
    entry.bytes = utf8 ? entry.text.toUtf8() : ToWindows1252(entry.text);
}

} // namespace

// Why the UTF-8 mark is a whole entry at the front: a reader walks the block entry by entry (tag byte,
// text up to a zero byte) until it meets 0xFF at a tag position, and skips entries whose tag names no
// field. An entry "7F 00" is such an entry with an empty text, so older readers step over it and read the
// fields that follow (as Windows-1252, the worst they can do). A bare marker byte would be taken as a tag
// whose text runs to the next zero and would swallow the first real field. 0x7F lies below the number tags
// (0x80 and up) and well above the field tags (1 to 7), so no reader takes it for a field or a number, and
// UTF-8 never contains the bytes 0x00 or 0xFF that frame the entries. At the front, the mark is known before
// any text is decoded.
QByteArray PackAddressTexts(const AddressFields& fields) {
    std::vector<Entry> entries;
    bool fits = true;
    for (int i = 0; i < AddressFields::Count; ++i) {
        QString text = fields.texts[i];
        text.remove(QChar(0)); // a zero byte would end the entry early
        if (text.isEmpty())
            continue;
        quint8 tag = kFieldTags[i];
        if (IsNumberIndex(i)) {
            const int ownLabel = fields.labels[i - AddressFields::Number1];
            tag = kNumberTag + ((ownLabel >= 0 && ownLabel < AddressFields::kLabelCount) ? ownLabel : 0);
        }
        fits = fits && FitsWindows1252(text);
        entries.push_back({tag, text, {}});
    }
    const bool utf8 = !fits;
    qsizetype total = 1 + (utf8 ? 2 : 0);
    for (Entry& e : entries) {
        e.bytes = utf8 ? e.text.toUtf8() : ToWindows1252(e.text);
        total += e.bytes.size() + 2;
    }
    while (total > kMaxPackedLength && !entries.empty()) {
        auto longest = std::max_element(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.bytes.size() < b.bytes.size();
        });
        total -= longest->bytes.size();
        Shorten(*longest, total + longest->bytes.size() - kMaxPackedLength, utf8);
        total += longest->bytes.size();
        if (longest->bytes.isEmpty()) {
            total -= 2;
            entries.erase(longest);
        }
    }

    QByteArray packed;
    packed.reserve(total);
    if (utf8) {
        packed.append(char(kAddressUtf8Tag));
        packed.append('\0');
    }
    for (const Entry& e : entries) {
        packed.append(char(e.tag));
        packed.append(e.bytes);
        packed.append('\0');
    }
    packed.append(char(kEndTag));
    return packed;
}

void UnpackAddressTexts(const QByteArray& packed, AddressFields& fields) {
    struct Raw {
        quint8 tag;
        QByteArray bytes;
    };
    std::vector<Raw> raws;
    bool utf8 = false;
    qsizetype pos = 0;
    while (pos < packed.size()) {
        const auto tag = static_cast<quint8>(packed[pos]);
        if (tag == kEndTag)
            break;
        ++pos;
        qsizetype end = packed.indexOf('\0', pos);
        if (end < 0)
            end = packed.size();
        if (tag == kAddressUtf8Tag)
            utf8 = true;
        else
            raws.push_back({tag, packed.mid(pos, end - pos)});
        pos = end + 1;
    }

    for (QString& text : fields.texts)
        text.clear();
    fields.labels = {0, 0, 0, 0};
    std::array<bool, AddressFields::Count> found{};
    int numberSlot = 0;
    for (const Raw& raw : raws) {
        int index = -1;
        if (raw.tag >= kNumberTag && raw.tag < kNumberTag + AddressFields::kLabelCount) {
            if (numberSlot >= AddressFields::kNumberCount)
                continue;
            fields.labels[numberSlot] = raw.tag - kNumberTag;
            index = AddressFields::Number1 + numberSlot++;
        } else {
            index = FieldForTag(raw.tag);
            if (index < 0 || found[index])
                continue;
        }
        found[index] = true;
        fields.texts[index] = utf8 ? QString::fromUtf8(raw.bytes) : FromWindows1252(raw.bytes);
    }
}

QString JoinNonEmpty(const QStringList& parts, const QString& separator) {
    QStringList kept;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            kept.append(part);
    }
    return kept.join(separator);
}
