/*
 * Merges an address into an existing card by deciding, part by part, whose lines survive.
 * WriteVCardOver reads the original into an address, compares the fields of both, and has the
 * given address written as a fresh card. ReadLines tags the lines of both cards with an index into
 * kParts. Unchanged parts and untagged lines then come from the original, changed parts from the
 * fresh card.
 */
#include "data/address.h"
#include "data/import_result.h"
#include "data/vcard.h"
#include "data/vcard_lines.h"

#include <QHash>

#include <array>
#include <vector>

namespace {

// The parts of a card an address holds: the properties that carry each, and whether two addresses hold
// it alike. Grouped helpers (an iOS label or country code, "item1.X-ABLABEL") go with the part of the
// property they are grouped with.
struct Part {
    QSet<QByteArray> names;
    // Compares what the addresses hold, not the card's text, so a part merely written differently
    // counts as unchanged.
    bool (*same)(const AddressFields& a, const AddressFields& b);
};

bool SameTexts(const AddressFields& a, const AddressFields& b, std::initializer_list<int> indexes) {
    return std::all_of(indexes.begin(), indexes.end(), [&](int i) { return a.texts[i] == b.texts[i]; });
}

// The position here is the index used by CardLine::part and `changed`. PartOf takes the first
// match, so a name belongs in one entry only, in upper case as ParseVCardLine delivers it.
const std::array<Part, 6> kParts{{
    // The shown name is the company's for an address shown by its company; KIND and X-ABShowAs say so too.
    {{"FN", "N", "KIND", "X-ABSHOWAS"},
     [](const AddressFields& a, const AddressFields& b) {
         return SameTexts(a, b,
                          {AddressFields::Salutation, AddressFields::FirstName, AddressFields::LastName}) &&
                a.showAs == b.showAs &&
                (a.showAs != CAddress::ByCompany || SameTexts(a, b, {AddressFields::Company}));
     }},
    {{"ORG"},
     [](const AddressFields& a, const AddressFields& b) {
         return SameTexts(a, b, {AddressFields::Company});
     }},
    {{"TITLE"},
     [](const AddressFields& a, const AddressFields& b) {
         return SameTexts(a, b, {AddressFields::Position});
     }},
    {{"ADR", "LABEL", "X-ABADR"},
     [](const AddressFields& a, const AddressFields& b) {
         return SameTexts(a, b, {AddressFields::PostalAddress});
     }},
    {{"TEL", "EMAIL", "X-ABLABEL"},
     [](const AddressFields& a, const AddressFields& b) {
         // All numbers and labels form one part: changing a single number replaces every TEL and
         // EMAIL line.
         return a.labels == b.labels && SameTexts(a, b,
                                                  {AddressFields::Number1, AddressFields::Number1 + 1,
                                                   AddressFields::Number1 + 2, AddressFields::Number1 + 3});
     }},
    {{"NOTE"},
     [](const AddressFields& a, const AddressFields& b) { return SameTexts(a, b, {AddressFields::Notes}); }},
}};

constexpr int kNoPart = -1;

int PartOf(const QByteArray& name) {
    for (int i = 0; i < int(kParts.size()); ++i) {
        if (kParts[size_t(i)].names.contains(name))
            return i;
    }
    return kNoPart;
}

struct CardLine {
    QByteArray text; // unfolded
    int part = kNoPart;
};

// The lines of the one card in `bytes` with the part each carries, without BEGIN and END; false when
// a line cannot be read.
bool ReadLines(const QByteArray& bytes, std::vector<CardLine>& out, QByteArray& version) {
    VCardLineReader reader(bytes);
    VCardLine line;
    std::vector<VCardProperty> properties;
    while (reader.Next(line)) {
        VCardProperty p;
        if (!ParseVCardLine(line, p))
            return false;
        if (p.name == "VERSION")
            version = p.value.trimmed();
        if (p.name != "BEGIN" && p.name != "END") {
            // Grows in step with `properties`, so one index finds the same line in both below.
            out.push_back({line.text, PartOf(p.name)});
            properties.push_back(std::move(p));
        }
    }
    // Needs a pass of its own, since a helper may stand before the property it is grouped with.
    QHash<QByteArray, int> groupParts;
    for (size_t i = 0; i < properties.size(); ++i) {
        if (!properties[i].group.isEmpty() && !properties[i].name.startsWith("X-AB") &&
            out[i].part != kNoPart)
            groupParts.insert(properties[i].group, out[i].part);
    }
    for (size_t i = 0; i < properties.size(); ++i) {
        // Overrides the part found by name: "item1.X-ABLABEL" starts with the numbers (4) but
        // moves to the postal address (3) when "item1.ADR" is in the card.
        if (properties[i].name.startsWith("X-AB") && groupParts.contains(properties[i].group))
            out[i].part = groupParts.value(properties[i].group);
    }
    return true;
}

} // namespace

QByteArray WriteVCardOver(const QByteArray& original, const CAddress& address) {
    const std::optional<ImportResult> read = ReadUndamaged([&] { return ReadVCards(original); });
    std::vector<CardLine> theirs;
    QByteArray version;
    // The order matters: `read` is tested before it is used, and ReadLines fills `version` before
    // it is compared.
    if (!read || read->addresses.size() != 1 || read->spilled > 0 || !ReadLines(original, theirs, version) ||
        (version != "3.0" && version != "4.0"))
        return {};
    const AddressFields before = static_cast<const CAddress&>(*read->addresses.front()).Fields();
    const AddressFields after = address.Fields();
    std::array<bool, kParts.size()> changed{};
    for (size_t i = 0; i < kParts.size(); ++i)
        changed[i] = !kParts[i].same(before, after);

    std::vector<CardLine> ours;
    QByteArray ourVersion;
    // Written in the original's version, because the original's VERSION line is the one kept.
    ReadLines(WriteVCard(address, version == "4.0" ? VCardVersion::V4 : VCardVersion::V3), ours, ourVersion);
    QByteArray out;
    AppendFoldedLine(out, "BEGIN:VCARD");
    // Lines keep their order and content but are folded anew, so the breaks may fall elsewhere.
    for (const CardLine& line : theirs) {
        if (line.part == kNoPart || !changed[size_t(line.part)])
            AppendFoldedLine(out, line.text);
    }
    // Changed parts follow at the end. With only the notes changed, the original's NOTE lines are
    // left out above and the new ones added here; a changed part without fresh lines disappears.
    // Untagged fresh lines, such as VERSION, are skipped, or they would stand twice.
    for (const CardLine& line : ours) {
        if (line.part != kNoPart && changed[size_t(line.part)])
            AppendFoldedLine(out, line.text);
    }
    AppendFoldedLine(out, "END:VCARD");
    return out;
}
