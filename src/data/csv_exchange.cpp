#include "data/csv_exchange.h"

#include "data/address.h"
#include "data/address_store.h"
#include "data/archive_error.h"
#include "data/csv_layouts.h"
#include "data/csv_reader.h"
#include "data/file_reading.h"
#include "data/import_result.h"
#include "platform/codepage1252.h"
#include "resources/strings.h"

#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace {

constexpr int kAddressLines = 7;
// Import files larger than this are refused rather than read into memory.
constexpr std::size_t kMaxImportSize = std::size_t(256) << 20;

// Positions in the export line and in the value arrays; MakeColumns must list its names in this
// same order. Address1 is 3 and Label1 is 10, so the pair for number n (from 0) sits at 10 + 2n
// and 11 + 2n: Label2 is 12 and Number2 is 13.
enum Column : int {
    Type,
    FirstName,
    LastName,
    Address1,
    Label1 = Address1 + kAddressLines, // Label, Number, Label2, Number2, ...
    Notes = Label1 + 2 * AddressFields::kNumberCount,
    Notes2,
    Company,
    Marked,
    Salutation,
    Position,
    ColumnCount
};

// The label names an import file may use, by label index.
const std::array<QLatin1StringView, AddressFields::kLabelCount> kImportLabels = {
    QLatin1StringView("None"),  QLatin1StringView("Tel"),  QLatin1StringView("Fax"),
    QLatin1StringView("Home"),  QLatin1StringView("Work"), QLatin1StringView("Mobile"),
    QLatin1StringView("E-mail")};

// The first of each numbered group has no suffix: Address is followed by Address2, and Label and
// Number by Label2 and Number2. Import matches these names exactly, so changing one stops older
// exports from filling that column.
QStringList MakeColumns() {
    QStringList names{"Type", "FirstName", "LastName", "Address"};
    for (int i = 2; i <= kAddressLines; ++i)
        names.append(QStringLiteral("Address%1").arg(i));
    for (int i = 1; i <= AddressFields::kNumberCount; ++i) {
        const QString suffix = i == 1 ? QString() : QString::number(i);
        names.append(QStringLiteral("Label") + suffix);
        names.append(QStringLiteral("Number") + suffix);
    }
    names.append({"Notes", "Notes2", "Company", "Marked", "Salutation", "Position"});
    Q_ASSERT(names.size() == ColumnCount);
    return names;
}

// A spreadsheet evaluates a cell that begins with one of these as a formula.
bool StartsFormula(QStringView value) {
    while (value.startsWith(u'\''))
        value = value.mid(1);
    return !value.isEmpty() && QStringView(u"=+-@\t\r").contains(value.front());
}

// A value that a spreadsheet would evaluate is written after an apostrophe, which spreadsheets show as
// text and reading takes off again; so is a value that already begins with apostrophes before one, so that
// the apostrophes it has come back.
QString Neutralised(const QString& value) {
    return StartsFormula(value) ? u'\'' + value : value;
}

QString Restored(const QString& value) {
    return value.startsWith(u'\'') && StartsFormula(value) ? value.mid(1) : value;
}

void AppendQuoted(QString& out, const QString& value) {
    out.append(u'"');
    // A quote inside a value is doubled, so that reading it back keeps the value whole.
    if (value.contains(u'"'))
        out.append(QString(value).replace(u'"', QStringLiteral("\"\"")));
    else
        out.append(value);
    out.append(u'"');
}

void AppendLine(QString& out, const std::array<QString, ColumnCount>& values) {
    for (int i = 0; i < ColumnCount; ++i) {
        if (i > 0)
            out.append(u',');
        AppendQuoted(out, Neutralised(values[i]));
    }
    out.append(QStringLiteral("\r\n"));
}

