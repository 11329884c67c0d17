/*
 * Turns vCard text into address records and address records into vCard text. ReadVCards takes the
 * input line by line, hands what lies between BEGIN and END to a CardBuilder, and collects the
 * address each one finishes; any damage throws, so an import yields every card or none.
 * WriteVCards and WriteVCard send each address through AppendCard, which escapes the fields and
 * writes folded lines for version 3.0 or 4.0. UIDs pass through in both directions, which lets a
 * later import recognise a record it has seen.
 */
#include "data/vcard.h"

#include "data/address.h"
#include "data/address_store.h"
#include "data/contact_card.h"
#include "data/postal_parts.h"
#include "data/vcard_lines.h"
#include "platform/codepage1252.h"
#include "resources/strings.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Properties that keep a program's bookkeeping rather than anything the user wrote.
const QSet<QByteArray> kBookkeeping = {"VERSION", "PRODID", "UID", "REV", "KIND", "CLIENTPIDMAP", "SOURCE"};

// Takes the bytes apart from the property, so that one component can be decoded by the charset of
// the whole. A missing or unknown charset falls back to the detection used for text files.
QString Decoded(const VCardProperty& p, const QByteArray& bytes) {
    if (!p.charset.isEmpty()) {
        QStringDecoder decoder(p.charset.constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return DecodeTextFile(bytes);
}

// Splits a structured value at its unescaped separators, keeping the escapes.
QList<QByteArray> SplitValue(const QByteArray& value, char separator) {
    // Starting with one empty part keeps positions exact: an empty value gives one part and "a;;b"
    // gives three, the middle one empty.
    QList<QByteArray> parts{QByteArray()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        // An escape is copied with the character after it, so "Smith\;Co;Sales" splits into
        // "Smith\;Co" and "Sales". A backslash at the very end has nothing to protect and is kept
        // as text.
        if (value[i] == '\\' && i + 1 < value.size()) {
            parts.back().append(value[i]).append(value[i + 1]);
            ++i;
        } else if (value[i] == separator) {
            parts.append(QByteArray());
        } else {
            parts.back().append(value[i]);
        }
    }
    return parts;
}

// The components of a value: split, decoded and unescaped.
QStringList Components(const VCardProperty& p, char separator = ';') {
    QStringList out;
    // Splitting has to come before unescaping, or an escaped separator would become a plain one
    // and break the component in two.
    for (const QByteArray& part : SplitValue(p.value, separator))
        out.append(UnescapedVCardText(Decoded(p, part)).trimmed());
    return out;
}

QString TextOf(const VCardProperty& p) {
    return UnescapedVCardText(Decoded(p, p.value));
}

// "_$!<HomeFAX>!$_", the form of the labels a program offers itself, as words; a label the user typed
// stays as it is.
QString LabelWords(const QString& label, bool& own) {
    // Each wrapper is four characters long, so "_$!<HomeFAX>!$_", fifteen in all, gives the seven
    // of "HomeFAX" with own false. "Boat" comes back unchanged with own true, and an empty label
    // is not the user's own.
    const bool builtIn = label.startsWith(QLatin1String("_$!<")) && label.endsWith(QLatin1String(">!$_"));
    own = !builtIn && !label.isEmpty();
    return builtIn ? label.mid(4, label.size() - 8) : label;
}

// The types that tell one postal address of a card from another, to pair a LABEL with its ADR.
QSet<QByteArray> PostalTypes(const QSet<QByteArray>& types) {
    // Types that say nothing about which address is meant, such as "pref", are dropped, so an ADR
    // of types home and pref still matches a LABEL of type home.
    QSet<QByteArray> kept;
    for (const QByteArray& type : types) {
        if (type == "home" || type == "work" || type == "postal" || type == "parcel" || type == "dom" ||
            type == "intl" || type == "other")
            kept.insert(type);
    }
    return kept;
}

// A name component that lists several names ("John,James") as one text.
QString ListJoined(const VCardProperty& p, const QByteArray& component) {
    QStringList names;
    // Works on the component while it is still escaped, so a comma that belongs to a name does not
    // split it. "John,James" becomes "John James".
    for (const QByteArray& name : SplitValue(component, ','))
        names.append(UnescapedVCardText(Decoded(p, name)).trimmed());
    return JoinNonEmpty(names, QStringLiteral(" "));
}

// Numbers and postal addresses are carried when the card ends, since a group's label (item1.X-ABLabel),
// an address's country code (X-ABADR) or its printed label (LABEL) may follow them; everything else at
// once, so that a card holds no more than what it carries.
class CardBuilder {
public:
    // Keeps a reference and counts into the result as it goes, so the result must outlive the
    // builder.
    explicit CardBuilder(ImportResult& result) : result_(result) {}

    void Add(VCardProperty p) {
        static const QSet<QByteArray> deferred = {"TEL", "EMAIL", "ADR", "LABEL", "X-ABLABEL", "X-ABADR"};
        if (deferred.contains(p.name))
            properties_.push_back(std::move(p));
        else
            Carry(p);
    }

    std::unique_ptr<CAddress> Finish() {
        // The first pass gathers the labels and country codes, the second carries the numbers and
        // addresses that look them up. One pass would miss any that follow their number or address
        // in the card.
        for (const VCardProperty& p : properties_) {
            if (p.name == "X-ABLABEL")
                groupLabels_.insert(p.group, TextOf(p).trimmed());
            else if (p.name == "X-ABADR")
                groupCountries_.insert(p.group, TextOf(p).trimmed());
            else if (p.name == "LABEL")
                labels_.push_back({PostalTypes(p.types), TextOf(p).trimmed()});
        }
        bool hadPostal = false;
        for (const VCardProperty& p : properties_) {
            hadPostal = hadPostal || p.name == "ADR";
            Carry(p);
        }
        // A card with a printed label but no structured address still has its address.
        if (!hadPostal && !labels_.empty() && !labels_.front().text.isEmpty())
            card_.postal.append(labels_.front().text);
        // Blank numbers take no place in the record, so they do not count as lost.
        const auto filled =
            std::count_if(card_.numbers.begin(), card_.numbers.end(),
                          [](const ContactCard::Number& n) { return !n.text.trimmed().isEmpty(); });
        // Counts what the record has no room for: numbers beyond its slots and postal addresses
        // after the first. Three postal addresses add two; with none, the difference is -1 and the
        // floor makes it 0.
        result_.spilled += int(std::max<qsizetype>(filled - AddressFields::kNumberCount, 0)) +
                           int(std::max<qsizetype>(card_.postal.size() - 1, 0));
        std::unique_ptr<CAddress> address = card_.ToAddress();
        // A card without a UID leaves this empty, and an import then adds the record as new
        // instead of looking for one to replace.
        address->SetUid(uid_);
        return address;
    }

private:
    struct PrintedLabel {
        QSet<QByteArray> types;
        QString text;
        bool used = false;
    };

    // Reached from Add for properties that stand alone and from Finish for those held back. For a
    // single-valued field such as TITLE a repeated property overwrites the earlier one, while
    // notes, numbers and postal addresses accumulate.
    void Carry(const VCardProperty& p) {
        if (p.name == "N") {
            // The order is family, given, additional, prefix, suffix.
            // "Smith;John,James;Q.;Dr.;Jr." gives last name "Smith Jr.", first name "John James
            // Q." and salutation "Dr.". A shorter value is allowed: missing components read as
            // empty.
            const QList<QByteArray> n = SplitValue(p.value, ';');
            const auto part = [&](int i) { return i < n.size() ? ListJoined(p, n[i]) : QString(); };
            card_.last = JoinNonEmpty({part(0), part(4)}, QStringLiteral(" "));
            card_.first = JoinNonEmpty({part(1), part(2)}, QStringLiteral(" "));
            card_.salutation = part(3);
        } else if (p.name == "FN") {
            card_.formatted = TextOf(p).trimmed();
        } else if (p.name == "ORG") {
            card_.organisation = Components(p);
        } else if (p.name == "TITLE") {
            card_.position = TextOf(p).trimmed();
        } else if (p.name == "ADR") {
            const QString postal = Postal(p);
            if (!postal.isEmpty())
                card_.postal.append(postal);
        } else if (p.name == "TEL" || p.name == "EMAIL") {
            AddNumber(p);
        } else if (p.name == "NOTE") {
            card_.notes.append(TextOf(p).trimmed());
        } else if (p.name == "KIND") {
            // Either this or X-ABSHOWAS can set the flag, and neither clears it, so their order in
            // the card does not matter.
            card_.describesCompany = card_.describesCompany || p.value.trimmed().toLower() == "org";
        } else if (p.name == "X-ABSHOWAS") {
            card_.describesCompany = card_.describesCompany || p.value.trimmed().toUpper() == "COMPANY";
        } else if (p.name == "UID") {
            uid_ = KeptUid(TextOf(p).trimmed().toUtf8());
        } else if (p.name == "PHOTO") {
            ++result_.photos;
        } else if (!kBookkeeping.contains(p.name) && p.name != "LABEL" && p.name != "X-ABLABEL" &&
                   p.name != "X-ABADR") {
            // Whatever reaches this point is not carried over and is counted by name for the
            // import's report. The label and country properties are excluded because Finish has
            // already gathered them.
            result_.CountProperty(QString::fromLatin1(p.name));
        }
    }

    // The address as its card prints it when the card says (the ADR's LABEL, or a LABEL of the same
    // kind), else its parts in the order of its country.
    QString Postal(const VCardProperty& p) {
        if (!p.label.isEmpty())
            return WithCarriageReturns(p.label).trimmed();
        const QSet<QByteArray> types = PostalTypes(p.types);
        for (PrintedLabel& label : labels_) {
            // Each printed label serves one address, so two home addresses take the two home
            // labels in order rather than sharing the first.
            if (!label.used && label.types == types && !label.text.isEmpty()) {
                label.used = true;
                return label.text;
            }
        }
        // A value with fewer than seven components is fine, since value() gives an empty string
        // past the end.
        const QStringList a = Components(p);
        return ComposePostal(
            {a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5), a.value(6)},
            groupCountries_.value(p.group));
    }

    void AddNumber(const VCardProperty& p) {
        QString number = TextOf(p).trimmed();
        // The number may be written as a URI; its four-character scheme is cut, so "tel:123" is
        // kept as "123".
        if (p.name == "TEL" && number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
            number = number.mid(4);
        bool own = false;
        const QString label = LabelWords(groupLabels_.value(p.group), own);
        // The group's label goes in front of the property's types, and the planner's label is
        // chosen from all of them together. The types come from a set, so their order among
        // themselves is not fixed.
        QStringList words{label};
        for (const QByteArray& type : p.types)
            words.append(QString::fromLatin1(type));
        // A label the user typed is passed along as text beside the chosen one; a built-in label
        // has served its purpose in that choice and is left empty.
        card_.numbers.push_back(
            {p.name == "EMAIL" ? int(EmailLabel) : NumberLabel(words), number, own ? label : QString()});
    }

    ImportResult& result_;
    std::vector<VCardProperty> properties_;
    QHash<QByteArray, QString> groupLabels_;
    QHash<QByteArray, QString> groupCountries_;
    std::vector<PrintedLabel> labels_;
    ContactCard card_;
    QByteArray uid_;
};

QByteArray Escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    const QString plain = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Backslash, comma and semicolon get a backslash, a line break becomes the two characters \n,
    // and a lone carriage return is dropped. "A; B" followed by a break and "C" becomes "A\; B\nC"
    // on one line.
    for (const QChar c : plain) {
        if (c == u'\\' || c == u',' || c == u';')
            out.append(u'\\').append(c);
        else if (c == u'\n')
            out.append(QStringLiteral("\\n"));
        else if (c != u'\r')
            out.append(c);
    }
    return out.toUtf8();
}

// The result carries its own leading semicolon, so it can be put straight after "TEL"; a label
// with no matching type gives nothing and leaves a plain TEL.
QByteArray TelType(int label, VCardVersion version) {
    const bool v4 = version == VCardVersion::V4;
    switch (label) {
    case TelLabel:
        return v4 ? ";TYPE=voice" : ";TYPE=VOICE";
    case FaxLabel:
        return v4 ? ";TYPE=fax" : ";TYPE=FAX";
    case HomeLabel:
        return v4 ? ";TYPE=home" : ";TYPE=HOME";
    case WorkLabel:
        return v4 ? ";TYPE=work" : ";TYPE=WORK";
    case MobileLabel:
        return v4 ? ";TYPE=cell" : ";TYPE=CELL";
    default:
        return {};
    }
}

// The planner keeps a postal address as free lines: the parts they show go in their places, and the lines
// themselves in the label, which programs print as written.
void AppendPostal(QByteArray& out, const QString& postal, VCardVersion version) {
    const PostalParts parts = SplitPostal(postal);
    // Each of the seven parts is followed by a semicolon and the last one is cut off again. Empty
    // parts keep their separators, because a reader tells the parts by position.
    QByteArray value;
    for (const QString* part : {&parts.poBox, &parts.extended, &parts.street, &parts.locality, &parts.region,
                                &parts.postcode, &parts.country})
        value.append(Escaped(*part)).append(';');
    value.chop(1);
    const QString lines = QString(postal).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (version == VCardVersion::V4) {
        QByteArray label = lines.toUtf8();
        // The caret is doubled before line breaks and quotes are turned into caret sequences; the
        // other way round, the carets just added would be doubled too.
        label.replace('\\', "\\\\").replace('^', "^^").replace('\n', "^n").replace('"', "^'");
        AppendFoldedLine(out, "ADR;LABEL=\"" + label + "\":" + value);
    } else {
        // Version 3.0 has the printed form as a property of its own. Neither line names a type, so
        // CardBuilder, reading them back, finds their type sets equal and pairs them.
        AppendFoldedLine(out, "ADR:" + value);
        AppendFoldedLine(out, "LABEL:" + Escaped(postal));
    }
}

void AppendCard(QByteArray& out, const CAddress& address, VCardVersion version) {
    const AddressFields f = address.Fields();
    auto text = [&f](int index) { return Escaped(f.texts[index]); };
    AppendFoldedLine(out, "BEGIN:VCARD");
    AppendFoldedLine(out, version == VCardVersion::V4 ? "VERSION:4.0" : "VERSION:3.0");
    const QString person = JoinNonEmpty({f.texts[AddressFields::FirstName], f.texts[AddressFields::LastName]},
                                        QStringLiteral(" "));
    // FN is required in a vCard, so there is a fallback at each step: the company or the person's
    // name, then the display name, then a stock text.
    QString formatted = address.ShowsCompany() ? f.texts[AddressFields::Company] : person;
    if (formatted.isEmpty())
        formatted =
            address.DisplayName().isEmpty() ? LoadString(StringId::ImportedItem) : address.DisplayName();
    AppendFoldedLine(out, "FN:" + Escaped(formatted));
    // Additional names and suffixes have no field here, so their places stay empty:
    // "Smith;John;;Dr.;". Carry reads the same positions back.
    AppendFoldedLine(out, "N:" + text(AddressFields::LastName) + ';' + text(AddressFields::FirstName) + ";;" +
                              text(AddressFields::Salutation) + ';');
    if (!f.texts[AddressFields::Company].isEmpty()) {
        QList<QByteArray> units;
        // Units are escaped one by one and joined with bare semicolons; escaping the joined text
        // would turn the separators into ordinary characters.
        for (const QString& unit : OrganisationOf(f.texts[AddressFields::Company]))
            units.append(Escaped(unit));
        AppendFoldedLine(out, "ORG:" + units.join(';'));
    }
    if (!f.texts[AddressFields::Position].isEmpty())
        AppendFoldedLine(out, "TITLE:" + text(AddressFields::Position));
    if (!f.texts[AddressFields::PostalAddress].isEmpty())
        AppendPostal(out, f.texts[AddressFields::PostalAddress], version);
    // Empty slots are skipped, and the label of a slot decides whether it is written as EMAIL or
    // TEL.
    for (int n = 0; n < AddressFields::kNumberCount; ++n) {
        if (f.Number(n).isEmpty())
            continue;
        if (f.labels[n] == EmailLabel)
            AppendFoldedLine(out, (version == VCardVersion::V4 ? "EMAIL:" : "EMAIL;TYPE=INTERNET:") +
                                      Escaped(f.Number(n)));
        else
            AppendFoldedLine(out, "TEL" + TelType(f.labels[n], version) + ':' + Escaped(f.Number(n)));
    }
    if (!f.texts[AddressFields::Notes].isEmpty())
        AppendFoldedLine(out, "NOTE:" + text(AddressFields::Notes));
    // Written so that a reimport finds the same record; an address without a UID gets no line, and
    // GiveUids can supply one beforehand.
    if (!address.Uid().isEmpty())
        AppendFoldedLine(out, "UID:" + Escaped(QString::fromUtf8(address.Uid())));
    AppendFoldedLine(out, "END:VCARD");
}

} // namespace

