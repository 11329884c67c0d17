// The shipped translations, read from their sources and as the program loads them: each text lupdate finds
// in the program has a finished translation in every shipped language, a translation keeps its source's
// arguments and rich-text tags, and no menu has two items with one shortcut letter.
#include "ts_file.h"

#include "resources/commands.h"
#include "resources/menus.h"
#include "support/lupdate_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>

namespace {

// What the checks catch, on texts written to break them.
TEST(TranslationChecks, CatchWhatATranslatorCanGetWrong) {
    // Each row states whether the two texts must agree in arguments and in tags, so rows marked
    // false prove that a mistake is noticed. "%1 de %1" fails against "%1 of %2" because
    // duplicates count: the lists are %1, %1 and %1, %2. "%L1" and "%1" differ as well, since the
    // L belongs to the argument. The percent sign of "50% done" starts no argument because a space
    // follows it.
    const struct {
        const char* source;
        const char* translation;
        bool sameArguments;
        bool sameTags;
    } cases[] = {
        {"Delete %1?", "%1 löschen?", true, true},
        {"Delete %1?", "Löschen?", false, true},
        {"%1 of %2", "%2 sur %1", true, true},
        {"%1 of %2", "%1 de %1", false, true},
        {"%n task(s)", "%n Aufgabe(n)", true, true},
        {"%n task(s)", "%1 Aufgabe(n)", false, true},
        {"%L1 pages", "%1 Seiten", false, true},
        {"50% done", "50 % fait", true, true},
        {"<b>%1</b><br>Version %2", "<b>%1</b><br>Versión %2", true, true},
        {"<b>%1</b><br>Version %2", "%1<br>Versión %2", true, false},
        {"See <a href=\"diary.html\">the Diary</a>", "Voir <a href=\"diary.html\">le journal</a>", true,
         true},
        {"See <a href=\"diary.html\">the Diary</a>", "Voir <a href=\"tasks.html\">le journal</a>", true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.translation);
        const QString source = QString::fromUtf8(c.source);
        const QString translation = QString::fromUtf8(c.translation);
        EXPECT_EQ(ArgumentsOf(source) == ArgumentsOf(translation), c.sameArguments);
        EXPECT_EQ(TagsOf(source) == TagsOf(translation), c.sameTags);
    }
    // The result is sorted by its text, not by place in the page: the id comes first in the HTML
    // but after the href in the list.
    EXPECT_EQ(
        LinksAndAnchorsOf(QStringLiteral(
            "<h2 id=\"keys\">Keys</h2><a name=\"top\"></a><p>See <a href=\"diary.html#new\">Diary</a>")),
        (QStringList{"href=diary.html#new", "id=keys", "name=top"}));
    EXPECT_EQ(MnemonicOf(QStringLiteral("Save &As...")), QStringLiteral("a"));
    EXPECT_EQ(MnemonicOf(QStringLiteral("Tom && &Jerry")), QStringLiteral("j"));
    EXPECT_EQ(MnemonicOf(QStringLiteral("Tom && Jerry")), QString());
    // Lower-casing makes Ö and ö one letter, and both texts are reported in the order given. "Neu"
    // and "Ende" have no letter, which must not count as a letter they share.
    EXPECT_EQ(MnemonicClashes({"&Öffnen", "&öffentlich", "&Speichern", "Neu", "Ende"}),
              (QStringList{"'ö' &Öffnen", "'ö' &öffentlich"}));
    EXPECT_TRUE(MnemonicClashes({"&Neu", "Ö&ffnen", "&Speichern", "Speichern &unter..."}).isEmpty());
}

// Only a translation neither unfinished nor vanished counts as done; plural forms come one by one.
TEST(TranslationChecks, ReadTheStateOfEachMessage) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tessarine_de.ts"));
    {
        // The inner block ends the life of the file object, which flushes and closes it before
        // ReadTsFile opens the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Strings</name>
    <message>
        <source>Delete %1?</source>
        <comment>120</comment>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation type="unfinished">Aufgaben</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s)</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Weg</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation></translation>
    </message>
</context>
</TS>
)");
    }
    const TsFile ts = ReadTsFile(path);
    EXPECT_EQ(ts.language, QStringLiteral("de"));
    // This must stop the test on a mismatch, because the loop below indexes the expected table by
    // the number of messages read.
    ASSERT_EQ(ts.messages.size(), 5);
    // The "Empty" row carries no type attribute and so reads as finished, though it has no forms.
    // Code that wants a usable translation has to ask for both.
    const struct {
        const char* source;
        const char* comment;
        QStringList forms;
        bool finished;
    } expected[] = {
        {"Delete %1?", "120", {"%1 löschen?"}, true},
        {"Tasks", "", {"Aufgaben"}, false},
        {"%n task(s)", "", {"%n Aufgabe", "%n Aufgaben"}, true},
        {"Gone", "", {"Weg"}, false},
        {"Empty", "", {}, true},
    };
    for (qsizetype i = 0; i < ts.messages.size(); ++i) {
        const TsMessage& message = ts.messages[i];
        SCOPED_TRACE(expected[i].source);
        EXPECT_EQ(message.context, QStringLiteral("Strings"));
        EXPECT_EQ(message.source, QString::fromUtf8(expected[i].source));
        EXPECT_EQ(message.comment, QString::fromUtf8(expected[i].comment));
        EXPECT_EQ(message.forms, expected[i].forms);
        EXPECT_EQ(message.finished, expected[i].finished);
    }
}

