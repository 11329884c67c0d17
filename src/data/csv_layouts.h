#pragma once
// The address books other programs export as comma-separated text, known by the columns of their first
// line: Outlook (and the services that copy its columns), Google Contacts and Thunderbird.
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CAddress;

class ForeignCsvLayout {
public:
    // The layout of which `header` holds the most columns; null when it holds none of any.
    static std::unique_ptr<ForeignCsvLayout> Recognise(const QStringList& header);

    // The program's name, for the import's summary.
    QString Name() const;
    // How many columns of the header the layout knows.
    int KnownColumns() const { return known_; }
    // The address of one record: names, company, position, postal addresses, numbers and e-mail addresses
    // in their fields, other values in the notes as "Column: value".
    std::unique_ptr<CAddress> Address(const QStringList& record) const;

    enum class Program { Outlook, Google, Thunderbird };
    enum class Role {
        Rest,   // into the notes
        Ignore, // bookkeeping that means nothing to the user
        Groups, // the groups the program files the contact under
        Prefix,
        First,
        Middle,
        Last,
        Suffix,
        Display,
        Company,
        Department,
        Position,
        Notes,
        Phone,
        Email,
        NumberLabel, // a number, an e-mail address, the label of the number in its slot
        Street,
        Extended,
        PoBox,
        City,
        Region,
        Postcode,
        Country,
        Formatted // of the address in its slot
    };
    struct Column {
        Role role = Role::Rest;
        int slot = 0;
        QString header;
    };

private:
    ForeignCsvLayout(Program program, std::vector<Column> columns, int known);

    Program program_;
    std::vector<Column> columns_; // one per column of the header
    int known_;
};
