/*
 * Turns the records of an address book exported by Outlook, Google Contacts or Thunderbird into
 * addresses. Recognise tries the three programs' column tables on the header line and keeps the
 * best fit as a list of columns in header order. Address then walks a record beside that list by
 * index, so the fields must stand in the header's order. A column's role says where its value
 * goes, and values that belong together, such as a number and its label, meet in a slot.
 */
#include "data/csv_layouts.h"

#include "data/address.h"
#include "data/contact_card.h"
#include "data/item.h"
#include "data/postal_parts.h"
#include "resources/strings.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>

namespace {

using Role = ForeignCsvLayout::Role;
using Program = ForeignCsvLayout::Program;

struct Rule {
    const char* header;
    Role role;
    // Rules with the same number fill the same postal address. Phone and e-mail rules leave it 0,
    // since Address numbers their slots by the column's position.
    int slot = 0;
};

// Outlook's columns, as Outlook itself, Outlook.com and the services that copy it write them. Its
// addresses: business, home, other.
const Rule kOutlook[] = {
    {"Title", Role::Prefix},
    {"First Name", Role::First},
    {"Middle Name", Role::Middle},
    {"Last Name", Role::Last},
    {"Suffix", Role::Suffix},
    {"Company", Role::Company},
    {"Department", Role::Department},
    {"Job Title", Role::Position},
    {"Business Street", Role::Street, 0},
    {"Business Street 2", Role::Street, 0},
    {"Business Street 3", Role::Street, 0},
    {"Business City", Role::City, 0},
    {"Business State", Role::Region, 0},
    {"Business Postal Code", Role::Postcode, 0},
    {"Business Country/Region", Role::Country, 0},
    {"Business Address PO Box", Role::PoBox, 0},
    {"Home Street", Role::Street, 1},
    {"Home Street 2", Role::Street, 1},
    {"Home Street 3", Role::Street, 1},
    {"Home City", Role::City, 1},
    {"Home State", Role::Region, 1},
    {"Home Postal Code", Role::Postcode, 1},
    {"Home Country/Region", Role::Country, 1},
    {"Home Address PO Box", Role::PoBox, 1},
    {"Other Street", Role::Street, 2},
    {"Other Street 2", Role::Street, 2},
    {"Other Street 3", Role::Street, 2},
    {"Other City", Role::City, 2},
    {"Other State", Role::Region, 2},
    {"Other Postal Code", Role::Postcode, 2},
    {"Other Country/Region", Role::Country, 2},
    {"Other Address PO Box", Role::PoBox, 2},
    {"Assistant's Phone", Role::Phone},
    {"Business Fax", Role::Phone},
    {"Business Phone", Role::Phone},
    {"Business Phone 2", Role::Phone},
    {"Callback", Role::Phone},
    {"Car Phone", Role::Phone},
    {"Company Main Phone", Role::Phone},
    {"Home Fax", Role::Phone},
    {"Home Phone", Role::Phone},
    {"Home Phone 2", Role::Phone},
    {"ISDN", Role::Phone},
    {"Mobile Phone", Role::Phone},
    {"Other Fax", Role::Phone},
    {"Other Phone", Role::Phone},
    {"Pager", Role::Phone},
    {"Primary Phone", Role::Phone},
    {"Radio Phone", Role::Phone},
    {"TTY/TDD Phone", Role::Phone},
    {"Telex", Role::Phone},
    {"E-mail Address", Role::Email},
    {"E-mail 2 Address", Role::Email},
    {"E-mail 3 Address", Role::Email},
    {"Notes", Role::Notes},
    {"E-mail Type", Role::Ignore},
    {"E-mail Display Name", Role::Ignore},
    {"E-mail 2 Type", Role::Ignore},
    {"E-mail 2 Display Name", Role::Ignore},
    {"E-mail 3 Type", Role::Ignore},
    {"E-mail 3 Display Name", Role::Ignore},
    {"Gender", Role::Ignore},
    {"Priority", Role::Ignore},
    {"Private", Role::Ignore},
    {"Sensitivity", Role::Ignore},
    {"Initials", Role::Ignore},
    {"Account", Role::Rest},
    {"Anniversary", Role::Rest},
    {"Assistant's Name", Role::Rest},
    {"Billing Information", Role::Rest},
    {"Birthday", Role::Rest},
    {"Categories", Role::Rest},
    {"Children", Role::Rest},
    {"Directory Server", Role::Rest},
    {"Government ID Number", Role::Rest},
    {"Hobby", Role::Rest},
    {"Internet Free Busy", Role::Rest},
    {"Keywords", Role::Rest},
    {"Language", Role::Rest},
    {"Location", Role::Rest},
    {"Manager's Name", Role::Rest},
    {"Mileage", Role::Rest},
    {"Office Location", Role::Rest},
    {"Organizational ID Number", Role::Rest},
    {"Profession", Role::Rest},
    {"Referred By", Role::Rest},
    {"Spouse", Role::Rest},
    {"User 1", Role::Rest},
    {"User 2", Role::Rest},
    {"User 3", Role::Rest},
    {"User 4", Role::Rest},
    {"Web Page", Role::Rest},
    {"Nickname", Role::Rest},
    {"Personal Web Page", Role::Rest},
    {"Schools", Role::Rest},
};

// Thunderbird's columns. Its addresses: home, work.
const Rule kThunderbird[] = {
    {"First Name", Role::First},
    {"Last Name", Role::Last},
    {"Display Name", Role::Display},
    {"Primary Email", Role::Email},
    {"Secondary Email", Role::Email},
    {"Work Phone", Role::Phone},
    {"Home Phone", Role::Phone},
    {"Fax Number", Role::Phone},
    {"Pager Number", Role::Phone},
    {"Mobile Number", Role::Phone},
    {"Home Address", Role::Street, 0},
    {"Home Address 2", Role::Street, 0},
    {"Home City", Role::City, 0},
    {"Home State", Role::Region, 0},
    {"Home ZipCode", Role::Postcode, 0},
    {"Home Country", Role::Country, 0},
    {"Work Address", Role::Street, 1},
    {"Work Address 2", Role::Street, 1},
    {"Work City", Role::City, 1},
    {"Work State", Role::Region, 1},
    {"Work ZipCode", Role::Postcode, 1},
    {"Work Country", Role::Country, 1},
    {"Job Title", Role::Position},
    {"Department", Role::Department},
    {"Organization", Role::Company},
    {"Notes", Role::Notes},
    {"Nickname", Role::Rest},
    {"Screen Name", Role::Rest},
    {"Web Page 1", Role::Rest},
    {"Web Page 2", Role::Rest},
    {"Birth Year", Role::Rest},
    {"Birth Month", Role::Rest},
    {"Birth Day", Role::Rest},
    {"Custom 1", Role::Rest},
    {"Custom 2", Role::Rest},
    {"Custom 3", Role::Rest},
    {"Custom 4", Role::Rest},
};

// Google Contacts' columns of one value each, in its present and its earlier export; the numbered
// groups ("Phone 1 - Value") are read by GoogleGroupColumn.
const Rule kGoogle[] = {
    {"First Name", Role::First},
    {"Middle Name", Role::Middle},
    {"Last Name", Role::Last},
    {"Name Prefix", Role::Prefix},
    {"Name Suffix", Role::Suffix},
    {"Organization Name", Role::Company},
    {"Organization Title", Role::Position},
    {"Organization Department", Role::Department},
    {"Notes", Role::Notes},
    {"Name", Role::Display},
    {"Given Name", Role::First},
    {"Additional Name", Role::Middle},
    {"Family Name", Role::Last},
    {"File As", Role::Ignore},
    {"Photo", Role::Ignore},
    {"Initials", Role::Ignore},
    {"Yomi Name", Role::Ignore},
    {"Given Name Yomi", Role::Ignore},
    {"Additional Name Yomi", Role::Ignore},
    {"Family Name Yomi", Role::Ignore},
    {"Phonetic First Name", Role::Ignore},
    {"Phonetic Middle Name", Role::Ignore},
    {"Phonetic Last Name", Role::Ignore},
    {"Nickname", Role::Rest},
    {"Short Name", Role::Rest},
    {"Maiden Name", Role::Rest},
    {"Birthday", Role::Rest},
    {"Gender", Role::Rest},
    {"Location", Role::Rest},
    {"Billing Information", Role::Rest},
    {"Directory Server", Role::Rest},
    {"Mileage", Role::Rest},
    {"Occupation", Role::Rest},
    {"Hobby", Role::Rest},
    {"Sensitivity", Role::Rest},
    {"Priority", Role::Rest},
    {"Subject", Role::Rest},
    {"Language", Role::Rest},
    {"Group Membership", Role::Groups},
    {"Labels", Role::Groups},
};

// "Phone 2 - Value", "E-mail 1 - Label", "Address 1 - Postal Code", "Organization 1 - Name".
std::optional<ForeignCsvLayout::Column> GoogleGroupColumn(const QString& header) {
    // At most three digits keep the number at 999 or less, which the slot ranges below depend on.
    // "Phone 2 - Value" gives "Phone", 2 and "Value".
    static const QRegularExpression group(QStringLiteral("^(.+) (\\d{1,3}) - (.+)$"));
    const QRegularExpressionMatch m = group.match(header);
    if (!m.hasMatch())
        return std::nullopt;
    const QString kind = m.captured(1);
    const QString part = m.captured(3);
    const int n = m.captured(2).toInt();
    // Either word marks the column that labels its group's value. It is kept for phones and e-mail
    // addresses and ignored in the other groups.
    const bool label = part == QLatin1String("Label") || part == QLatin1String("Type");
    // Phones and e-mail addresses take numbered slots of their own, apart from the addresses'.
    if (kind == QLatin1String("Phone") || kind == QLatin1String("E-mail")) {
        const bool phone = kind == QLatin1String("Phone");
        // Phones take 1000 to 1999 and e-mail addresses 2000 to 2999: "Phone 2" is slot 1002,
        // "E-mail 2" slot 2002. Without the offsets both would be slot 2 and their values would
        // mix.
        const int slot = (phone ? 1000 : 2000) + n;
        if (label)
            return ForeignCsvLayout::Column{Role::NumberLabel, slot, header};
        if (part == QLatin1String("Value"))
            return ForeignCsvLayout::Column{phone ? Role::Phone : Role::Email, slot, header};
    }
    if (kind == QLatin1String("Address")) {
        static const std::map<QString, Role> parts = {
            {"Formatted", Role::Formatted}, {"Street", Role::Street},
            {"City", Role::City},           {"PO Box", Role::PoBox},
            {"Region", Role::Region},       {"Postal Code", Role::Postcode},
            {"Country", Role::Country},     {"Extended Address", Role::Extended}};
        const auto it = parts.find(part);
        // A part outside the map, such as "Label", is ignored. The number needs no offset, because
        // Address gathers postal addresses in a list apart from the numbers.
        return ForeignCsvLayout::Column{it == parts.end() ? Role::Ignore : it->second, n, header};
    }
    if (kind == QLatin1String("Organization")) {
        // A part that none of the tests knows goes to the notes under its full header, whereas the
        // groups below keep just the group's name.
        const Role role = part == QLatin1String("Name")         ? Role::Company
                          : part == QLatin1String("Title")      ? Role::Position
                          : part == QLatin1String("Department") ? Role::Department
                          : label                               ? Role::Ignore
                                                                : Role::Rest;
        return ForeignCsvLayout::Column{role, n, header};
    }
    // Websites, relations, events: their values follow the notes under the group's name.
    return ForeignCsvLayout::Column{label ? Role::Ignore : Role::Rest, n, kind};
}

// Returns the first rule whose name equals the header, whatever the case. N comes from the table
// itself, so rules can be added without a count to change. The column keeps the file's own
// spelling, which is what the notes show.
template <size_t N>
std::optional<ForeignCsvLayout::Column> FromRules(const Rule (&rules)[N], const QString& header) {
    for (const Rule& rule : rules) {
        if (header.compare(QLatin1String(rule.header), Qt::CaseInsensitive) == 0)
            return ForeignCsvLayout::Column{rule.role, rule.slot, header};
    }
    return std::nullopt;
}

std::optional<ForeignCsvLayout::Column> KnownColumn(Program program, const QString& header) {
    switch (program) {
    case Program::Outlook:
        return FromRules(kOutlook, header);
    case Program::Thunderbird:
        return FromRules(kThunderbird, header);
    case Program::Google:
        if (auto column = FromRules(kGoogle, header))
            return column;
        return GoogleGroupColumn(header);
    }
    return std::nullopt;
}

// The values and label of one phone or e-mail address, gathered here because Google puts them in
// separate columns.
struct NumberSlot {
    int slot;
    // Set by the value's column, not the label's. A slot that has just a label stays false, but it
    // has no values and so yields no number.
    bool email = false;
    QString labelText;
    QStringList values;
};

// One postal address in the making: its separate parts, the text the program has laid out itself,
// or both.
struct PostalSlot {
    int slot;
    PostalParts parts;
    QString formatted;
};

// Finds the slot with this number or adds it at the end, so slots keep the order in which a record
// first fills them. The reference points into the vector and may dangle once another slot is
// added: use it at once and do not keep it.
template <typename T> T& SlotOf(std::vector<T>& taken, int slot) {
    for (T& s : taken) {
        if (s.slot == slot)
            return s;
    }
    taken.emplace_back();
    // Without the number set here, the next call for the same slot would miss this entry and add a
    // second one.
    taken.back().slot = slot;
    return taken.back();
}

// Puts a line break between lines but none before the first. Address passes non-empty lines; an
// empty one after the first would leave a blank line.
void AppendLine(QString& text, const QString& line) {
    text = text.isEmpty() ? line : text + u'\n' + line;
}

} // namespace