ImportResult ReadVCards(const QByteArray& bytes, const QString& path) {
    ImportResult result;
    std::unique_ptr<CardBuilder> card;
    bool sawCard = false;
    // Builds the error with the file's path but leaves the throwing to the caller, so each exit
    // stays visible as a throw.
    const auto damaged = [&path](const QString& reason) { return ImportDamage(reason, path); };
    // Windows programs save "Unicode" text as UTF-16 with a byte order mark; others mark UTF-8.
    QByteArray text = bytes;
    // Wide text is turned into UTF-8 once, up front, so the line reader and the parser deal with a
    // single byte form.
    const bool wide = text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF");
    if (wide)
        text = DecodeTextFile(text).toUtf8();
    else if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    VCardLineReader reader(text);
    VCardLine line;
    while (reader.Next(line)) {
        VCardProperty p;
        if (!ParseVCardLine(line, p))
            throw damaged(LoadString(StringId::UnreadableLine).arg(line.number));
        // Text saved as UTF-16 is no longer in the code page its CHARSET names; quoted-printable bytes are.
        if (wide && p.encoding != "QUOTED-PRINTABLE")
            p.charset.clear();
        // Upper-cased for comparison, so "begin:vcard" opens a card as well.
        const QByteArray value = p.value.trimmed().toUpper();
        if (p.name == "BEGIN" && value == "VCARD") {
            if (card)
                throw damaged(LoadString(StringId::CardNotClosed));
            // Tested when a card opens, before any work goes into it. A file with exactly the
            // maximum number of cards is accepted; the next BEGIN is refused.
            if (std::ssize(result.addresses) >= AddressStore::kMaxAddresses)
                throw damaged(LoadString(StringId::TooManyToImport));
            card = std::make_unique<CardBuilder>(result);
            sawCard = true;
        } else if (p.name == "END" && value == "VCARD") {
            if (!card)
                throw damaged(LoadString(StringId::UnreadableLine).arg(line.number));
            result.addresses.push_back(card->Finish());
            // An empty pointer means "between cards", the state that the checks for BEGIN, END and
            // stray lines depend on.
            card.reset();
        } else if (!card) {
            // A stray line before the first card means that the file is no vCard at all; after
            // one, it is reported as a bad line with its number.
            throw damaged(sawCard ? LoadString(StringId::UnreadableLine).arg(line.number)
                                  : LoadString(StringId::NotVCard));
        } else {
            card->Add(std::move(p));
        }
    }
    if (card)
        throw damaged(LoadString(StringId::CardNotClosed));
    // Reached when the input had no lines to object to, as with an empty file.
    if (!sawCard)
        throw damaged(LoadString(StringId::NotVCard));
    return result;
}

bool GiveUids(AddressStore& store) {
    bool given = false;
    for (const auto& item : store) {
        // UIDs already present are kept, since other copies of the record may be known by them.
        // The return value tells the caller whether the store was changed and needs saving.
        if (item->Uid().isEmpty()) {
            item->SetUid(NewUid());
            given = true;
        }
    }
    return given;
}

QByteArray WriteVCards(const AddressStore& store, VCardVersion version) {
    QByteArray out;
    // Cards follow each other in the store's order with nothing between them; an empty store gives
    // empty output.
    for (int i = 0; i < store.size(); ++i)
        AppendCard(out, *store.AddressAt(i), version);
    return out;
}

// Uses the same routine as the whole book, so a single card is identical to its entry there.
QByteArray WriteVCard(const CAddress& address, VCardVersion version) {
    QByteArray out;
    AppendCard(out, address, version);
    return out;
}
