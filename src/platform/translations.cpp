/*
 * Picks a language from the user's list and keeps up to two Qt translators for it installed while
 * a Translations object lives. ChooseLanguage runs first, the constructor loads files under the
 * name it returns, and the destructor removes them. A file-level pointer to the object lets the
 * static Current() answer without being handed one.
 */
#include "platform/translations.h"

#include "platform/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const Translations* current = nullptr;

constexpr char kOwnPrefix[] = "tessarine_";

// A translation file `prefix``language`.qm of `folder`, installed; nothing when there is none or it
// cannot be read.
std::unique_ptr<QTranslator> Install(const QString& folder, const char* prefix, const QString& language) {
    auto translator = std::make_unique<QTranslator>();
    // Qt keeps a bare pointer to an installed translator, so the caller must hold the returned
    // object; on failure it is deleted here.
    if (!translator->load(QString::fromLatin1(prefix) + language, folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace

QString ChooseLanguage(const QStringList& uiLanguages, const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : uiLanguages) {
        const QString full = QString(name).replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = full.section(QLatin1Char('_'), 0, 0);
        // English ends the search at its place in the list: "fr", "en-GB", "de" without a French
        // file gives "en" even when a German one exists.
        if (language == QLatin1String("en"))
            return language;
        for (const QString& candidate : {full, language}) {
            if (dir.exists(QString::fromLatin1(kOwnPrefix) + candidate + QStringLiteral(".qm")))
                return candidate;
        }
    }
    return QStringLiteral("en");
}

QString TranslationsFolder(const QString& programFolder) {
    return DataFolderFor(programFolder) + QStringLiteral("/translations");
}

Translations::Translations(const QStringList& uiLanguages, const QString& folder, const QString& qtFolder)
    : language_(ChooseLanguage(uiLanguages, folder)) {
    if (language_ != QLatin1String("en")) {
        own_ = Install(folder, kOwnPrefix, language_);
        // QTranslator::load shortens the name at its underscores, so "de_AT" still finds
        // qtbase_de.qm when there is no file for the region.
        qt_ = Install(qtFolder, "qtbase_", language_);
    }
    current = this;
}

Translations::~Translations() {
    for (const auto& translator : {own_.get(), qt_.get()}) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
    if (current == this)
        current = nullptr;
}

QString Translations::Current() {
    return current ? current->Language() : QStringLiteral("en");
}

std::unique_ptr<Translations> InstallProgramTranslations() {
    return std::make_unique<Translations>(QLocale::system().uiLanguages(),
                                          TranslationsFolder(QCoreApplication::applicationDirPath()),
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
