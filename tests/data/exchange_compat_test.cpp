// Contact files as the programs people use write them (an iPhone's vCard 3.0, an Android phone's 2.1 in
// quoted-printable, a Windows program's "Unicode" card, the CSV address books of Outlook, Google Contacts
// and Thunderbird), each read as File > Import reads it and compared with the result written beside it.
#include "data/address.h"
#include "data/planner_exchange.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

const QString kCorpus = QStringLiteral(TESSARINE_FIXTURES "/compat/cards/");

QString Shown(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
}

// The summary, then each address's fields that are not empty, one a line.
QString Dump(const ImportResult& result, const QString& file) {
    static const char* const names[AddressFields::Count] = {
        "first name", "last name", "postal",   "number 1", "number 2",  "number 3",
        "number 4",   "company",   "position", "notes",    "salutation"};
    QStringList lines = result.Summary(file).split(u'\n');
    for (const auto& item : result.addresses) {
        const auto& address = static_cast<const CAddress&>(*item);
        const AddressFields f = address.Fields();
        lines.append(QString());
        lines.append(address.ShowsCompany() ? QStringLiteral("by company") : QStringLiteral("by name"));
        for (int i = 0; i < AddressFields::Count; ++i) {
            if (f.texts[i].isEmpty())
                continue;
            const bool number =
                i >= AddressFields::Number1 && i < AddressFields::Number1 + AddressFields::kNumberCount;
            const QString label =
                number ? CAddress::LabelName(f.labels[i - AddressFields::Number1]) + u' ' : QString();
            lines.append(QStringLiteral("%1: %2%3").arg(QLatin1String(names[i]), label, Shown(f.texts[i])));
        }
    }
    return lines.join(u'\n') + u'\n';
}

class ExchangeCompatTest : public ::testing::Test {
protected:
    // Addresses without a country follow the user's own order; the corpus is read as with none.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(ExchangeCompatTest, EachFileGivesTheAddressesWrittenBesideIt) {
    const char* const files[] = {"iphone_3.0.vcf", "android_2.1.vcf",     "windows_utf16.vcf",
                                 "outlook.csv",    "google_contacts.csv", "thunderbird.csv"};
    for (const char* name : files) {
        SCOPED_TRACE(name);
        QFile expected(kCorpus + QString::fromLatin1(name) + QStringLiteral(".expected"));
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
        ImportResult result;
        try {
            result = ReadImportFile(kCorpus + QString::fromLatin1(name));
        } catch (const FileError& e) {
            FAIL() << ImportFailureMessage(e).toStdString();
        }
        EXPECT_EQ(Dump(result, QString::fromLatin1(name)).toStdString(),
                  QString::fromUtf8(expected.readAll()).toStdString());
    }
}

} // namespace
