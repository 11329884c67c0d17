// The command line's help and messages go through the translation, and lupdate finds each of them: with a
// translator installed every one of them changes, and a translator can be given every text it was asked.
#include "app/command_line.h"
#include "app/command_modes.h"
#include "app/print_pdf.h"
#include "app/render.h"
#include "app/tessarine_app.h"
#include "data/agenda.h"
#include "data/next_reminder.h"
#include "data/planner_exchange.h"

#include "support/lupdate_run.h"
#include "support/translation_marks.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>

#include <functional>

namespace {

// Each text looked up while a test runs lands in marks_, and ExpectAllFound then takes that list
// to the lupdate fixture. A new text is covered as soon as a test makes the program ask for it,
// with no list to keep up here.
class CommandLineTextsTest : public LupdateTest {
protected:
    // Call it after the texts have been asked for: it goes through what marks_ has recorded so
    // far, and with nothing recorded it passes without checking anything.
    void ExpectAllFound() const {
        // A context is skipped when a capital Q is followed by another capital, so "QMessageBox"
        // is passed over while "Query" would still be checked. The size test keeps context[1] in
        // range for a context of one letter.
        for (const auto& [context, source, number] : marks_.asked_) {
            // Qt's own texts come with Qt's translations.
            if (context.startsWith(u'Q') && context.size() > 1 && context[1].isUpper())
                continue;
            EXPECT_TRUE(Found(qPrintable(context), source, number))
                << context.toStdString() << ": " << source.toStdString();
        }
    }
    // As a member it is in force before the test's body starts, so no text is looked up ahead of
    // it.
    MarkingTranslator marks_;
};

// The pattern lets a line such as "  tessarine --render FILE [PLANNER]" pass without a mark: the
// program's name, options with a capitalised value, then capitalised operands. A lower-case word
// of description fits none of its groups, so a line that explains something has to carry the mark.
TEST_F(CommandLineTextsTest, EveryLineOfTheHelpIsTranslated) {
    // Only what is typed stays as it is: the program's name, the options and their values' names.
    static const QRegularExpression syntax(
        QStringLiteral(R"(^ *(tessarine)?( +\[?--?[a-z-]+( [A-Z][^ ]*)?\]?)*( +\[?[A-Z][A-Z.a-z|]*\]?)*$)"));
    const QString help = CommandLineHelp();
    for (const QString& line : help.split(u'\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(line.contains(kMark) || syntax.match(line).hasMatch()) << line.toStdString();
    ExpectAllFound();
}

// What a mode writes on standard error (and on `out`, for the modes that take streams).
QString Reported(const std::function<void(QTextStream&)>& run) {
    // The result holds what went to the stream first and what went to standard error after it,
    // whatever order the two were written in.
    QString text;
    QTextStream err(&text);
    testing::internal::CaptureStderr();
    run(err);
    // Flushed before the string is read, so that the result does not hang on the stream's
    // buffering.
    err.flush();
    return text + QString::fromStdString(testing::internal::GetCapturedStderr());
}

// Takes the arguments without the program's name in front.
CommandLine Parsed(const QStringList& arguments) {
    return CommandLine::Parse(arguments);
}

TEST_F(CommandLineTextsTest, EveryMessageIsTranslated) {
    QTemporaryDir folder;
    // Just a path: nothing here creates a file there, so the cases that name it have to get their
    // message without a planner to read.
    const QString planner = folder.filePath(QStringLiteral("p.zmt"));
    // Takes the modes' ordinary output, which is not examined; the messages under test come by the
    // error stream or standard error.
    QString none;
    QTextStream out(&none);
    // The messages are functions, not strings, so that each is made inside the loop and a failure
    // there is reported under the case's name.
    const struct {
        const char* name;
        std::function<QString()> message;
    } cases[] = {
        {"unknown option", [] { return Parsed({"--bogus"}).Error(); }},
        {"missing value", [] { return Parsed({"--render"}).Error(); }},
        {"option of another mode",
         [] {
             // Both options exist, but --size does not go with --agenda, and the parser itself
             // says so. The size in the next cases is refused a step later, by RenderOptionsFrom.
             return Parsed({"--agenda", "a.zmt", "--size", "200x200"}).Error();
         }},
        {"too many files",
         [] {
             return Parsed({"--next", "a.zmt", "b.zmt"}).Error();
         }},
        {"bad size",
         [] {
             return RenderOptionsFrom(Parsed({"--render", "o.png", "--size", "1x1"})).error;
         }},
        {"render without file",
         [] {
             // The value is present but empty, so this is a different case from "missing value"
             // above, where the list ends after the option.
             return RenderOptionsFrom(Parsed({"--render", ""})).error;
         }},
        {"print without file",
         [] {
             return PrintPdfOptionsFrom(Parsed({"--print-pdf", ""})).error;
         }},
        {"print unknown section",
         [] {
             // This mode is not handed a stream, so the one offered is ignored and the message is
             // taken from the captured standard error.
             return Reported([](QTextStream&) {
                 CTessarineApp app;
                 RunPrintPdf(app,
                             PrintPdfOptionsFrom(Parsed({"--print-pdf", "o.pdf", "--section", "Journal"})));
             });
         }},
        {"import mode without file",
         [] { return Reported([](QTextStream&) { RunImportMode(Parsed({"--import"})); }); }},
        {"export mode without file",
         [] { return Reported([](QTextStream&) { RunExportMode(Parsed({"--export"})); }); }},
        {"agenda date",
         [&] {
             return Reported(
                 [&](QTextStream& err) { RunAgenda(planner, "nonsense", {}, out, err, nullptr); });
         }},
        {"agenda days",
         [&] { return Reported([&](QTextStream& err) { RunAgenda(planner, {}, "0", out, err, nullptr); }); }},
        {"next without planner",
         [&] { return Reported([&](QTextStream& err) { RunNextReminder({}, out, err); }); }},
        {"import without planner",
         [&] { return Reported([&](QTextStream& err) { RunImport("a.ics", {}, out, err); }); }},
        {"export without planner",
         [] { return Reported([](QTextStream& err) { RunExport("a.ics", {}, err); }); }},
        {"export over planner",
         [&] { return Reported([&](QTextStream& err) { RunExport(planner, planner, err); }); }},
        {"export format",
         [&] { return Reported([&](QTextStream& err) { RunExport("a.txt", planner, err); }); }},
    };
    for (const auto& c : cases) {
        const QString message = c.message();
        // Looks for the mark anywhere in the message, since file names and options typed by the
        // user may stand around the translated words.
        EXPECT_TRUE(message.contains(kMark)) << c.name << ": " << message.toStdString();
    }
    // Comes after the loop, when marks_ has recorded the lookups of all the cases.
    ExpectAllFound();
}

// Scripts name sections in English whatever the language; the user's own language is understood too.
TEST(SectionByNameTest, TakesTheEnglishAndTheTranslatedName) {
    // Stays in force until the end of the test, so the plain English names below are looked up
    // while the sections have translated names.
    const MarkingTranslator marks;
    // "addresses" in small letters shows that case does not matter, and the marked "Tasks" plays
    // the translated name. A name that fits neither way gives nullopt, not some default section.
    const struct {
        QString name;
        std::optional<SectionId> section;
    } cases[] = {
        {QStringLiteral("Diary"), SectionId::Diary},
        {QStringLiteral("addresses"), SectionId::Addresses},
        {kMark + QStringLiteral("Tasks"), SectionId::Tasks},
        {QStringLiteral("Nowhere"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SectionByName(c.name), c.section) << c.name.toStdString();
}

// The further forms of the usage line up under the first, however long the translated "Usage: " is.
TEST(CommandLineHelpTest, TheFormsLineUpUnderTheFirstInEveryLanguage) {
    class LongUsage : public QTranslator {
    public:
        // A null string tells Qt that this translator has no answer, so the other texts of the
        // help stay in English.
        QString translate(const char*, const char* source, const char*, int) const override {
            return qstrcmp(source, "Usage: ") == 0 ? QStringLiteral("Utilisation : ") : QString();
        }
        // A QTranslator that has loaded no file counts as empty, and installTranslator reports
        // failure for an empty one.
        bool isEmpty() const override { return false; }
    };
    for (const bool translated : {false, true}) {
        LongUsage translator;
        if (translated)
            QCoreApplication::installTranslator(&translator);
        const QStringList lines = CommandLineHelp().split(u'\n');
        // With the name right after the prefix, "Usage: " puts it in column 7 and "Utilisation : "
        // in column 14. The further lines are measured against this, not against a fixed number.
        const qsizetype column = lines.front().indexOf(QStringLiteral("tessarine"));
        // Fails both when the name is missing (-1) and when nothing stands before it (0).
        ASSERT_GT(column, 0);
        // Stops at the first line that does not begin with the program's name, which ends the
        // usage forms; later mentions of the name in the help are not held to the column.
        for (qsizetype i = 1; i < lines.size() && lines[i].trimmed().startsWith(QStringLiteral("tessarine"));
             ++i)
            EXPECT_EQ(lines[i].indexOf(QStringLiteral("tessarine")), column) << lines[i].toStdString();
        // In the untranslated pass nothing was installed and this does nothing.
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
