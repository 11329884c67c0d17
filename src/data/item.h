#pragma once

#include "data/archive.h"

#include <QString>

#include <memory>

// The base of every stored record: diary events, repeating events, tasks, reminders, addresses and
// supplements. Its own part of a record is one reserved block that later formats may fill.
class CItem : public CObject {
public:
    ~CItem() override = default;

    // Writes or reads the reserved block that opens every record.
    void Serialize(CArchive& ar) override;

    // A deep copy owned by the caller, or none where a record is copied through its fields instead.
    virtual std::unique_ptr<CItem> Clone() const = 0;
    // The plain-text form for the clipboard (line breaks as "\r\n"); empty where an item has none. The view
    // puts it on the clipboard.
    virtual QString CopyAsText() const = 0;

protected:
    CItem() = default;
    CItem(const CItem&) = default;
    CItem& operator=(const CItem&) = default;
};

// Text with every line feed preceded by a carriage return; existing "\r\n" pairs are left alone.
QString WithCarriageReturns(const QString& text);