// The base class supplies found_, the messages that are looked up in the translation files.
// Files() reads the sources anew on each call, so the tests share no parsed state.
class ShippedTranslations : public LupdateTest {
protected:
    // Each shipped language with its source file read.
    static QList<TsFile> Files() {
        QList<TsFile> files;
        for (const QString& language : ShippedLanguages())
            files.append(ReadTsFile(ShippedTsFile(language)));
        return files;
    }
};

// The other tests loop over the languages and messages they find, so they would pass with nothing
// to look at; this one rules that out. The list is in name order and has to be extended when a
// language is added.
TEST_F(ShippedTranslations, ThereAreSome) {
    EXPECT_EQ(ShippedLanguages(), (QStringList{"de", "es", "fr"}));
    for (const TsFile& file : Files())
        EXPECT_FALSE(file.messages.isEmpty()) << file.language.toStdString();
}

// Fails while the translators are at work: it lists every text still to do.
TEST_F(ShippedTranslations, EveryTextIsTranslated) {
    for (const TsFile& file : Files()) {
        // The key is context, source and comment together, so one English text used under two
        // comments needs two translations.
        std::set<Message> done;
        for (const TsMessage& message : file.messages) {
            // An empty translation without a type attribute counts as finished, so the forms are
            // checked too.
            if (message.finished && !message.forms.isEmpty())
                done.insert({message.context, message.source, message.comment});
        }
        QStringList missing;
        // The lookup goes from the program's texts to the file, so entries the program no longer
        // uses do no harm here.
        for (const Message& message : found_) {
            if (!done.count(message))
                missing.append(std::get<0>(message) + QStringLiteral(": ") + std::get<1>(message));
        }
        EXPECT_TRUE(missing.isEmpty())
            << file.language.toStdString() << " lacks " << missing.size() << " translations:\n"
            << missing.join(u'\n').toStdString();
    }
}

// Messages in every state are checked, unfinished and vanished ones included. Each plural form is
// compared with the source by itself, so "Eine Aufgabe" for "%n task(s)" fails: it has no
// arguments where the source has %n.
TEST_F(ShippedTranslations, KeepTheArgumentsAndTagsOfTheirSources) {
    for (const TsFile& file : Files()) {
        SCOPED_TRACE(file.language.toStdString());
        for (const TsMessage& message : file.messages) {
            for (const QString& form : message.forms) {
                const std::string where =
                    (message.context + u' ' + message.source + QStringLiteral(" -> ") + form).toStdString();
                EXPECT_EQ(ArgumentsOf(form), ArgumentsOf(message.source)) << where;
                EXPECT_EQ(TagsOf(form), TagsOf(message.source)) << where;
            }
        }
    }
}

const QDir kHelp(QStringLiteral(TESSARINE_SOURCE_DIR "/share/help"));

