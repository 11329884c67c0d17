#pragma once

#include "data/archive.h"

#include <QByteArray>
#include <QString>

#include <memory>

// What a record is, for the stores and comparisons that tell records apart once per record read or per
// comparison, where a cast would cost more than the work itself.
enum class ItemKind : quint8 { Other, DiaryEvent, RepeatingEvent, Task, Reminder, Address, Supplement };

// The base of every stored record: diary events, repeating events, tasks, reminders, addresses and
// supplements. Its own part of a record is one reserved block: it holds the record's UID, the identity
// that calendar exchange keeps, and is empty for a record that never had one.
class CItem : public CObject {
public:
    ~CItem() override = default;

    // Writes or reads the reserved block that opens every record.
    void Serialize(CArchive& ar) override;
    CItem* AsItem() final { return this; }
    virtual ItemKind Kind() const { return ItemKind::Other; }

    // The UID (RFC 5545) the record is known by in other programs; empty when it has none yet.
    const QByteArray& Uid() const { return uid_; }
    void SetUid(QByteArray uid) { uid_ = std::move(uid); }

    // A deep copy owned by the caller, or none where a record is copied through its fields instead.
    virtual std::unique_ptr<CItem> Clone() const = 0;
    // The plain-text form for the clipboard (line breaks as "\r\n"); empty where an item has none. The view
    // puts it on the clipboard.
    virtual QString CopyAsText() const = 0;

protected:
    CItem() = default;
    CItem(const CItem&) = default;
    CItem& operator=(const CItem&) = default;

private:
    QByteArray uid_;
};

// The longest UID the reserved block holds; a longer one is kept in memory but not in the planner file.
inline constexpr qsizetype kMaxStoredUid = 255;

// A new UID, unique across planners.
QByteArray NewUid();
// The UID a record keeps of one that an outside file gives: that one, or, for one too long for the planner
// file, one made from it that the same file gives again.
QByteArray KeptUid(const QByteArray& uid);

// Text with every line feed preceded by a carriage return; existing "\r\n" pairs are left alone.
QString WithCarriageReturns(const QString& text);