std::array<QString, ColumnCount> ExportValues(const CAddress& address) {
    const AddressFields fields = address.Fields();
    std::array<QString, ColumnCount> values;
    values[Type] = address.ShowsCompany() ? QStringLiteral("Company") : QStringLiteral("Name");
    values[FirstName] = fields.texts[AddressFields::FirstName];
    values[LastName] = fields.texts[AddressFields::LastName];
    const QString& postal = fields.texts[AddressFields::PostalAddress];
    if (!postal.isEmpty()) {
        const QStringList lines = postal.split(QStringLiteral("\r\n"));
        for (int i = 0; i < kAddressLines && i < lines.size(); ++i)
            values[Address1 + i] = lines[i];
    }
    for (int n = 0; n < AddressFields::kNumberCount; ++n) {
        values[Label1 + 2 * n] = CAddress::LabelSourceName(fields.labels[n]);
        values[Label1 + 2 * n + 1] = fields.Number(n);
    }
    values[Notes] = fields.texts[AddressFields::Notes];
    values[Company] = fields.texts[AddressFields::Company];
    values[Marked] = address.IsMarked() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    values[Salutation] = fields.texts[AddressFields::Salutation];
    values[Position] = fields.texts[AddressFields::Position];
    return values;
}

// Case is ignored, so "fax" gives 2. An empty or unknown name gives 0, the index of "None", and
// the number itself is still imported.
int LabelIndex(const QString& name) {
    for (int i = 0; i < AddressFields::kLabelCount; ++i) {
        if (name.compare(kImportLabels[i], Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

// Builds the address of one record; `columnOf[i]` is the column of field i of the line, or -1.
std::unique_ptr<CItem> ImportRecord(const QStringList& line, const std::vector<int>& columnOf) {
    std::array<QString, ColumnCount> values;
    std::array<bool, ColumnCount> present{};
    for (qsizetype i = 0; i < line.size() && i < qsizetype(columnOf.size()); ++i) {
        const int column = columnOf[i];
        if (column < 0)
            continue;
        // A line feed that no carriage return precedes gets one.
        const QString value = Restored(line[i]);
        values[column] = value.contains(u'\n') ? WithCarriageReturns(value) : value;
        present[column] = true;
    }
    AddressFields fields;
    fields.texts[AddressFields::FirstName] = values[FirstName];
    fields.texts[AddressFields::LastName] = values[LastName];
    // Other programs' files have no Type column: a record naming a person shows the person.
    const bool named = !values[FirstName].isEmpty() || !values[LastName].isEmpty();
    const bool byName = present[Type] ? values[Type] == QLatin1String("Name") : named;
    fields.showAs = byName ? CAddress::ByName : CAddress::ByCompany;
    QStringList postal;
    for (int i = 0; i < kAddressLines; ++i) {
        if (!values[Address1 + i].isEmpty())
            postal.append(values[Address1 + i]);
    }
    fields.texts[AddressFields::PostalAddress] = postal.join(QStringLiteral("\r\n"));
    for (int n = 0; n < AddressFields::kNumberCount; ++n) {
        if (!present[Label1 + 2 * n + 1])
            continue;
        fields.texts[AddressFields::Number1 + n] = values[Label1 + 2 * n + 1];
        fields.labels[n] = LabelIndex(values[Label1 + 2 * n]);
    }
    QString notes = values[Notes];
    if (!values[Notes2].isEmpty())
        notes = notes.isEmpty() ? values[Notes2] : notes + u' ' + values[Notes2];
    fields.texts[AddressFields::Notes] = notes;
    fields.texts[AddressFields::Company] = values[Company];
    fields.marked = values[Marked] == QLatin1String("TRUE");
    fields.texts[AddressFields::Salutation] = values[Salutation];
    fields.texts[AddressFields::Position] = values[Position];

    if (fields.showAs == CAddress::ByCompany) {
        if (fields.texts[AddressFields::Company].isEmpty())
            fields.texts[AddressFields::Company] = LoadString(StringId::ImportedItem);
    } else if (fields.texts[AddressFields::FirstName].isEmpty() &&
               fields.texts[AddressFields::LastName].isEmpty()) {
        fields.texts[AddressFields::FirstName] = LoadString(StringId::ImportedItem);
    }
    return std::make_unique<CAddress>(fields);
}

} // namespace

const QStringList& AddressColumns() {
    static const QStringList columns = MakeColumns();
    return columns;
}

QByteArray AddressesToCsv(const AddressStore& store) {
    QString out;
    std::array<QString, ColumnCount> header;
    for (int i = 0; i < ColumnCount; ++i)
        header[i] = AddressColumns()[i];
    AppendLine(out, header);
    for (int i = 0; i < store.size(); ++i)
        AppendLine(out, ExportValues(*store.AddressAt(i)));
    // Spreadsheets read a file without the mark in the system's code page.
    return "\xEF\xBB\xBF" + out.toUtf8();
}

void ExportAddresses(const AddressStore& store, const QString& path) {
    WriteExchangeFile(AddressesToCsv(store), path);
}

void WriteExchangeFile(const QByteArray& bytes, const QString& path) {
    const bool replacing = QFileInfo::exists(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QFileInfo dir(QFileInfo(path).absolutePath());
        throw FileError(!dir.exists()             ? FileError::Cause::NotFound
                        : !dir.isWritable()       ? FileError::Cause::AccessDenied
                        : QFileInfo(path).isDir() ? FileError::Cause::AccessDenied
                                                  : FileError::Cause::GenericSave,
                        path);
    }
    // Addresses are personal: a new export is private; one that replaces a file keeps that file's mode.
    if (!replacing && !RegularFile::MakePrivate(file.handle())) {
        file.cancelWriting();
        throw FileError(FileError::Cause::GenericSave, path);
    }
    if (file.write(bytes) != bytes.size() || !file.commit() || !RegularFile::SyncFolderOf(path)) {
        throw FileError(file.error() == QFileDevice::ResourceError ? FileError::Cause::DiskFull
                                                                   : FileError::Cause::WriteFault,
                        path);
    }
}

ImportResult ReadAddressCsv(const QString& fileText, const QString& path) {
    const QString text = fileText.startsWith(QChar(0xFEFF)) ? fileText.mid(1) : fileText;
    CsvFormat format;
    if (!DetectCsvFormat(text, format))
        throw FileError(FileError::Cause::InvalidFile, path);
    // Mail programs and spreadsheets write a plain header and quote only the fields that hold commas,
    // quotes or line breaks.
    if (format.quote.isNull() && format.separator == u',') {
        format.quote = u'"';
        format.quoteOpensFieldOnly = true;
    }
    CsvReader reader(text, format);
    QStringList line;
    if (reader.ReadLine(line) == CsvReader::Result::TooLong)
        throw FileError(FileError::Cause::InvalidFile, path);
    std::vector<int> columnOf;
    columnOf.reserve(line.size());
    int own = 0;
    int ownOnly = 0; // columns that other programs' address books do not have
    for (const QString& name : line) {
        columnOf.push_back(int(AddressColumns().indexOf(name)));
        if (columnOf.back() >= 0) {
            ++own;
            ownOnly += columnOf.back() != Notes && columnOf.back() != Company;
        }
    }
    std::unique_ptr<ForeignCsvLayout> foreign = ForeignCsvLayout::Recognise(line);
    if (ownOnly > 0 || (foreign && foreign->KnownColumns() <= own))
        foreign.reset();
    // Records of a file that names no column we know would all be empty.
    if (!foreign && own == 0)
        throw ImportDamage(LoadString(StringId::UnknownCsvHeader), path);

    ImportResult result;
    result.layout = foreign ? foreign->Name() : LoadString(StringId::OwnLayout);
    std::vector<std::unique_ptr<CItem>> added;
    while (true) {
        const CsvReader::Result read = reader.ReadLine(line);
        if (read == CsvReader::Result::TooLong)
            throw FileError(FileError::Cause::InvalidFile, path);
        if (read != CsvReader::Result::Line)
            break;
        // A short line makes a whole address: past what any store may hold the file is refused.
        if (std::ssize(added) >= AddressStore::kMaxAddresses)
            throw ImportDamage(LoadString(StringId::TooManyToImport), path);
        if (foreign)
            added.push_back(foreign->Address(line));
        else
            added.push_back(ImportRecord(line, columnOf));
    }
    // Given in the address book's order, as the book will show them.
    AddressStore book;
    result.addresses = book.TakeAll(book.InsertAll(std::move(added)));
    return result;
}

ImportResult ReadAddressFile(const QString& path) {
    const std::string bytes = ReadWholeFile(path, kMaxImportSize);
    return ReadAddressCsv(DecodeTextFile(QByteArray::fromStdString(bytes)), path);
}
