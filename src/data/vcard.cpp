#include "data/vcard.h"

#include "data/address.h"
#include "data/address_store.h"
#include "data/contact_card.h"
#include "data/postal_parts.h"
#include "platform/codepage1252.h"
#include "resources/strings.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

namespace {

constexpr int kFoldWidth = 75;

// Properties that keep a program's bookkeeping rather than anything the user wrote.
const QSet<QByteArray> kBookkeeping = {"VERSION", "PRODID", "UID", "REV", "KIND", "CLIENTPIDMAP", "SOURCE"};

struct Property {
    QByteArray name;  // upper case, without its group
    QByteArray group; // lower case: "item1" of "item1.TEL"
    QString label;    // an ADR's LABEL parameter: the address as printed
    QSet<QByteArray> types;
    QByteArray encoding;
    QByteArray charset;
    QByteArray value; // raw, still escaped
    int line = 0;
};

QByteArray QuotedPrintableDecoded(const QByteArray& in) {
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int byte = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(byte));
                i += 2;
                continue;
            }
        }
        out.append(in[i]);
    }
    return out;
}

QString Decoded(const Property& p, const QByteArray& bytes) {
    if (!p.charset.isEmpty()) {
        QStringDecoder decoder(p.charset.constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return DecodeTextFile(bytes);
}

// Splits a structured value at its unescaped separators, keeping the escapes.
QList<QByteArray> SplitValue(const QByteArray& value, char separator) {
    QList<QByteArray> parts{QByteArray()};
    for (qsizetype i = 0; i < value.size(); ++i) {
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

QString Unescaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 == text.size()) {
            out.append(text[i]);
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n' || next == u'N')
            out.append(QStringLiteral("\r\n"));
        else
            out.append(next);
    }
    return WithCarriageReturns(out);
}

// The components of a value: split, decoded and unescaped.
QStringList Components(const Property& p, char separator = ';') {
    QStringList out;
    for (const QByteArray& part : SplitValue(p.value, separator))
        out.append(Unescaped(Decoded(p, part)).trimmed());
    return out;
}

QString TextOf(const Property& p) {
    return Unescaped(Decoded(p, p.value));
}

// "_$!<HomeFAX>!$_", the form of the labels a program offers itself, as words; a label the user typed
// stays as it is.
QString LabelWords(const QString& label, bool& own) {
    const bool builtIn = label.startsWith(QLatin1String("_$!<")) && label.endsWith(QLatin1String(">!$_"));
    own = !builtIn && !label.isEmpty();
    return builtIn ? label.mid(4, label.size() - 8) : label;
}

// The types that tell one postal address of a card from another, to pair a LABEL with its ADR.
QSet<QByteArray> PostalTypes(const QSet<QByteArray>& types) {
    QSet<QByteArray> kept;
    for (const QByteArray& type : types) {
        if (type == "home" || type == "work" || type == "postal" || type == "parcel" || type == "dom" ||
            type == "intl" || type == "other")
            kept.insert(type);
    }
    return kept;
}

// A name component that lists several names ("John,James") as one text.
QString ListJoined(const Property& p, const QByteArray& component) {
    QStringList names;
    for (const QByteArray& name : SplitValue(component, ','))
        names.append(Unescaped(Decoded(p, name)).trimmed());
    return JoinNonEmpty(names, QStringLiteral(" "));
}

// Numbers and postal addresses are carried when the card ends, since a group's label (item1.X-ABLabel),
// an address's country code (X-ABADR) or its printed label (LABEL) may follow them; everything else at
// once, so that a card holds no more than what it carries.
class CardBuilder {
public:
    explicit CardBuilder(ImportResult& result) : result_(result) {}

    void Add(Property p) {
        static const QSet<QByteArray> deferred = {"TEL", "EMAIL", "ADR", "LABEL", "X-ABLABEL", "X-ABADR"};
        if (deferred.contains(p.name))
            properties_.push_back(std::move(p));
        else
            Carry(p);
    }

    std::unique_ptr<CAddress> Finish() {
        for (const Property& p : properties_) {
            if (p.name == "X-ABLABEL")
                groupLabels_.insert(p.group, TextOf(p).trimmed());
            else if (p.name == "X-ABADR")
                groupCountries_.insert(p.group, TextOf(p).trimmed());
            else if (p.name == "LABEL")
                labels_.push_back({PostalTypes(p.types), TextOf(p).trimmed()});
        }
        bool hadPostal = false;
        for (const Property& p : properties_) {
            hadPostal = hadPostal || p.name == "ADR";
            Carry(p);
        }
        // A card with a printed label but no structured address still has its address.
        if (!hadPostal && !labels_.empty() && !labels_.front().text.isEmpty())
            card_.postal.append(labels_.front().text);
        std::unique_ptr<CAddress> address = card_.ToAddress();
        address->SetUid(uid_);
        return address;
    }

private:
    struct PrintedLabel {
        QSet<QByteArray> types;
        QString text;
        bool used = false;
    };

    void Carry(const Property& p) {
        if (p.name == "N") {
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
            card_.describesCompany = card_.describesCompany || p.value.trimmed().toLower() == "org";
        } else if (p.name == "X-ABSHOWAS") {
            card_.describesCompany = card_.describesCompany || p.value.trimmed().toUpper() == "COMPANY";
        } else if (p.name == "UID") {
            uid_ = KeptUid(TextOf(p).trimmed().toUtf8());
        } else if (p.name == "PHOTO") {
            ++result_.photos;
        } else if (!kBookkeeping.contains(p.name) && p.name != "LABEL" && p.name != "X-ABLABEL" &&
                   p.name != "X-ABADR") {
            result_.CountProperty(QString::fromLatin1(p.name));
        }
    }

    // The address as its card prints it when the card says (the ADR's LABEL, or a LABEL of the same
    // kind), else its parts in the order of its country.
    QString Postal(const Property& p) {
        if (!p.label.isEmpty())
            return WithCarriageReturns(p.label).trimmed();
        const QSet<QByteArray> types = PostalTypes(p.types);
        for (PrintedLabel& label : labels_) {
            if (!label.used && label.types == types && !label.text.isEmpty()) {
                label.used = true;
                return label.text;
            }
        }
        const QStringList a = Components(p);
        return ComposePostal(
            {a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5), a.value(6)},
            groupCountries_.value(p.group));
    }

    void AddNumber(const Property& p) {
        QString number = TextOf(p).trimmed();
        if (p.name == "TEL" && number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
            number = number.mid(4);
        bool own = false;
        const QString label = LabelWords(groupLabels_.value(p.group), own);
        QStringList words{label};
        for (const QByteArray& type : p.types)
            words.append(QString::fromLatin1(type));
        card_.numbers.push_back(
            {p.name == "EMAIL" ? int(EmailLabel) : NumberLabel(words), number, own ? label : QString()});
    }

    ImportResult& result_;
    std::vector<Property> properties_;
    QHash<QByteArray, QString> groupLabels_;
    QHash<QByteArray, QString> groupCountries_;
    std::vector<PrintedLabel> labels_;
    ContactCard card_;
    QByteArray uid_;
};

// The logical lines of the file, one at a time: folded lines joined, quoted-printable soft breaks removed,
// blank lines skipped. Only the line being read is held, whatever the file's size.
struct Line {
    QByteArray text;
    int number = 0;
};

class LineReader {
public:
    explicit LineReader(const QByteArray& bytes) : bytes_(bytes) {}

    bool Next(Line& line) {
        QByteArray physical;
        do {
            if (!Physical(physical))
                return false;
        } while (physical.trimmed().isEmpty());
        line.text = physical;
        line.number = number_;
        while (pos_ < bytes_.size()) {
            const char next = bytes_[pos_];
            const bool continues = next == ' ' || next == '\t';
            const bool softBreak =
                line.text.endsWith('=') &&
                line.text.left(line.text.indexOf(':')).toUpper().contains("QUOTED-PRINTABLE");
            if (!continues && !softBreak)
                break;
            Physical(physical);
            if (continues) {
                line.text.append(physical.mid(1));
            } else {
                line.text.chop(1);
                line.text.append(physical);
            }
        }
        return true;
    }

private:
    bool Physical(QByteArray& out) {
        if (pos_ >= bytes_.size())
            return false;
        qsizetype end = bytes_.indexOf('\n', pos_);
        if (end < 0)
            end = bytes_.size();
        out = bytes_.mid(pos_, end - pos_);
        if (out.endsWith('\r'))
            out.chop(1);
        pos_ = end + 1;
        ++number_;
        return true;
    }

    const QByteArray& bytes_;
    qsizetype pos_ = 0;
    int number_ = 0;
};

// The name and parameters before a line's colon, split at the semicolons outside quotes.
QList<QByteArray> SplitParameters(const QByteArray& text) {
    QList<QByteArray> parts{QByteArray()};
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (c == ';' && !quoted)
            parts.append(QByteArray());
        else
            parts.back().append(c);
    }
    return parts;
}

// A parameter value with its line breaks, quotes and carets written as ^n, ^' and ^^.
QByteArray CaretDecoded(const QByteArray& value) {
    QByteArray out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        if (value[i] == '^' && (next == 'n' || next == '\'' || next == '^')) {
            out.append(next == 'n' ? '\n' : next == '\'' ? '"' : '^');
            ++i;
        } else {
            out.append(value[i]);
        }
    }
    return out;
}

