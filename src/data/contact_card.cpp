/*
 * Turns a gathered contact into one address and holds the rules for number labels and company
 * texts. ToAddress settles the names and company first, because the choice of showing the person
 * or the company depends on them, then fills the number and postal fields and sends what is left
 * over to the notes.
 */
#include "data/contact_card.h"

#include "data/address.h"
#include "resources/strings.h"

namespace {

const QString kDepartmentSeparator = QStringLiteral("; ");

} // namespace

// Looks for parts of words, so "cellular" counts as mobile, and the order of the tests settles
// mixtures: "WORK" with "CELL" gives MobileLabel. The joining space keeps a match from spanning
// two words.
int NumberLabel(const QStringList& words) {
    const QString all = words.join(u' ').toLower();
    const auto has = [&all](const char* word) { return all.contains(QLatin1String(word)); };
    if (has("fax"))
        return FaxLabel;
    if (has("cell") || has("mobile") || has("iphone"))
        return MobileLabel;
    if (has("home"))
        return HomeLabel;
    if (has("work") || has("business"))
        return WorkLabel;
    return TelLabel;
}

QString CompanyText(const QStringList& organisation) {
    QStringList parts;
    for (const QString& part : organisation)
        parts.append(part.trimmed());
    return JoinNonEmpty(parts, kDepartmentSeparator);
}

// An empty company gives a list of one empty text, not an empty list.
QStringList OrganisationOf(const QString& company) {
    return company.split(kDepartmentSeparator);
}

std::unique_ptr<CAddress> ContactCard::ToAddress() const {
    AddressFields fields;
    fields.texts[AddressFields::Salutation] = salutation.trimmed();
    // References into `fields`, so later changes to the names reach the address directly.
    QString& firstName = fields.texts[AddressFields::FirstName];
    QString& lastName = fields.texts[AddressFields::LastName];
    firstName = first.trimmed();
    lastName = last.trimmed();
    QString& company = fields.texts[AddressFields::Company];
    company = CompanyText(organisation);
    fields.texts[AddressFields::Position] = position.trimmed();
    const QString shown = formatted.trimmed();
    if (firstName.isEmpty() && lastName.isEmpty() && !shown.isEmpty() && shown != company) {
        if (describesCompany && company.isEmpty()) {
            company = shown;
        } else if (!describesCompany) {
            // "John Richter": the family name is the last word.
            const qsizetype space = shown.lastIndexOf(u' ');
            // A single word becomes the first name and leaves the last name empty.
            firstName = space < 0 ? shown : shown.left(space).trimmed();
            lastName = space < 0 ? QString() : shown.mid(space + 1);
        }
    }
    if (firstName.isEmpty() && lastName.isEmpty() && company.isEmpty())
        firstName = LoadString(StringId::ImportedItem);
    const bool person = !firstName.isEmpty() || !lastName.isEmpty();
    // With a person and the company "Acme Ltd", the card shows the company if its shown name is
    // also "Acme Ltd", and otherwise the person, unless it describes a company.
    const bool byCompany = !company.isEmpty() && (describesCompany || !person || shown == company);
    fields.showAs = byCompany ? CAddress::ByCompany : CAddress::ByName;

    QStringList rest = extras;
    int held = 0;
    for (const Number& number : numbers) {
        if (number.text.trimmed().isEmpty())
            continue;
        // `held` counts filled fields, not numbers seen, so blank numbers leave no gap.
        if (held < AddressFields::kNumberCount) {
            fields.texts[AddressFields::Number1 + held] = number.text.trimmed();
            fields.labels[held] = number.label;
            ++held;
        } else {
            const QString name =
                number.labelText.isEmpty() ? CAddress::LabelName(number.label) : number.labelText;
            rest.append(QStringLiteral("%1: %2").arg(name, number.text.trimmed()));
        }
    }
    if (!postal.isEmpty())
        fields.texts[AddressFields::PostalAddress] = postal.front();
    rest.append(postal.mid(1));
    QStringList allNotes;
    for (const QString& note : notes)
        allNotes.append(note.trimmed());
    // The order is notes, extras, surplus numbers, then further postal addresses.
    fields.texts[AddressFields::Notes] = JoinNonEmpty(allNotes + rest, QStringLiteral("\r\n"));
    return std::make_unique<CAddress>(fields);
}