ForeignCsvLayout::ForeignCsvLayout(Program program, std::vector<Column> columns, int known)
    : program_(program), columns_(std::move(columns)), known_(known) {}

// Counts the names each program knows, including those it ignores or sends to the notes. The
// highest count wins, and a tie stays with the program tried first: "First Name, Last Name, Notes"
// gives 3 for all three, so Outlook is chosen; with "Primary Email" instead of "Notes" the counts
// are 2, 2 and 3, and Thunderbird is.
std::unique_ptr<ForeignCsvLayout> ForeignCsvLayout::Recognise(const QStringList& header) {
    std::unique_ptr<ForeignCsvLayout> best;
    for (const Program program : {Program::Outlook, Program::Google, Program::Thunderbird}) {
        std::vector<Column> columns;
        int known = 0;
        for (const QString& name : header) {
            const std::optional<Column> column = KnownColumn(program, name.trimmed());
            known += column ? 1 : 0;
            // An unknown name still gets an entry, or the later columns would slip out of line
            // with the record's fields. Its values go to the notes; those of a column with an
            // empty name are dropped.
            columns.push_back(column.value_or(Column{Role::Rest, 0, name.trimmed()}));
        }
        // The constructor is private, so std::make_unique could not call it.
        if (known > 0 && (!best || known > best->known_))
            best.reset(new ForeignCsvLayout(program, std::move(columns), known));
    }
    return best;
}

