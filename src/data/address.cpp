/*
 * Keeps an address record as one packed block of texts plus two small settings, and builds the
 * strings that show it. The texts are unpacked on first use and cached together with the display
 * name and its letter group; reading a record from an archive drops that cache. Heading, Person,
 * NumbersText and CompanyText are the pieces from which the longer texts are put together. Whether
 * the record shows as a company or as a person decides their order and wording.
 */
#include "data/address.h"

#include "resources/strings.h"

#include <QStringList>

#include <utility>

namespace {

constexpr quint8 kAddressFixedLength = 1;
constexpr quint8 kShowAsMask = 0x03;
constexpr quint8 kFlagMarked = 0x04;

// Latin capitals drawn with a stroke or bar: Unicode gives them no decomposition into a base letter.
constexpr std::pair<char16_t, char16_t> kStrokedLetters[] = {
    {u'\u00D0', u'D'}, {u'\u00D8', u'O'}, {u'\u0110', u'D'}, {u'\u0126', u'H'}, {u'\u0141', u'L'},
    {u'\u0166', u'T'}, {u'\u0197', u'I'}, {u'\u01B5', u'Z'}, {u'\u01E4', u'G'}, {u'\u023B', u'C'},
    {u'\u0243', u'B'}, {u'\u0248', u'J'}, {u'\u024C', u'R'}, {u'\u024E', u'Y'},
};

// A label outside the known range counts as label 0. The label strings must have consecutive ids
// from LabelNone on, in label order.
int LabelTextId(int label) {
    return StringId::LabelNone + (label < 0 || label >= AddressFields::kLabelCount ? 0 : label);
}

} // namespace

// Gives 1 to 26 for A to Z: é decomposes to e plus an accent and files under E as 5, while ø has
// no decomposition and reaches O, 15, through the table. The table holds capitals, so the
// upper-casing has to come before the lookup.
int CAddress::LetterGroupOf(const QString& name) {
    if (name.isEmpty() || name.at(0).script() != QChar::Script_Latin || !name.at(0).isLetter())
        return kOtherLetter;
    // A letter with a diacritic files under its base letter, as a paper book's tabs would have it.
    QChar base = QString(name.at(0)).normalized(QString::NormalizationForm_D).at(0).toUpper();
    for (const auto& [stroked, plain] : kStrokedLetters) {
        if (base.unicode() == stroked)
            base = QChar(plain);
    }
    const char16_t letter = base.unicode();
    return letter >= u'A' && letter <= u'Z' ? letter - u'A' + 1 : kOtherLetter;
}

// Every record read from a file is made empty first: they share one empty block until read.
CAddress::CAddress() {
    static const QByteArray empty = PackAddressTexts(AddressFields{});
    packed_ = empty;
}

// A record made from texts is about to be shown: its texts are unpacked at once, next to it in memory.
CAddress::CAddress(const AddressFields& fields)
    : packed_(PackAddressTexts(fields)), marked_(fields.marked), showAs_(fields.showAs) {
    Unpacked();
}

// Const, yet fills the cache on the first call. The returned reference is good until the cache is
// dropped, as Serialize does when reading.
const CAddress::Unpacking& CAddress::Unpacked() const {
    if (unpacked_)
        return *unpacked_;
    auto made = std::make_unique<Unpacking>();
    UnpackAddressTexts(packed_, made->fields);
    made->fields.showAs = showAs_;
    made->fields.marked = marked_;
    // Stored before the names are made, because the text lambda reads through unpacked_.
    unpacked_ = std::move(made);
    const auto text = [this](int index) -> const QString& { return unpacked_->fields.texts[index]; };
    if (ShowsCompany()) {
        unpacked_->displayName = text(AddressFields::Company);
    } else {
        const QString& last = text(AddressFields::LastName);
        unpacked_->displayName =
            last.isEmpty() ? text(AddressFields::FirstName) : last + u' ' + text(AddressFields::FirstName);
    }
    unpacked_->sortLetter = LetterGroupOf(unpacked_->displayName);
    return *unpacked_;
}

