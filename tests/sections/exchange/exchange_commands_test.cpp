// Import and Export of addresses from the File menu: both turn to the Addresses, read or write the file the
// user picks, and warn about files they cannot use; checked on a real view and real files.
#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "data/address_store.h"
#include "data/tessarine_doc.h"
#include "resources/commands.h"
#include "sections/exchange/exchange_commands.h"
#include "sections/section_factory.h"
#include "support/message_recorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The members are built in the order they are declared and destroyed in reverse: the view points
// at the document and the commands work on the view, so `doc_`, `view_` and `exchange_` must keep
// this order.
class ExchangeCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // a folder to write in.
        ASSERT_TRUE(dir_.isValid());
        view_.resize(900, 700);
        view_.OnInitialUpdate();
    }

    // Answers the file dialog with `path` and remembers the name it suggested.
    void Answer(const QString& path) {
        // The lambda outlives this call and so copies `path`; the flag it is given is ignored,
        // which gives imports and exports the same answer. A null path stands for a cancelled
        // dialog.
        exchange_.SetFileDialog([this, path](bool, const QString& suggested) {
            asked_ = suggested;
            return path;
        });
    }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    MessageRecorder recorder_;
    QTemporaryDir dir_;
    CTessarineDoc doc_{false, MakeSectionFactory()};
    CTessarineView view_{&doc_, nullptr};
    ExchangeCommands exchange_{view_};
    // Empty until a dialog is asked for, then the latest suggestion only.
    QString asked_;
};