QString ForeignCsvLayout::Name() const {
    switch (program_) {
    case Program::Outlook:
        return LoadString(StringId::OutlookLayout);
    case Program::Google:
        return LoadString(StringId::GoogleLayout);
    case Program::Thunderbird:
        return LoadString(StringId::ThunderbirdLayout);
    }
    return {};
}

// Works in two steps: the loop sorts the values into the card and the slots, then whatever needs
// several columns is put together. So the result does not depend on whether a label stands before
// or after its number. The caller owns the address.
std::unique_ptr<CAddress> ForeignCsvLayout::Address(const QStringList& record) const {
    ContactCard card;
    // Held apart until the loop is over: a middle name joined at once would be overwritten by a
    // first name that comes in a later column.
    QString middle, suffix, company, department;
    std::vector<NumberSlot> numbers;
    std::vector<PostalSlot> postal;
    // Fields beyond the header's columns are passed over; a shorter record leaves the last columns
    // without values.
    for (qsizetype i = 0; i < record.size() && i < qsizetype(columns_.size()); ++i) {
        // Trimmed first, so that a value of blanks counts as empty. As empty values are skipped, a
        // blank cell cannot wipe what another column of the same role gave.
        const QString value = WithCarriageReturns(record[i]).trimmed();
        const Column& column = columns_[size_t(i)];
        // Outlook writes "0/0/00" for a date it does not have.
        if (value.isEmpty() || (program_ == Program::Outlook && value == QLatin1String("0/0/00")))
            continue;
        // Outlook's and Thunderbird's numbers each have a column of their own.
        const int numberSlot = program_ == Program::Google ? column.slot : 3000 + int(i);
        switch (column.role) {
        case Role::Rest:
            if (!column.header.isEmpty())
                card.extras.append(QStringLiteral("%1: %2").arg(column.header, value));
            break;
        case Role::Ignore:
            break;
        case Role::Groups: {
            // Google's own groups ("* myContacts", "* starred") say nothing of the contact.
            QStringList named;
            // "* myContacts ::: Friends ::: Work" under "Labels" becomes "Labels: Friends, Work".
            for (const QString& group : value.split(QStringLiteral(" ::: "))) {
                if (!group.startsWith(QLatin1String("* ")))
                    named.append(group.trimmed());
            }
            if (!named.isEmpty())
                card.extras.append(
                    QStringLiteral("%1: %2").arg(column.header, named.join(QStringLiteral(", "))));
            break;
        }
        case Role::Prefix:
            card.salutation = value;
            break;
        case Role::First:
            card.first = value;
            break;
        case Role::Middle:
            middle = value;
            break;
        case Role::Last:
            card.last = value;
            break;
        case Role::Suffix:
            suffix = value;
            break;
        case Role::Display:
            card.formatted = value;
            break;
        case Role::Company:
            company = value;
            break;
        case Role::Department:
            department = value;
            break;
        case Role::Position:
            card.position = value;
            break;
        case Role::Notes:
            card.notes.append(value);
            break;
        case Role::Phone:
        case Role::Email: {
            NumberSlot& slot = SlotOf(numbers, numberSlot);
            slot.email = column.role == Role::Email;
            // For Outlook and Thunderbird the column's name is the label, as in "Business Fax".
            // Google's "Phone 1 - Value" says nothing of the kind of number, so there the label
            // column must supply it.
            if (slot.labelText.isEmpty() && program_ != Program::Google)
                slot.labelText = column.header;
            // Google keeps several numbers of one label in one cell.
            slot.values.append(value.split(QStringLiteral(" ::: "), Qt::SkipEmptyParts));
            break;
        }
        case Role::NumberLabel: {
            QString label = value;
            if (label.startsWith(QLatin1String("* "))) // Google's mark of the primary number
                label = label.mid(2);
            SlotOf(numbers, numberSlot).labelText = label;
            break;
        }
        case Role::Street:
            // Appended, not assigned: "Business Street" and "Business Street 2" share slot 0 and
            // become two lines of one street.
            AppendLine(SlotOf(postal, column.slot).parts.street, value);
            break;
        case Role::Extended:
            SlotOf(postal, column.slot).parts.extended = value;
            break;
        case Role::PoBox:
            SlotOf(postal, column.slot).parts.poBox = value;
            break;
        case Role::City:
            SlotOf(postal, column.slot).parts.locality = value;
            break;
        case Role::Region:
            SlotOf(postal, column.slot).parts.region = value;
            break;
        case Role::Postcode:
            SlotOf(postal, column.slot).parts.postcode = value;
            break;
        case Role::Country:
            SlotOf(postal, column.slot).parts.country = value;
            break;
        case Role::Formatted:
            SlotOf(postal, column.slot).formatted = value;
            break;
        }
    }
    card.first = JoinNonEmpty({card.first, middle}, QStringLiteral(" "));
    card.last = JoinNonEmpty({card.last, suffix}, QStringLiteral(" "));
    // Both entries are given even when one is empty, so a department without a company stays in
    // second place.
    card.organisation = {company, department};
    for (const PostalSlot& slot : postal) {
        // Text the program laid out itself goes before the parts; using both would give the
        // address twice.
        const QString lines = slot.formatted.isEmpty() ? ComposePostal(slot.parts) : slot.formatted;
        if (!lines.isEmpty())
            card.postal.append(lines);
    }
    for (const NumberSlot& slot : numbers) {
        // The values of a slot share its label: "111 ::: 222" labelled "Mobile" becomes two
        // numbers. For an e-mail address the label text does not choose the label, but still goes
        // into the card.
        const int label = slot.email ? EmailLabel : NumberLabel({slot.labelText});
        for (const QString& value : slot.values)
            card.numbers.push_back({label, value.trimmed(), slot.labelText});
    }
    // The columns' order is the program's, not the user's: the numbers people call and write to most take
    // the four places before faxes and the car phone.
    const auto rank = [](const ContactCard::Number& n) {
        // The lower rank comes first, and whatever is neither TelLabel nor FaxLabel has 0. A fax,
        // a TelLabel number and an e-mail address come out as e-mail address, number, fax.
        return n.label == FaxLabel ? 2 : n.label == TelLabel ? 1 : 0;
    };
    // The sort must be stable: numbers of equal rank keep the order of their columns, which
    // std::sort does not promise.
    std::stable_sort(card.numbers.begin(), card.numbers.end(),
                     [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return card.ToAddress();
}
