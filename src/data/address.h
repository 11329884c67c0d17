#pragma once

#include "data/address_fields.h"
#include "data/item.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// One entry of the address book. Its texts live packed in one tagged block, stored as it stands; the
// display name and sort letter that order the book are derived from them. A record read from a file is
// unpacked when its texts are first asked for: a planner opened for its diary alone never unpacks them.
class CAddress : public CItem {
public:
    enum ShowAs : int { ByName = 1, ByCompany = 2 };
    static constexpr int kOtherLetter = 27; // names not beginning with a Latin letter

    // 1 to 26 for a name beginning with A to Z in either case, with or without a diacritic (É and Ø
    // count as E and O); kOtherLetter for digits, signs, other scripts and an empty name.
    static int LetterGroupOf(const QString& name);

    CAddress();
    explicit CAddress(const AddressFields& fields);

    const char* ClassName() const override { return "CAddress"; }
    ItemKind Kind() const override { return ItemKind::Address; }
    void Serialize(CArchive& ar) override;
    // Addresses are copied through their fields.
    std::unique_ptr<CItem> Clone() const override { return nullptr; }
    // The mailing label, then a blank line and the numbers text when there are numbers.
    QString CopyAsText() const override;

    AddressFields Fields() const;
    const QString& Text(int index) const { return Unpacked().fields.texts[index]; }
    bool IsSameAs(const CAddress& other) const;

    const QByteArray& PackedData() const { return packed_; }
    bool IsMarked() const { return marked_; }
    void SetMarked(bool marked) { marked_ = marked; }
    int GetShowAs() const { return showAs_; }
    bool ShowsCompany() const { return showAs_ == ByCompany; }
    int SortLetter() const { return Unpacked().sortLetter; }
    const QString& DisplayName() const { return Unpacked().displayName; }

    QString Heading() const;
    QString ShortName(bool withInitial) const;
    QString NumbersText() const;
    QString CompanyText() const;
    QString FullText() const;
    QString CompactText() const;
    // Heading, a tab and each number whose label is in `labels` (any number when it is empty), two blanks
    // and the label's first letter, three blanks between numbers; the blanks within a number and its
    // letter are non-breaking. The heading alone when no number qualifies.
    QString TelephoneLine(const QList<int>& labels) const;

    // "(none)", "Tel", "Fax", "Home", "Work", "Mobile", "E-mail", in the user's language.
    static QString LabelName(int label);
    // The same in English, as files that other programs and other languages read it.
    static QString LabelSourceName(int label);

private:
    // The texts with what is derived from them. Kept apart so that a record never looked at holds its
    // packed block alone: a big book read for its diary costs little more than its file.
    struct Unpacking {
        AddressFields fields;
        int sortLetter = kOtherLetter;
        QString displayName;
    };

    QString Person() const; // salutation, first and last names
    // The texts, unpacked first if they are not yet.
    const Unpacking& Unpacked() const;

    QByteArray packed_;
    mutable std::unique_ptr<Unpacking> unpacked_; // null until first needed
    bool marked_ = false;
    int showAs_ = ByName;
};
