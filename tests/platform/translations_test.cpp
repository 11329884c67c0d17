// The program's language is the first of the user's languages that is English or that it has a translation
// for; its translation and Qt's own for the standard dialogs are installed together, and English stays
// where there is none.
#include "platform/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kFixtures = QStringLiteral(TESSARINE_FIXTURE_TRANSLATIONS);

TEST(Translations, TheFirstPreferredLanguageWithATranslationIsChosen) {
    QTemporaryDir folder;
    for (const char* name : {"tessarine_de.qm", "tessarine_fr.qm", "tessarine_pt_BR.qm"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        QStringList uiLanguages;
        const char* chosen;
    } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},
        {{"fr-FR"}, "fr"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT"}, "en"}, // no Portuguese of Portugal, and Brazil's is not it
        {{"en-US"}, "en"},
        {{"en-GB", "de-DE"}, "en"}, // English first: the sources' own texts
        {{"C"}, "en"},
        {{"xx-YY"}, "en"},
        {{"it-IT", "fr-FR", "de-DE"}, "fr"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiLanguages.join(u',').toStdString());
        EXPECT_EQ(ChooseLanguage(c.uiLanguages, folder.path()), QString::fromLatin1(c.chosen));
    }
}

TEST(Translations, OursAndQtsOwnAreInstalledWhileTheyLive) {
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(qtFolder + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    const struct {
        const char* language;
        const char* help;   // our fixture's text
        const char* cancel; // Qt's own, as its buttons read
    } cases[] = {
        {"de-DE", "diese Hilfe zeigen und beenden", "Abbrechen"},
        {"fr-FR", "afficher cette aide et quitter", "Annuler"},
        {"es-ES", "mostrar esta ayuda y salir", "Cancelar"},
        {"en-GB", "show this text and exit", "Cancel"},
    };
    const auto help = [] { return QCoreApplication::translate("CommandLine", "show this text and exit"); };
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        {
            const Translations translations({QString::fromLatin1(c.language)}, kFixtures, qtFolder);
            EXPECT_EQ(Translations::Current(), QString::fromLatin1(c.language).left(2));
            EXPECT_EQ(help(), QString::fromUtf8(c.help));
            EXPECT_EQ(cancel(), QString::fromUtf8(c.cancel));
        }
        EXPECT_EQ(Translations::Current(), QStringLiteral("en"));
        EXPECT_EQ(help(), QStringLiteral("show this text and exit"));
        EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    }
}

} // namespace