// A page that cannot be opened reads as empty text and so has no links or anchors; callers that
// care whether the page exists must test that separately.
QString ReadPage(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Fails while the translators are at work: it lists every help page still to write.
TEST(ShippedHelp, EveryPageIsTranslated) {
    const QStringList pages =
        QDir(kHelp.filePath(QStringLiteral("en"))).entryList({QStringLiteral("*.html")});
    // With no English pages the loops below would find nothing missing and every language would
    // pass.
    ASSERT_FALSE(pages.isEmpty());
    for (const QString& language : ShippedLanguages()) {
        QStringList missing;
        for (const QString& page : pages) {
            if (!QFileInfo::exists(kHelp.filePath(language + u'/' + page)))
                missing.append(page);
        }
        EXPECT_TRUE(missing.isEmpty()) << "share/help/" << language.toStdString() << " lacks "
                                       << missing.join(QStringLiteral(", ")).toStdString();
    }
}

// The loop starts from the translated pages, so a page not yet written is no failure here, while a
// page without an English counterpart is.
TEST(ShippedHelp, TranslatedPagesKeepTheLinksAndAnchorsOfTheEnglishOnes) {
    const QDir english(kHelp.filePath(QStringLiteral("en")));
    for (const QString& language : ShippedLanguages()) {
        const QDir translated(kHelp.filePath(language));
        for (const QString& page : translated.entryList({QStringLiteral("*.html")})) {
            EXPECT_TRUE(english.exists(page))
                << language.toStdString() << "/" << page.toStdString() << " has no English page";
            EXPECT_EQ(LinksAndAnchorsOf(ReadPage(translated.filePath(page))),
                      LinksAndAnchorsOf(ReadPage(english.filePath(page))))
                << language.toStdString() << "/" << page.toStdString();
        }
    }
}

// Each popup's texts as the loaded translation reads them, named by the path of popups to it.
void CollectMenus(const std::vector<MenuItem>& items, const QString& path,
                  const std::function<void(const QString&, const QStringList&)>& visit) {
    // Popups inside this one are visited before it, because the recursion runs within the loop and
    // this level reports only at its end. Letters are therefore compared within one popup, never
    // between a popup and its parent.
    QStringList texts;
    QStringList alternates; // the letters of items removed while another stands in their place
    for (const MenuItem& item : items) {
        if (item.command == 0 || item.command == MenuItem::kRecentFiles)
            continue;
        // Only the part before the tab is the label; a text without a tab is kept whole.
        const QString text = MenuItemText(item).section(u'\t', 0, 0);
        const CommandInfo* command = FindCommand(item.command);
        // Show and Hide of one thing take turns in their place, one letter for both.
        if (command && command->rule == UpdateRule::Removed) {
            // Of several Removed items with the same letter only the first is kept, so they never
            // clash with each other. That first one still clashes with an ordinary item using its
            // letter. Items without a letter may be dropped here too, which changes nothing, since
            // they cannot clash.
            if (alternates.contains(MnemonicOf(text)))
                continue;
            alternates.append(MnemonicOf(text));
        }
        texts.append(text);
        if (item.command == MenuItem::kPopup)
            CollectMenus(item.items, path + QStringLiteral(" > ") + text, visit);
    }
    visit(path, texts);
}

// Every clash of shortcut letters in the menus as the installed translations read them.
QStringList MenuClashes() {
    // The texts are read during this call, so the answer depends on the translator installed at
    // that moment: callers install it first and remove it afterwards.
    QStringList all;
    for (const int id : MenuIds()) {
        CollectMenus(FindMenu(id)->items, QString::number(id),
                     [&](const QString& path, const QStringList& texts) {
                         const QStringList clashes = MnemonicClashes(texts);
                         if (!clashes.isEmpty())
                             all.append(path + QStringLiteral(": ") + clashes.join(QStringLiteral(", ")));
                     });
    }
    return all;
}

// A translation that gives every command the same letter.
class OneLetterTranslator : public QTranslator {
public:
    // "Cu&t" becomes "&XCut": the old mark goes and a new one is put in front. For other contexts,
    // and for texts without a mark, the null string tells Qt that there is no translation here, so
    // the source text shows through.
    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, "Commands") == 0 && QByteArray(source).contains('&')
                   ? QStringLiteral("&X") + QString::fromUtf8(source).remove(u'&')
                   : QString();
    }
    // No file is loaded into this translator, so the base class would report it as empty although
    // translate() supplies texts.
    bool isEmpty() const override { return false; }
};

TEST(MenuShortcutLetters, AClashIsFoundInTheMenusAsTranslated) {
    OneLetterTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The clashes are gathered while the translator is installed, and it is removed before the
    // check, so nothing reads through the local object later.
    const QStringList clashes = MenuClashes();
    QCoreApplication::removeTranslator(&translator);
    // Letters are reported in lower case but texts as shown, hence 'x' beside &XUndo. Other popups
    // clash too under this translator, so the test looks for this one line among the results.
    EXPECT_TRUE(clashes.contains(QStringLiteral("128 > &Edit: 'x' &XUndo, 'x' &XRedo, 'x' &XCut, 'x' &XCopy, "
                                                "'x' &XPaste, 'x' &XDelete, 'x' &XFind..., 'x' &XFind Next, "
                                                "'x' &XProperties...")))
        << clashes.join(u'\n').toStdString();
}

// English keeps the letters its texts were given; each translation chooses its own anew.
TEST(MenuShortcutLetters, NoMenuHasTwoItemsWithOneLetterInATranslation) {
    for (const QString& language : ShippedLanguages()) {
        // Each language gets its own translator, which must be removed before the end of the pass
        // destroys it.
        QTranslator translator;
        ASSERT_TRUE(translator.load(BuiltQmFile(language))) << language.toStdString();
        // A translation with nothing finished yet has nothing to check.
        if (translator.isEmpty())
            continue;
        // Qt's installTranslator returns false for an empty translator, so the skip above has to
        // come before this assertion.
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        const QStringList clashes = MenuClashes();
        // If it stayed installed, texts the next language lacks would be read from this one and
        // clashes would be blamed on the wrong language.
        QCoreApplication::removeTranslator(&translator);
        EXPECT_TRUE(clashes.isEmpty()) << language.toStdString() << ":\n"
                                       << clashes.join(u'\n').toStdString();
    }
}

} // namespace
