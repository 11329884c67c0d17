/*
 * Stores a record's UID as one length byte and its bytes, and makes UIDs that fit that form.
 */
#include "data/item.h"

#include <QCryptographicHash>
#include <QUuid>

void CItem::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // An empty block for a record without a UID keeps planners that never exchange as they were.
        const bool stored = uid_.size() <= kMaxStoredUid;
        // The length byte counts to 255 at most; a longer UID is written as length 0 and reads
        // back empty.
        ar.WriteByte(stored ? quint8(uid_.size()) : 0);
        if (stored)
            ar.WriteBytes(uid_);
        return;
    }
    uid_ = ar.ReadBytes(ar.ReadByte());
}

QByteArray NewUid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@tessarine";
}

QByteArray KeptUid(const QByteArray& uid) {
    // The replacement is 64 hex digits and 9 more characters, 73 bytes.
    if (uid.size() > kMaxStoredUid)
        return QCryptographicHash::hash(uid, QCryptographicHash::Sha256).toHex() + "@long-uid";
    return uid;
}

QString WithCarriageReturns(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 16);
    QChar previous;
    for (QChar ch : text) {
        // "a\nb" gains a "\r", while "a\r\nb" stays as it is.
        if (ch == u'\n' && previous != u'\r')
            out += u'\r';
        out += ch;
        previous = ch;
    }
    return out;
}
