// The program speaks the language the user's environment asks for, from its first line of --help and its
// command-line reports on: a copy of the built program, with small translations beside it, is run under
// each LANGUAGE and LANG as a desktop session sets them.
#include "program_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ProgramLanguage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir;
        const QDir root(folder_->path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("share/tessarine/Sounds")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("share/tessarine/translations")));
        ASSERT_TRUE(QFile::copy(ProgramBinary(), root.filePath(QStringLiteral("bin/tessarine"))));
        const QDir fixtures(QStringLiteral(TESSARINE_FIXTURE_TRANSLATIONS));
        for (const QString& qm : fixtures.entryList({QStringLiteral("*.qm")}))
            ASSERT_TRUE(QFile::copy(fixtures.filePath(qm),
                                    root.filePath(QStringLiteral("share/tessarine/translations/") + qm)));
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    // The copy run with `arguments` under the given LANGUAGE (none when empty) and LANG, nothing else of
    // the locale set.
    static ProgramResult Run(const QStringList& arguments, const char* language, const char* lang) {
        const QDir dir(folder_->path());
        QProcessEnvironment env = ProgramEnvironment(dir);
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        if (*language)
            env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(dir.filePath(QStringLiteral("bin/tessarine")), arguments);
        ProgramResult result;
        result.finished = process.waitForFinished(60000);
        result.exitCode = process.exitCode();
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
    static inline QTemporaryDir* folder_ = nullptr;
};

TEST_F(ProgramLanguage, HelpAndReportsFollowTheEnvironment) {
    const struct {
        const char* language;
        const char* lang;
        const char* help;   // the --help line of -h, --help
        const char* report; // the refusal of an option the program does not know
    } cases[] = {
        {"", "de_DE.UTF-8", "diese Hilfe zeigen und beenden",
         "unerwartetes Argument „--bogus“; siehe --help"},
        {"", "de_AT", "diese Hilfe zeigen und beenden", "unerwartetes Argument „--bogus“; siehe --help"},
        {"", "fr_FR.UTF-8", "afficher cette aide et quitter", "argument inattendu « --bogus » ; voir --help"},
        {"", "es_ES.UTF-8", "mostrar esta ayuda y salir", "argumento inesperado «--bogus»; consulte --help"},
        {"", "en_US.UTF-8", "show this text and exit", "unexpected argument \"--bogus\"; see --help"},
        {"", "en_GB.UTF-8", "show this text and exit", "unexpected argument \"--bogus\"; see --help"},
        {"", "C", "show this text and exit", "unexpected argument \"--bogus\"; see --help"},
        {"", "xx_YY", "show this text and exit", "unexpected argument \"--bogus\"; see --help"},
        {"fr:de", "de_DE.UTF-8", "afficher cette aide et quitter",
         "argument inattendu « --bogus » ; voir --help"},
        {"it:de", "en_US.UTF-8", "diese Hilfe zeigen und beenden",
         "unerwartetes Argument „--bogus“; siehe --help"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("LANGUAGE=") + c.language + " LANG=" + c.lang);
        const ProgramResult help = Run({QStringLiteral("--help")}, c.language, c.lang);
        ASSERT_TRUE(help.finished);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(c.help))) << help.out.toStdString();
        const ProgramResult refused = Run({QStringLiteral("--bogus")}, c.language, c.lang);
        ASSERT_TRUE(refused.finished);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.err.contains(QString::fromUtf8(c.report))) << refused.err.toStdString();
    }
}

} // namespace
