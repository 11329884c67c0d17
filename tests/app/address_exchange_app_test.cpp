// Import and Export of addresses through the real window: a mail program's address book comes in through
// the File menu's command, shows on the Addresses pages, and goes out again to a file that reads back the
// same; a damaged file adds none of its addresses.
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "binder/undo_history.h"
#include "data/address.h"
#include "data/address_store.h"
#include "data/csv_exchange.h"
#include "data/tessarine_doc.h"
#include "data/vcard.h"
#include "resources/commands.h"
#include "resources/strings.h"
#include "sections/addresses/address_page.h"
#include "sections/addresses/address_pair.h"
#include "sections/exchange/exchange_commands.h"
#include "support/message_recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QStringList ShownNames(const AddressPair& pair) {
    QStringList names;
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        if (pair.Page(side)->IsDivider())
            continue;
        const AddressPage* page = pair.AddressPageAt(side);
        for (int i = 0; i < page->ChildCount(); ++i)
            names << page->LineAt(i)->Address()->DisplayName();
    }
    return names;
}

class AddressExchangeAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(app_.InitInstance({}, QSize(1024, 768)));
        app_.Exchange()->SetFileDialog(
            [this](bool save, const QString&) { return save ? exportTo_ : importFrom_; });
    }

    QString Write(const char* name, const QByteArray& bytes) {
        QFile file(dir_.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    AddressPair* Pair() const { return dynamic_cast<AddressPair*>(app_.View()->Pair()); }

    MessageRecorder recorder_;
    QTemporaryDir dir_;
    CTessarineApp app_;
    QString importFrom_;
    QString exportTo_;
};

TEST_F(AddressExchangeAppTest, AMailProgramsBookComesInAndGoesOutUnchanged) {
    QFile fixture(QStringLiteral(TESSARINE_FIXTURES "/mail_address_book.csv"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    importFrom_ = Write("book.csv", "\xEF\xBB\xBF" + fixture.readAll());
    exportTo_ = dir_.filePath(QStringLiteral("Addresses.csv"));

    EXPECT_TRUE(app_.Frame()->Router().Execute(Cmd::Import));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor goes with the import";
    // The window tells what came in, as for calendars and cards.
    EXPECT_EQ(
        recorder_.Texts(),
        QStringList{"Imported from book.csv:\n  Columns as Zemrik Tessarine writes them\n  Addresses: 3"});
    recorder_.requests.clear();
    const AddressStore& book = app_.Document()->Addresses();
    ASSERT_EQ(book.size(), 3);
    EXPECT_TRUE(app_.Document()->IsModified());
    ASSERT_NE(Pair(), nullptr) << "the view turned to the Addresses";
    for (int i = 0; i < book.size(); ++i) {
        Pair()->GoToGroup(book.AddressAt(i)->SortLetter());
        EXPECT_TRUE(ShownNames(*Pair()).contains(book.AddressAt(i)->DisplayName())) << i;
    }

    EXPECT_TRUE(app_.Frame()->Router().Execute(Cmd::Export));
    QFile exported(exportTo_);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray bytes = exported.readAll();
    EXPECT_EQ(bytes, AddressesToCsv(book));
    AddressStore back;
    back.InsertAll(ReadAddressCsv(QString::fromUtf8(bytes)).addresses);
    ASSERT_EQ(back.size(), book.size());
    for (int i = 0; i < book.size(); ++i)
        EXPECT_TRUE(back.AddressAt(i)->IsSameAs(*book.AddressAt(i))) << i;
    EXPECT_TRUE(recorder_.Texts().isEmpty());
}

// A damaged file adds nothing, as the command line's import adds nothing of it: a file put right and
// imported again then gives each address once.
TEST_F(AddressExchangeAppTest, ADamagedFileAddsNoneOfItsAddresses) {
    app_.View()->SwitchToSection(SectionId::Addresses);
    ASSERT_NE(Pair(), nullptr);
    ASSERT_TRUE(ShownNames(*Pair()).isEmpty());
    importFrom_ = Write("damaged.csv", "FirstName,LastName\r\nAda,Adams\r\nAlan,Able\r\nX," +
                                           QByteArray(20000, 'n') + "\r\nLast,One\r\n");
    EXPECT_TRUE(app_.Frame()->Router().Execute(Cmd::Import));
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_EQ(recorder_.Texts().front(), QStringLiteral("Unexpected file format."));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(app_.Document()->Addresses().size(), 0);
    EXPECT_FALSE(app_.Document()->IsModified());
    EXPECT_FALSE(app_.View()->History().CanUndo());
    ASSERT_NE(Pair(), nullptr);
    EXPECT_TRUE(ShownNames(*Pair()).isEmpty());
}

// Outlook's address book comes in with its names and says so; a contact whose name is a formula goes out
// as text a spreadsheet will not evaluate.
TEST_F(AddressExchangeAppTest, AnOutlookBookComesInNamedAndAFormulaGoesOutAsText) {
    importFrom_ =
        Write("contacts.csv",
              "\"First Name\",\"Last Name\",\"E-mail Address\",\"Business Phone\"\r\n"
              "\"=HYPERLINK(\"\"http://evil.example\"\")\",\"Lee\",\"ann@example.org\",\"+1 555 0100\"\r\n");
    exportTo_ = dir_.filePath(QStringLiteral("out.csv"));
    EXPECT_TRUE(app_.Frame()->Router().Execute(Cmd::Import));
    EXPECT_EQ(recorder_.Texts(),
              QStringList{"Imported from contacts.csv:\n  Columns as Outlook writes them\n  Addresses: 1"});
    ASSERT_EQ(app_.Document()->Addresses().size(), 1);
    const AddressFields f = app_.Document()->Addresses().AddressAt(0)->Fields();
    EXPECT_EQ(f.texts[AddressFields::LastName], "Lee");
    EXPECT_EQ(f.Number(0), "ann@example.org");
    EXPECT_EQ(f.Number(1), "+1 555 0100");

    EXPECT_TRUE(app_.Frame()->Router().Execute(Cmd::Export));
    QFile exported(exportTo_);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray bytes = exported.readAll();
    EXPECT_TRUE(bytes.contains(",\"'=HYPERLINK(\"\"http://evil.example\"\")\",")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(",\"'+1 555 0100\",")) << bytes.toStdString();
}

// In the real Export dialog the user picks the kind of file and types a name without its extension: the
// vCard 4.0 choice writes version 4.0 cards, the plain vCard choice 3.0, both to NAME.vcf, and both read
// back to the planner's addresses.
TEST_F(AddressExchangeAppTest, TheExportDialogsVCardChoicesWriteTheirVersions) {
    AddressFields fields;
    fields.texts[AddressFields::FirstName] = QString::fromUtf8("Zoë");
    fields.texts[AddressFields::LastName] = "Smith";
    fields.texts[AddressFields::Number1] = "01 234";
    fields.labels[0] = 1;
    app_.Document()->Addresses().Insert(std::make_unique<CAddress>(fields));
    app_.Exchange()->SetFileDialog({});
    const struct {
        int filter;
        const char* name;
        const char* version;
    } rows[] = {
        {StringId::VCard4Filter, "Four", "\r\nVERSION:4.0\r\n"},
        {StringId::VCardFilter, "Three", "\r\nVERSION:3.0\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTimer::singleShot(0, [this, &row] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(types && name);
            // Chosen with the keyboard, as a user does: the arrow keys step through the kinds.
            for (int i = 0; i < types->count() && types->currentText() != LoadString(row.filter); ++i)
                QTest::keyClick(types, Qt::Key_Down);
            ASSERT_EQ(types->currentText(), LoadString(row.filter));
            dialog->setDirectory(dir_.path());
            name->clear();
            QTest::keyClicks(name, QString::fromLatin1(row.name));
            QTest::keyClick(name, Qt::Key_Return);
        });
        EXPECT_TRUE(app_.Frame()->Router().Execute(Cmd::Export));
        QFile exported(dir_.filePath(QString::fromLatin1(row.name) + ".vcf"));
        ASSERT_TRUE(exported.open(QIODevice::ReadOnly))
            << QDir(dir_.path()).entryList().join(' ').toStdString();
        const QByteArray bytes = exported.readAll();
        EXPECT_TRUE(bytes.startsWith(QByteArray("BEGIN:VCARD") + row.version)) << bytes.toStdString();
        const ImportResult back = ReadVCards(bytes);
        ASSERT_EQ(back.addresses.size(), 1u);
        EXPECT_EQ(static_cast<const CAddress&>(*back.addresses[0]).Fields(),
                  app_.Document()->Addresses().AddressAt(0)->Fields());
    }
    EXPECT_TRUE(recorder_.Texts().isEmpty());
}

} // namespace