AddressFields CAddress::Fields() const {
    // The two settings are taken from the members again, not from the copies made when the texts
    // were unpacked.
    AddressFields fields = Unpacked().fields;
    fields.showAs = showAs_;
    fields.marked = marked_;
    return fields;
}

// Compares the packed form, so neither record has to be unpacked; the cheap checks come first.
bool CAddress::IsSameAs(const CAddress& other) const {
    return packed_.size() == other.packed_.size() && marked_ == other.marked_ && showAs_ == other.showAs_ &&
           packed_ == other.packed_;
}

QString CAddress::LabelName(int label) {
    return LoadString(LabelTextId(label));
}

QString CAddress::LabelSourceName(int label) {
    return SourceString(LabelTextId(label));
}

QString CAddress::Person() const {
    return JoinNonEmpty(
        {Text(AddressFields::Salutation), Text(AddressFields::FirstName), Text(AddressFields::LastName)},
        QStringLiteral(" "));
}

QString CAddress::Heading() const {
    return ShowsCompany() ? Text(AddressFields::Company) : Person();
}

// A company gives its first word; a person gives the last name, or the first name when there is no
// last. With the initial, Miller and ann become "Miller A".
QString CAddress::ShortName(bool withInitial) const {
    if (ShowsCompany()) {
        const QString& company = Text(AddressFields::Company);
        const qsizetype space = company.indexOf(u' ');
        return space < 0 ? company : company.left(space);
    }
    const QString& first = Text(AddressFields::FirstName);
    const QString& last = Text(AddressFields::LastName);
    if (last.isEmpty())
        return first;
    if (withInitial && !first.isEmpty())
        return last + u' ' + first.left(1).toUpper();
    return last;
}

QString CAddress::NumbersText() const {
    QStringList lines;
    for (int n = 0; n < AddressFields::kNumberCount; ++n) {
        const AddressFields& fields = Unpacked().fields;
        const QString& number = fields.Number(n);
        if (number.isEmpty())
            continue;
        const int label = fields.labels[n];
        lines.append(label == 0 ? number : QStringLiteral("%1: %2").arg(LabelName(label), number));
    }
    return lines.join(QStringLiteral("\r\n"));
}

// For a person this tells position and workplace; for a company, its contact person and position.
// The result is empty when the fields concerned are empty.
QString CAddress::CompanyText() const {
    const QString& company = Text(AddressFields::Company);
    const QString& position = Text(AddressFields::Position);
    if (!ShowsCompany()) {
        if (!position.isEmpty()) {
            QString text = position;
            if (!company.isEmpty())
                text += u' ' + LoadString(StringId::At) + u' ' + company;
            return text;
        }
        if (!company.isEmpty())
            return LoadString(StringId::WorksAt) + u' ' + company;
        return {};
    }
    const QString person = Person();
    if (person.isEmpty() && position.isEmpty())
        return {};
    // No blank is put between the string and the name, so the string has to bring its own.
    QString text = LoadString(StringId::Contact) + person;
    if (!position.isEmpty())
        text += (person.isEmpty() ? QString() : QStringLiteral(", ")) + position;
    return text;
}

QString CAddress::FullText() const {
    QString text = Heading();
    const QString& postal = Text(AddressFields::PostalAddress);
    if (!postal.isEmpty())
        text += QStringLiteral("\r\n") + postal;
    const QString numbers = NumbersText();
    if (!numbers.isEmpty())
        text += QStringLiteral("\r\n\r\n") + numbers;
    const QString company = CompanyText();
    if (!company.isEmpty())
        text += QStringLiteral("\r\n\r\n") + company;
    const QString& notes = Text(AddressFields::Notes);
    if (!notes.isEmpty())
        text += QStringLiteral("\r\n\r\n") + notes;
    return text;
}

