#pragma once
// A contact as another program's file gives it (a vCard, a row of a mail program's address book),
// gathered part by part and then made into one address: what the address has no field for follows the
// notes.
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CAddress;

// The labels of an address's numbers (AddressFields::labels), by name.
enum NumberLabelIndex : int {
    NoLabel = 0,
    TelLabel = 1,
    FaxLabel = 2,
    HomeLabel = 3,
    WorkLabel = 4,
    MobileLabel = 5,
    EmailLabel = 6
};

struct ContactCard {
    struct Number {
        int label = 1;     // a label index of AddressFields
        QString text;      // the number or e-mail address
        QString labelText; // the program's own name for it, when it has one
    };

    QString salutation;
    QString first;            // given and middle names
    QString last;             // family name and suffixes
    QString formatted;        // the name as the program shows it
    QStringList organisation; // the company, then its departments
    QString position;
    bool describesCompany = false;
    QStringList postal; // postal addresses, each as lines separated by "\r\n"
    std::vector<Number> numbers;
    QStringList notes;
    QStringList extras; // "Name: value" lines of what has no field

    // The first postal address and four numbers go into their fields, the others after the notes; with
    // no given or family name the shown name serves; a card naming only its company shows the company.
    std::unique_ptr<CAddress> ToAddress() const;
};

// The label of a number that other programs describe by words such as "work", "fax", "cell" or
// "Home Fax" (without regard to case): fax before mobile before home before work, else Tel.
int NumberLabel(const QStringList& words);

// The company text of an organisation and its departments, and back: "Acme Ltd; Sales" (a comma is
// common inside company names, a semicolon is not).
QString CompanyText(const QStringList& organisation);
QStringList OrganisationOf(const QString& company);
