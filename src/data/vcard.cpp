#include "data/vcard.h"

#include "data/address.h"
#include "data/address_store.h"
#include "platform/codepage1252.h"
#include "resources/strings.h"

#include <QSet>
#include <QStringDecoder>

namespace {

constexpr int kFoldWidth = 75;

enum Label : int { NoLabel = 0, Tel = 1, Fax = 2, Home = 3, Work = 4, Mobile = 5, Email = 6 };

// Properties that keep a program's bookkeeping rather than anything the user wrote.
const QSet<QByteArray> kBookkeeping = {"VERSION", "PRODID", "UID", "REV", "KIND", "CLIENTPIDMAP", "SOURCE"};

struct Property {
    QByteArray name; // upper case, without its group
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

int TelLabel(const QSet<QByteArray>& types) {
    if (types.contains("fax"))
        return Fax;
    if (types.contains("cell") || types.contains("mobile"))
        return Mobile;
    if (types.contains("home"))
        return Home;
    if (types.contains("work"))
        return Work;
    return Tel;
}

class CardBuilder {
public:
    explicit CardBuilder(ImportResult& result) : result_(result) {}

    void Add(const Property& p) {
        if (p.name == "N") {
            const QStringList n = Components(p);
            fields_.texts[AddressFields::LastName] =
                JoinNonEmpty({n.value(0), n.value(4)}, QStringLiteral(" "));
            fields_.texts[AddressFields::FirstName] =
                JoinNonEmpty({n.value(1), n.value(2)}, QStringLiteral(" "));
            fields_.texts[AddressFields::Salutation] = n.value(3);
        } else if (p.name == "FN") {
            formatted_ = TextOf(p).trimmed();
        } else if (p.name == "ORG") {
            fields_.texts[AddressFields::Company] = JoinNonEmpty(Components(p), QStringLiteral(", "));
        } else if (p.name == "TITLE") {
            fields_.texts[AddressFields::Position] = TextOf(p).trimmed();
        } else if (p.name == "ADR") {
            const QStringList a = Components(p);
            const QString postal = JoinNonEmpty(
                {a.value(0), a.value(1), a.value(2),
                 JoinNonEmpty({a.value(3), a.value(4), a.value(5)}, QStringLiteral(" ")), a.value(6)},
                QStringLiteral("\r\n"));
            AddPostal(postal);
        } else if (p.name == "LABEL") {
            label_ = TextOf(p).trimmed();
        } else if (p.name == "TEL") {
            QString number = TextOf(p).trimmed();
            if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                number = number.mid(4);
            AddNumber(TelLabel(p.types), number);
        } else if (p.name == "EMAIL") {
            AddNumber(Email, TextOf(p).trimmed());
        } else if (p.name == "NOTE") {
            AddNote(TextOf(p).trimmed());
        } else if (p.name == "KIND") {
            organisation_ = p.value.trimmed().toLower() == "org";
        } else if (p.name == "PHOTO") {
            ++result_.photos;
        } else if (!kBookkeeping.contains(p.name)) {
            result_.CountProperty(QString::fromLatin1(p.name));
        }
    }

    std::unique_ptr<CAddress> Finish() {
        if (fields_.texts[AddressFields::PostalAddress].isEmpty() && !label_.isEmpty())
            fields_.texts[AddressFields::PostalAddress] = label_;
        QString& first = fields_.texts[AddressFields::FirstName];
        const QString& last = fields_.texts[AddressFields::LastName];
        const QString& company = fields_.texts[AddressFields::Company];
        if (first.isEmpty() && last.isEmpty() && company.isEmpty())
            first = formatted_.isEmpty() ? LoadString(StringId::ImportedItem) : formatted_;
        // A card whose display name is its company shows the company.
        const bool byCompany = !company.isEmpty() && (organisation_ || (first.isEmpty() && last.isEmpty()) ||
                                                      formatted_ == company);
        fields_.showAs = byCompany ? CAddress::ByCompany : CAddress::ByName;
        // What an address has no field for follows the card's own notes.
        fields_.texts[AddressFields::Notes] = JoinNonEmpty(notes_ + extras_, QStringLiteral("\r\n"));
        return std::make_unique<CAddress>(fields_);
    }

private:
    void AddPostal(const QString& postal) {
        if (postal.isEmpty())
            return;
        if (fields_.texts[AddressFields::PostalAddress].isEmpty())
            fields_.texts[AddressFields::PostalAddress] = postal;
        else
            extras_.append(postal);
    }

