// Import and Export of addresses from the File menu: both turn to the Addresses, read or write the file the
// user picks, and warn about files they cannot use; checked on a real view and real files.
#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "data/address_store.h"
#include "data/tessarine_doc.h"
#include "resources/commands.h"
#include "sections/addresses/address_exchange.h"
#include "sections/section_factory.h"
#include "support/scoped_hook.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs Import and Export on a real document and view, with two handlers in place of the dialogs:
// one returns the path a user would pick, the other collects message texts and answers OK. Answer
// has to be called before a command, because the exchange asks the handler set last. The members
// are built in the order they are declared, so the document exists before the view and the view
// before the exchange, and they are torn down in reverse.
class AddressExchangeTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on an invalid
    // folder.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        view.resize(900, 700);
        view.OnInitialUpdate();
    }

    // Answers the file dialog with `path` and remembers the name it suggested.
    void Answer(const QString& path) {
        // path is captured by value because the function runs after Answer has returned; an empty
        // path means the user cancelled.
        exchange.SetFileDialog([this, path](bool, const QString& suggested) {
            asked = suggested;
            return path;
        });
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    CTessarineDoc doc{false, MakeSectionFactory()};
    CTessarineView view{&doc, nullptr};
    AddressExchange exchange{view};
    QStringList messages;
    QString asked;
    ScopedHook<SetMessageHandlerForTesting> messageHandler{[this](const MessageRequest& request) {
        messages.append(request.text);
        return QMessageBox::Ok;
    }};
};

TEST_F(AddressExchangeTest, AddressesGoOutAndComeBackThroughCommaSeparatedText) {
    QFile file(Path("Addresses.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("FirstName,LastName,Company\r\nAda,Lovelace,Analytical\r\nCharles,Babbage,\r\n");
    // Closing writes out what QFile has buffered, so the import finds the whole file.
    file.close();

    Answer(file.fileName());
    EXPECT_TRUE(exchange.OnCommand(Cmd::Import));
    EXPECT_EQ(view.CurrentSection(), SectionId::Addresses) << "both commands turn to the Addresses first";
    EXPECT_EQ(doc.Addresses().size(), 2);
    EXPECT_TRUE(doc.IsModified());
    Answer(Path("out.csv"));
    EXPECT_TRUE(exchange.OnCommand(Cmd::Export));
    // The suggested name is independent of the one answered, out.csv.
    EXPECT_EQ(asked, QStringLiteral("Addresses.csv"));
    QFile out(Path("out.csv"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray written = out.readAll();
    EXPECT_TRUE(written.contains("Lovelace"));
    EXPECT_TRUE(written.contains("Babbage"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(AddressExchangeTest, CancellingChangesNothingAndUnusableFilesAreReported) {
    struct Case {
        const char* name;
        int command;
        QString path;
        int messages;
    } cases[] = {{"cancelled import", Cmd::Import, QString(), 0},
                 {"cancelled export", Cmd::Export, QString(), 0},
                 {"missing file", Cmd::Import, Path("missing.csv"), 1},
                 {"missing folder", Cmd::Export, Path("no/such/dir.csv"), 1}};
    for (const Case& c : cases) {
        messages.clear();
        Answer(c.path);
        // The command counts as handled even when it is cancelled or the file cannot be used.
        EXPECT_TRUE(exchange.OnCommand(c.command)) << c.name;
        EXPECT_EQ(messages.size(), c.messages) << c.name;
        EXPECT_EQ(doc.Addresses().size(), 0) << c.name;
    }
}

TEST_F(AddressExchangeTest, OnlyImportAndExportAreClaimedAndNeedADocument) {
    for (int id : {Cmd::Import, Cmd::Export}) {
        CommandState state;
        ASSERT_TRUE(exchange.OnUpdateCommand(id, state)) << id;
        EXPECT_TRUE(state.enabled) << id;
    }
    CommandState state;
    EXPECT_FALSE(exchange.OnUpdateCommand(Cmd::Copy, state));
    EXPECT_FALSE(exchange.OnCommand(Cmd::Copy));
    // Without a document Import is still claimed, only disabled.
    view.SetDocument(nullptr);
    ASSERT_TRUE(exchange.OnUpdateCommand(Cmd::Import, state));
    EXPECT_FALSE(state.enabled);
}

} // namespace
