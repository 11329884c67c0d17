#pragma once
// The program's texts in the user's language: our translation and Qt's own (which the standard file, print
// and colour dialogs use), chosen from the languages the user prefers. English is the language the sources
// are written in, so it needs no translation and shows wherever one is missing.
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The first of `uiLanguages` (as QLocale::uiLanguages() lists them: "de-AT", "fr", "C") that is English or
// has a translation in `folder` (tessarine_de_AT.qm, else tessarine_de.qm): "en" for English, else the
// name of the file's language ("de_AT" or "de"). "en" when none of them has one.
QString ChooseLanguage(const QStringList& uiLanguages, const QString& folder);

// The folder that holds the program's translations, beside the shipped data of the program in
// `programFolder`.
QString TranslationsFolder(const QString& programFolder);

// While it lives, the translations of the language chosen from `uiLanguages` are installed: ours from
// `folder` and Qt's (qtbase_<language>.qm) from `qtFolder`.
class Translations {
public:
    Translations(const QStringList& uiLanguages, const QString& folder, const QString& qtFolder);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language chosen: "en" when no translation is installed.
    const QString& Language() const { return language_; }
    // The language of the program's texts: that of the Translations that lives, else "en".
    static QString Current();

private:
    QString language_;
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
};

// The translations a program run uses: chosen from the system locale's languages (which follow LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG), ours from beside the program and Qt's from where Qt keeps them. Needs the
// application object.
std::unique_ptr<Translations> InstallProgramTranslations();