// Unlike FullText, this leaves out the notes and puts the postal address on one line.
QString CAddress::CompactText() const {
    QString text = Heading();
    QString postal = Text(AddressFields::PostalAddress);
    if (!postal.isEmpty())
        text += QStringLiteral("\r\n") + postal.replace(QStringLiteral("\r\n"), QStringLiteral(", "));
    // Two numbers to a line, so that all four fit the compact row; each keeps its blanks unbreakable, so
    // that a line too narrow for two wraps between them, never inside one.
    QStringList pairs = NumbersText().replace(u' ', QChar(0x00A0)).split(QStringLiteral("\r\n"));
    // Each pass joins an entry with the next and removes that one, so i then moves to the next
    // unpaired number: a, b, c, d become "a   b" and "c   d".
    for (qsizetype i = 0; i + 1 < pairs.size(); ++i)
        pairs[i] += QStringLiteral("   ") + pairs.takeAt(i + 1);
    const QString numbers = pairs.join(QStringLiteral("\r\n"));
    if (!numbers.isEmpty())
        text += QStringLiteral("\r\n\r\n") + numbers;
    const QString company = CompanyText();
    // The blank line is needed only when no numbers have already put one before.
    if (!company.isEmpty())
        text += (numbers.isEmpty() ? QStringLiteral("\r\n\r\n") : QStringLiteral("\r\n")) + company;
    return text;
}

// An empty label list means every number. When no number is left, the heading stands alone without
// the tab.
QString CAddress::TelephoneLine(const QList<int>& labels) const {
    // Each number keeps its blanks unbreakable, so that lines wrap between numbers, never inside one.
    constexpr QChar kFixedBlank(0x00A0);
    QStringList numbers;
    for (int n = 0; n < AddressFields::kNumberCount; ++n) {
        const AddressFields& fields = Unpacked().fields;
        QString number = fields.Number(n);
        const int label = fields.labels[n];
        if (number.isEmpty() || (!labels.isEmpty() && !labels.contains(label)))
            continue;
        if (label > 0)
            number += QStringLiteral("  ") + LabelName(label).left(1);
        numbers << number.replace(u' ', kFixedBlank);
    }
    if (numbers.isEmpty())
        return Heading();
    return Heading() + u'\t' + numbers.join(QStringLiteral("   "));
}

QString CAddress::CopyAsText() const {
    QString text;
    // A company's heading is only its name, so person and position are written first; a person's
    // heading already names the person.
    if (ShowsCompany()) {
        const QString person = Person();
        if (!person.isEmpty())
            text += person + QStringLiteral("\r\n");
        const QString& position = Text(AddressFields::Position);
        if (!position.isEmpty())
            text += position + QStringLiteral("\r\n");
    }
    text += Heading() + QStringLiteral("\r\n");
    const QString& postal = Text(AddressFields::PostalAddress);
    if (!postal.isEmpty())
        text += postal + QStringLiteral("\r\n");
    // The numbers after a blank line, labelled as pasting reads them back.
    const QString numbers = NumbersText();
    if (!numbers.isEmpty())
        text += QStringLiteral("\r\n") + numbers + QStringLiteral("\r\n");
    return text;
}

void CAddress::Serialize(CArchive& ar) {
    CItem::Serialize(ar);
    if (ar.IsStoring()) {
        // The layout is a 16-bit length, the packed texts, then a length-prefixed block holding
        // one flags byte.
        ar.WriteWord(static_cast<quint16>(packed_.size()));
        ar.WriteBytes(packed_);
        ar.WriteByte(kAddressFixedLength);
        ar.WriteByte(static_cast<quint8>((showAs_ & kShowAsMask) | (marked_ ? kFlagMarked : 0)));
        return;
    }
    const quint16 length = ar.ReadWord();
    packed_ = ar.ReadBytes(length);
    // The block's length lets longer and empty blocks be read: with 3, one byte is the flags and 2
    // are skipped; with 0, the flags stay ByName.
    const quint8 fixedLength = ar.ReadByte();
    quint8 flags = ByName;
    if (fixedLength >= kAddressFixedLength) {
        flags = ar.ReadByte();
        ar.Skip(fixedLength - kAddressFixedLength);
    } else {
        ar.Skip(fixedLength);
    }
    showAs_ = flags & kShowAsMask;
    marked_ = (flags & kFlagMarked) != 0;
    // The cached texts and names belong to the previous block, so they must go.
    unpacked_.reset();
}