TEST_F(ExchangeCommandsTest, AddressesGoOutAndComeBackThroughCommaSeparatedText) {
    QFile file(Path("Addresses.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Three lines make two addresses, because the first names the columns. Babbage's line ends in
    // a comma, which covers an empty last field.
    file.write("FirstName,LastName,Company\r\nAda,Lovelace,Analytical\r\nCharles,Babbage,\r\n");
    file.close();

    Answer(file.fileName());
    EXPECT_TRUE(exchange_.OnCommand(Cmd::Import));
    EXPECT_EQ(view_.CurrentSection(), SectionId::Addresses) << "both commands turn to the Addresses first";
    EXPECT_EQ(doc_.Addresses().size(), 2);
    EXPECT_TRUE(doc_.IsModified());
    // The whole text is compared, so a change to its wording, line breaks or indents fails here;
    // the file is named without its folder.
    EXPECT_EQ(recorder_.Texts(),
              QStringList{
                  "Imported from Addresses.csv:\n  Columns as Zemrik Tessarine writes them\n  Addresses: 2"});
    // Clearing drops the import's message, so the empty list expected at the end speaks for the
    // export alone.
    recorder_.requests.clear();
    // The answer differs from the name expected in `asked_`, so the suggestion cannot be mistaken
    // for the path that was picked.
    Answer(Path("out.csv"));
    EXPECT_TRUE(exchange_.OnCommand(Cmd::Export));
    EXPECT_EQ(asked_, QStringLiteral("Addresses.csv"));
    QFile out(Path("out.csv"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray written = out.readAll();
    EXPECT_TRUE(written.contains("Lovelace"));
    EXPECT_TRUE(written.contains("Babbage"));
    EXPECT_TRUE(recorder_.Texts().isEmpty());
}

TEST(ExchangeCommandsFilters, ExportOffersCommaSeparatedTextOnceAndImportReadsItUnderEveryName) {
    // Splits the filter string at ";;", Qt's separator between filters, and drops the calendar and
    // card entries, leaving the text formats in the order they are offered.
    const auto textFilters = [](bool save) {
        QStringList text;
        for (const QString& filter : ExchangeCommands::FileFilters(save).split(QStringLiteral(";;")))
            if (!filter.contains(QStringLiteral("*.ics")) && !filter.contains(QStringLiteral("*.vcf")))
                text << filter;
        return text;
    };
    // "Text Files" and "Schedule+ Interchange" would write the very same comma-separated file.
    EXPECT_EQ(textFilters(true), QStringList({"Comma Separated (*.csv)", "All Files (*.*)"}));
    EXPECT_EQ(textFilters(false), QStringList({"Comma Separated (*.csv)", "Text Files (*.asc *.txt)",
                                               "Schedule+ Interchange (*.sc2)", "All Files (*.*)"}));
}

TEST_F(ExchangeCommandsTest, CancellingChangesNothingAndUnusableFilesAreReported) {
    // The message count tells a cancelled dialog (0) from a file that cannot be used (1).
    // OnCommand answers true in both, so its result means the command was claimed, not that it
    // succeeded.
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
        // Without this the counts would add up over the cases, and the last would see 2 messages
        // instead of 1.
        recorder_.requests.clear();
        Answer(c.path);
        EXPECT_TRUE(exchange_.OnCommand(c.command)) << c.name;
        EXPECT_EQ(recorder_.Texts().size(), c.messages) << c.name;
        EXPECT_EQ(doc_.Addresses().size(), 0) << c.name;
    }
}

TEST_F(ExchangeCommandsTest, OnlyImportAndExportAreClaimedAndNeedADocument) {
    for (int id : {Cmd::Import, Cmd::Export}) {
        CommandState state;
        ASSERT_TRUE(exchange_.OnUpdateCommand(id, state)) << id;
        EXPECT_TRUE(state.enabled) << id;
    }
    CommandState state;
    // Copy stands for a command that belongs elsewhere: both calls must answer false to leave it
    // unclaimed.
    EXPECT_FALSE(exchange_.OnUpdateCommand(Cmd::Copy, state));
    EXPECT_FALSE(exchange_.OnCommand(Cmd::Copy));
    // Without a document Import is still claimed but disabled, so claiming and enabling are
    // separate answers. This comes last because the checks above need the document.
    view_.SetDocument(nullptr);
    ASSERT_TRUE(exchange_.OnUpdateCommand(Cmd::Import, state));
    EXPECT_FALSE(state.enabled);
}

} // namespace

namespace {

// Calendars and contact cards go through the same commands, chosen by the file's extension; each import
// is one step into the document that tells what it carried, or refuses a damaged file whole.
TEST_F(ExchangeCommandsTest, CalendarsAndCardsGoOutAndComeBackThroughTheSameCommands) {
    Answer(QStringLiteral(TESSARINE_FIXTURES "/exchange/calendar_program.ics"));
    EXPECT_TRUE(exchange_.OnCommand(Cmd::Import));
    // These totals belong to the fixture file and change with it.
    EXPECT_EQ(doc_.Diary().size(), 26);
    EXPECT_EQ(doc_.Tasks().size(), 2);
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_EQ(view_.CurrentSection(), SectionId::Diary) << "the events are shown";
    // Fatal, because the next lines index the first message.
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_TRUE(recorder_.Texts()[0].startsWith("Imported from calendar_program.ics:"));
    EXPECT_TRUE(recorder_.Texts()[0].contains("Not carried:"));

    Answer(QStringLiteral(TESSARINE_FIXTURES "/exchange/contacts.vcf"));
    EXPECT_TRUE(exchange_.OnCommand(Cmd::Import));
    EXPECT_EQ(doc_.Addresses().size(), 3);

    // The extension alone differs between these two exports: .ics takes the diary and tasks, .vcf
    // the addresses.
    Answer(Path("diary.ics"));
    EXPECT_TRUE(exchange_.OnCommand(Cmd::Export));
    Answer(Path("people.vcf"));
    EXPECT_TRUE(exchange_.OnCommand(Cmd::Export));
    // A second document receives both files, so its counts come from what was written and not from
    // what `doc_` already held. Only the numbers of items are compared, not their fields.
    CTessarineDoc back{false, MakeSectionFactory()};
    CTessarineView backView{&back, nullptr};
    ExchangeCommands backExchange{backView};
    for (const char* name : {"diary.ics", "people.vcf"}) {
        // Capturing by reference works because the dialog is asked within the same turn of the
        // loop, while `name` still lives.
        backExchange.SetFileDialog([&](bool, const QString&) { return Path(name); });
        EXPECT_TRUE(backExchange.OnCommand(Cmd::Import));
    }
    EXPECT_EQ(back.Diary().size(), doc_.Diary().size());
    EXPECT_EQ(back.Tasks().size(), doc_.Tasks().size());
    EXPECT_EQ(back.Addresses().size(), doc_.Addresses().size());

    recorder_.requests.clear();
    QFile damaged(Path("damaged.vcf"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The first card is complete and the second lacks its END line. An import that added cards as
    // it read them would leave 4 addresses instead of 3.
    damaged.write("BEGIN:VCARD\r\nFN:Kept out\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Unfinished\r\n");
    damaged.close();
    Answer(damaged.fileName());
    EXPECT_TRUE(exchange_.OnCommand(Cmd::Import));
    EXPECT_EQ(doc_.Addresses().size(), 3) << "nothing of a damaged file is added";
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_TRUE(recorder_.Texts()[0].contains("a card is not closed.")) << recorder_.Texts()[0].toStdString();
}

} // namespace