    void AddNumber(int label, const QString& number) {
        if (number.isEmpty())
            return;
        if (numbers_ < AddressFields::kNumberCount) {
            fields_.texts[AddressFields::Number1 + numbers_] = number;
            fields_.labels[numbers_] = label;
            ++numbers_;
            return;
        }
        extras_.append(QStringLiteral("%1: %2").arg(CAddress::LabelName(label), number));
    }

    void AddNote(const QString& note) {
        if (!note.isEmpty())
            notes_.append(note);
    }

    ImportResult& result_;
    AddressFields fields_;
    QString formatted_;
    QString label_;
    QStringList notes_;
    QStringList extras_; // numbers beyond the four, postal addresses after the first
    int numbers_ = 0;
    bool organisation_ = false;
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
    const QList<QByteArray> parts = SplitValue(text.left(colon), ';');
    p.name = parts.front().trimmed().toUpper();
    if (const qsizetype dot = p.name.lastIndexOf('.'); dot >= 0)
        p.name = p.name.mid(dot + 1);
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
    case Tel:
        return v4 ? ";TYPE=voice" : ";TYPE=VOICE";
    case Fax:
        return v4 ? ";TYPE=fax" : ";TYPE=FAX";
    case Home:
        return v4 ? ";TYPE=home" : ";TYPE=HOME";
    case Work:
        return v4 ? ";TYPE=work" : ";TYPE=WORK";
    case Mobile:
        return v4 ? ";TYPE=cell" : ";TYPE=CELL";
    default:
        return {};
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
    if (!f.texts[AddressFields::Company].isEmpty())
        AppendFolded(out, "ORG:" + text(AddressFields::Company));
    if (!f.texts[AddressFields::Position].isEmpty())
        AppendFolded(out, "TITLE:" + text(AddressFields::Position));
    // The planner keeps a postal address as free lines: they go in the street part, where every program
    // shows them as written.
    if (!f.texts[AddressFields::PostalAddress].isEmpty())
        AppendFolded(out, "ADR:;;" + text(AddressFields::PostalAddress) + ";;;;");
    for (int n = 0; n < AddressFields::kNumberCount; ++n) {
        if (f.Number(n).isEmpty())
            continue;
        if (f.labels[n] == Email)
            AppendFolded(out, (version == VCardVersion::V4 ? "EMAIL:" : "EMAIL;TYPE=INTERNET:") +
                                  Escaped(f.Number(n)));
        else
            AppendFolded(out, "TEL" + TelType(f.labels[n], version) + ':' + Escaped(f.Number(n)));
    }
    if (!f.texts[AddressFields::Notes].isEmpty())
        AppendFolded(out, "NOTE:" + text(AddressFields::Notes));
    AppendFolded(out, "END:VCARD");
}

} // namespace

ImportResult ReadVCards(const QByteArray& bytes, const QString& path) {
    ImportResult result;
    std::unique_ptr<CardBuilder> card;
    bool sawCard = false;
    const auto damaged = [&path](const QString& reason) { return ImportDamage(reason, path); };
    LineReader reader(bytes);
    Line line;
    while (reader.Next(line)) {
        Property p;
        if (!ParseLine(line, p))
            throw damaged(LoadString(StringId::UnreadableLine).arg(line.number));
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
            card->Add(p);
        }
    }
    if (card)
        throw damaged(LoadString(StringId::CardNotClosed));
    if (!sawCard)
        throw damaged(LoadString(StringId::NotVCard));
    return result;
}

QByteArray WriteVCards(const AddressStore& store, VCardVersion version) {
    QByteArray out;
    for (int i = 0; i < store.size(); ++i)
        AppendCard(out, *store.AddressAt(i), version);
    return out;
}