// The name, parameters and value of a line; false when it has no value.
bool ParseLine(const Line& line, Property& p) {
    const QByteArray& text = line.text;
    bool quoted = false;
    qsizetype colon = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon <= 0)
        return false;
    p.line = line.number;
    p.value = text.mid(colon + 1);
    const QList<QByteArray> parts = SplitParameters(text.left(colon));
    p.name = parts.front().trimmed().toUpper();
    if (const qsizetype dot = p.name.lastIndexOf('.'); dot >= 0) {
        p.group = p.name.left(dot).toLower();
        p.name = p.name.mid(dot + 1);
    }
    if (p.name.isEmpty())
        return false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray& param = parts[i];
        const qsizetype eq = param.indexOf('=');
        const QByteArray key = eq < 0 ? QByteArray("TYPE") : param.left(eq).trimmed().toUpper();
        QByteArray value = eq < 0 ? param : param.mid(eq + 1);
        value.replace('"', QByteArray());
        if (key == "TYPE") {
            for (const QByteArray& type : value.split(','))
                p.types.insert(type.trimmed().toLower());
        } else if (key == "ENCODING") {
            p.encoding = value.trimmed().toUpper();
        } else if (key == "CHARSET") {
            p.charset = value.trimmed();
        } else if (key == "LABEL") {
            p.label = Unescaped(QString::fromUtf8(CaretDecoded(value)));
        }
    }
    // vCard 2.1 names its encodings as bare parameters.
    if (p.types.contains("quoted-printable"))
        p.encoding = "QUOTED-PRINTABLE";
    if (p.encoding == "QUOTED-PRINTABLE")
        p.value = QuotedPrintableDecoded(p.value);
    return true;
}

QByteArray Escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    const QString plain = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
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

// A content line folded at 75 bytes without splitting a UTF-8 sequence.
void AppendFolded(QByteArray& out, const QByteArray& line) {
    qsizetype start = 0;
    int width = kFoldWidth;
    while (line.size() - start > width) {
        qsizetype cut = start + width;
        while (cut > start + 1 && (quint8(line[cut]) & 0xC0) == 0x80)
            --cut;
        out.append(line.mid(start, cut - start)).append("\r\n ");
        start = cut;
        width = kFoldWidth - 1;
    }
    out.append(line.mid(start)).append("\r\n");
}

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
    QByteArray value;
    for (const QString* part : {&parts.poBox, &parts.extended, &parts.street, &parts.locality, &parts.region,
                                &parts.postcode, &parts.country})
        value.append(Escaped(*part)).append(';');
    value.chop(1);
    const QString lines = QString(postal).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (version == VCardVersion::V4) {
        QByteArray label = lines.toUtf8();
        label.replace('\\', "\\\\").replace('^', "^^").replace('\n', "^n").replace('"', "^'");
        AppendFolded(out, "ADR;LABEL=\"" + label + "\":" + value);
    } else {
        AppendFolded(out, "ADR:" + value);
        AppendFolded(out, "LABEL:" + Escaped(postal));
    }
}

void AppendCard(QByteArray& out, const CAddress& address, VCardVersion version) {
    const AddressFields f = address.Fields();
    auto text = [&f](int index) { return Escaped(f.texts[index]); };
    AppendFolded(out, "BEGIN:VCARD");
    AppendFolded(out, version == VCardVersion::V4 ? "VERSION:4.0" : "VERSION:3.0");
    const QString person = JoinNonEmpty({f.texts[AddressFields::FirstName], f.texts[AddressFields::LastName]},
                                        QStringLiteral(" "));
    QString formatted = address.ShowsCompany() ? f.texts[AddressFields::Company] : person;
    if (formatted.isEmpty())
        formatted =
            address.DisplayName().isEmpty() ? LoadString(StringId::ImportedItem) : address.DisplayName();
    AppendFolded(out, "FN:" + Escaped(formatted));
    AppendFolded(out, "N:" + text(AddressFields::LastName) + ';' + text(AddressFields::FirstName) + ";;" +
                          text(AddressFields::Salutation) + ';');
    if (!f.texts[AddressFields::Company].isEmpty()) {
        QList<QByteArray> units;
        for (const QString& unit : OrganisationOf(f.texts[AddressFields::Company]))
            units.append(Escaped(unit));
        AppendFolded(out, "ORG:" + units.join(';'));
    }
    if (!f.texts[AddressFields::Position].isEmpty())
        AppendFolded(out, "TITLE:" + text(AddressFields::Position));
    if (!f.texts[AddressFields::PostalAddress].isEmpty())
        AppendPostal(out, f.texts[AddressFields::PostalAddress], version);
    for (int n = 0; n < AddressFields::kNumberCount; ++n) {
        if (f.Number(n).isEmpty())
            continue;
        if (f.labels[n] == EmailLabel)
            AppendFolded(out, (version == VCardVersion::V4 ? "EMAIL:" : "EMAIL;TYPE=INTERNET:") +
                                  Escaped(f.Number(n)));
        else
            AppendFolded(out, "TEL" + TelType(f.labels[n], version) + ':' + Escaped(f.Number(n)));
    }
    if (!f.texts[AddressFields::Notes].isEmpty())
        AppendFolded(out, "NOTE:" + text(AddressFields::Notes));
    if (!address.Uid().isEmpty())
        AppendFolded(out, "UID:" + Escaped(QString::fromUtf8(address.Uid())));
    AppendFolded(out, "END:VCARD");
}

} // namespace

ImportResult ReadVCards(const QByteArray& bytes, const QString& path) {
    ImportResult result;
    std::unique_ptr<CardBuilder> card;
    bool sawCard = false;
    const auto damaged = [&path](const QString& reason) { return ImportDamage(reason, path); };
    // Windows programs save "Unicode" text as UTF-16 with a byte order mark; others mark UTF-8.
    QByteArray text = bytes;
    const bool wide = text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF");
    if (wide)
        text = DecodeTextFile(text).toUtf8();
    else if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    LineReader reader(text);
    Line line;
    while (reader.Next(line)) {
        Property p;
        if (!ParseLine(line, p))
            throw damaged(LoadString(StringId::UnreadableLine).arg(line.number));
        // Text saved as UTF-16 is no longer in the code page its CHARSET names; quoted-printable bytes are.
        if (wide && p.encoding != "QUOTED-PRINTABLE")
            p.charset.clear();
        const QByteArray value = p.value.trimmed().toUpper();
        if (p.name == "BEGIN" && value == "VCARD") {
            if (card)
                throw damaged(LoadString(StringId::CardNotClosed));
            if (std::ssize(result.addresses) >= AddressStore::kMaxAddresses)
                throw damaged(LoadString(StringId::TooManyToImport));
            card = std::make_unique<CardBuilder>(result);
            sawCard = true;
        } else if (p.name == "END" && value == "VCARD") {
            if (!card)
                throw damaged(LoadString(StringId::UnreadableLine).arg(line.number));
            result.addresses.push_back(card->Finish());
            card.reset();
        } else if (!card) {
            throw damaged(sawCard ? LoadString(StringId::UnreadableLine).arg(line.number)
                                  : LoadString(StringId::NotVCard));
        } else {
            card->Add(std::move(p));
        }
    }
    if (card)
        throw damaged(LoadString(StringId::CardNotClosed));
    if (!sawCard)
        throw damaged(LoadString(StringId::NotVCard));
    return result;
}

bool GiveUids(AddressStore& store) {
    bool given = false;
    for (const auto& item : store) {
        if (item->Uid().isEmpty()) {
            item->SetUid(NewUid());
            given = true;
        }
    }
    return given;
}

QByteArray WriteVCards(const AddressStore& store, VCardVersion version) {
    QByteArray out;
    for (int i = 0; i < store.size(); ++i)
        AppendCard(out, *store.AddressAt(i), version);
    return out;
}
