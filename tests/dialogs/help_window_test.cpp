// The Help Topics pages as shipped: the contents page links every page, the keyboard page lists every
// accelerator, and the search box finds the pages that hold all the words typed.
#include "dialogs/help.h"
#include "dialogs/help_window.h"
#include "resources/commands.h"
#include "resources/menus.h"
#include "resources/sections.h"
#include "resources/strings.h"
#include "support/test_fifo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

const QString kFolder = QStringLiteral(TESSARINE_SOURCE_DIR "/share/help/en");

// The pattern stops at a quote or a #, so href="index.html#top" counts as index.html, and a link
// within the page such as href="#top" gives nothing. The file name alone is kept, without any path
// before it, and the set drops repeats.
QSet<QString> LinksOf(const QString& html) {
    QSet<QString> links;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
    for (const QRegularExpressionMatch& match : href.globalMatch(html))
        links.insert(QUrl(match.captured(1)).fileName());
    return links;
}

// A file that can't be opened reads as an empty string, so a missing page shows up in the tests as
// missing links or text.
QString Read(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

TEST(HelpPages, TheContentsLinkEveryPageAndEveryPageLinksBack) {
    const QDir dir(kFolder);
    const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
    // The loop below passes trivially on an empty list, so a wrong folder has to stop the test
    // here.
    ASSERT_GT(pages.size(), 5);
    const QSet<QString> contents = LinksOf(Read(dir.filePath(QStringLiteral("index.html"))));
    EXPECT_TRUE(contents.contains(QString::fromLatin1(kKeyboardPage)));
    for (const QString& page : pages) {
        if (page == QLatin1String("index.html"))
            continue;
        EXPECT_TRUE(contents.contains(page)) << page.toStdString() << " is not in the contents";
        const QSet<QString> links = LinksOf(Read(dir.filePath(page)));
        EXPECT_TRUE(links.contains(QStringLiteral("index.html"))) << page.toStdString();
        // The keyboard page is accepted by name alone, so links to it pass even when the folder
        // has no such file. Any other link must name something present in the folder.
        for (const QString& link : links)
            EXPECT_TRUE(dir.exists(link) || link == QLatin1String(kKeyboardPage))
                << page.toStdString() << " links to a missing " << link.toStdString();
    }
}

// The text is taken from the browser after ShowPage, so the test covers what the reader sees, not
// the markup of a file. Both the key names and the command's plain text must appear for each entry
// of Accelerators().
TEST(HelpPages, TheKeyboardPageListsEveryAccelerator) {
    CHelpWindow window(kFolder);
    window.ShowPage(QString::fromLatin1(kKeyboardPage));
    const QString text = window.Browser()->toPlainText();
    for (const Accelerator& accelerator : Accelerators()) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(accelerator.keys))) << accelerator.keys;
        EXPECT_TRUE(text.contains(PlainCommandText(accelerator.command))) << accelerator.keys;
    }
}

TEST(HelpPages, TheKeyboardPageGivesTheKeysOfEverySection) {
    CHelpWindow window(kFolder);
    window.ShowPage(QString::fromLatin1(kKeyboardPage));
    const QString text = window.Browser()->toPlainText();
    const qsizetype heading = text.indexOf(QStringLiteral("Keys in each section"));
    ASSERT_GE(heading, 0);
    for (int i = 0; i < kSectionCount; ++i) {
        const QString name = LoadString(TraitsOf(static_cast<SectionId>(i)).nameId);
        // Below the heading, the section's row begins with its name and goes on with its keys.
        const QRegularExpression row(QStringLiteral("^%1\\s+\\S").arg(name),
                                     QRegularExpression::MultilineOption);
        EXPECT_GT(text.indexOf(row, heading), heading) << name.toStdString();
    }
}

// The menu texts of every menu the program has, without "&" and a trailing "...".
void CollectMenuTexts(const std::vector<MenuItem>& items, QSet<QString>& texts) {
    for (const MenuItem& item : items) {
        if (item.command == MenuItem::kPopup) {
            CollectMenuTexts(item.items, texts);
            continue;
        }
        if (item.command <= 0)
            continue;
        QString text = item.text ? QString::fromUtf8(item.text) : CommandText(item.command);
        text = text.section(u'\t', 0, 0).remove(u'&');
        if (text.endsWith(QLatin1String("...")))
            text.chop(3);
        texts.insert(text);
    }
}

// A user who meets a command in a menu can look it up: each is named, as the menu names it, on a page
// written about it (the keyboard page, made from the key table, does not count).
TEST(HelpPages, EveryMenuCommandIsNamedInSomePage) {
    QSet<QString> texts;
    for (int id : MenuIds())
        CollectMenuTexts(FindMenu(id)->items, texts);
    ASSERT_GT(texts.size(), 50);
    QString all;
    const QDir dir(kFolder);
    for (const QString& page : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        QTextDocument document;
        document.setHtml(Read(dir.filePath(page)));
        all += document.toPlainText() + u'\n';
    }
    for (const QString& text : texts) {
        const QRegularExpression named(QStringLiteral("(^|\\W)") + QRegularExpression::escape(text) +
                                           QStringLiteral("($|\\W)"),
                                       QRegularExpression::CaseInsensitiveOption);
        EXPECT_TRUE(named.match(all).hasMatch()) << text.toStdString() << " is named in no help page";
    }
}

// F1 opens the page of the section shown: each section names one that is there.
TEST(HelpPages, EverySectionHasAPageOfItsOwn) {
    for (const SectionTraits& section : AllSectionTraits())
        EXPECT_TRUE(QDir(kFolder).exists(QString::fromLatin1(section.helpPage))) << section.helpPage;
}

TEST(HelpPages, TheWindowStandsWholeOnTheScreen) {
    const struct {
        QRect available;
        QSize size;
    } cases[] = {
        {QRect(0, 27, 1440, 873), QSize(720, 793)}, // a 900-pixel screen below a panel
        {QRect(0, 0, 1920, 1040), QSize(720, 760)},
        {QRect(1920, 0, 800, 600), QSize(720, 520)}, // a second, small screen
    };
    for (const auto& c : cases) {
        const QRect place = HelpWindowPlace(c.available);
        EXPECT_TRUE(c.available.contains(place.adjusted(0, -30, 0, 10)))
            << place.y() << " " << place.height();
        EXPECT_EQ(place.center(), c.available.center());
        EXPECT_LE(place.height(), c.size.height());
    }
}

TEST(HelpPages, SearchFindsThePagesHoldingEveryWord) {
    struct Case {
        const char* query;
        QStringList pages;
    };
    // The lists are compared in order, so the order of the found pages counts too. A query of
    // blanks alone has no words and must find no pages, not every page.
    const Case cases[] = {
        {"Ctrl+M", {"go-to-supplement.html", "supplements.html"}},
        {"remove all", {"insert-supplements.html"}},
        {"REPEAT every", {"diary-event.html"}},
        {"  ", {}},
        {"xylophone", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SearchHelpPages(kFolder, QString::fromUtf8(c.query)), c.pages) << c.query;
}

TEST(HelpPages, TheSearchBoxShowsLinksToTheFoundPages) {
    CHelpWindow window(kFolder);
    window.ShowPage(QStringLiteral("index.html"));
    EXPECT_TRUE(window.Browser()->toPlainText().contains(QStringLiteral("Getting started")));
    // The keys go to the search box itself and Return starts the search; the result replaces the
    // page in the same browser. The link target is looked for in the HTML because plain text drops
    // it, and the title in the plain text.
    QTest::keyClicks(window.SearchBox(), QStringLiteral("Ctrl+J"));
    QTest::keyClick(window.SearchBox(), Qt::Key_Return);
    const QString html = window.Browser()->toHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("go-to-date.html")));
    EXPECT_TRUE(window.Browser()->toPlainText().contains(QStringLiteral("Go to Date")));
}

// A help folder is files on disk: a page that is a FIFO, a link to a device, or a page whose picture is one
// must neither block the search nor the help window, nor fill memory.
TEST(HelpPages, PagesAndPicturesThatAreNoSmallRegularFilesAreSkippedAtOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TestFifo fifo(dir.filePath("pipe.html"));
    ASSERT_TRUE(fifo.IsValid());
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.html")));
    {
        QFile page(dir.filePath("page.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><head><title>Page</title></head><body><p>Reminders</p>"
                   "<img src=\"pipe.html\"><img src=\"zero.html\"></body></html>");
    }
    QStringList found;
    EXPECT_TRUE(
        fifo.ReturnsAtOnce([&] { found = SearchHelpPages(dir.path(), QStringLiteral("Reminders")); }));
    EXPECT_EQ(found, QStringList{"page.html"});
    CHelpWindow window(dir.path());
    EXPECT_TRUE(fifo.ReturnsAtOnce([&] {
        window.ShowPage(QStringLiteral("page.html"));
        window.Browser()->document()->size(); // lays the page out, pictures and all
    }));
    EXPECT_TRUE(window.Browser()->toPlainText().contains(QStringLiteral("Reminders")));
}

TEST(HelpPages, HelpContentsOpensOneHelpWindowAndReusesIt) {
    WinHelp(0, HelpCommand::Contents);
    WinHelp(0, HelpCommand::Contents);
    // Only visible help windows are counted, so a second window opened by the second call would
    // make the count 2.
    std::vector<CHelpWindow*> open;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<CHelpWindow*>(widget); window && window->isVisible())
            open.push_back(window);
    ASSERT_EQ(open.size(), 1u);
    // Closed so that the window doesn't stay open for the tests that follow.
    open[0]->close();
}

TEST(HelpPages, EscapeClosesTheHelpWindow) {
    for (const bool inSearchBox : {false, true}) {
        CHelpWindow window(kFolder);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QWidget* focus = inSearchBox ? static_cast<QWidget*>(window.SearchBox()) : window.Browser();
        window.activateWindow();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible()) << (inSearchBox ? "from the search box" : "from the page");
    }
}

} // namespace

// A language's help pages are shown where it has them, the English ones where it has none yet.
TEST(HelpPages, EachPageComesInTheProgramsLanguageWhereItHasOne) {
    QTemporaryDir dir;
    const QDir root(dir.path());
    const auto write = [&](const char* name, const char* body) {
        ASSERT_TRUE(root.mkpath(QFileInfo(root.filePath(name)).path()));
        QFile page(root.filePath(name));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(QByteArray("<html><body><p>") + body + "</p></body></html>");
    };
    write("en/index.html", "Contents");
    write("en/diary.html", "The Diary");
    write("en/tasks.html", "The Tasks");
    write("de/index.html", "Inhalt");
    write("de/diary.html", "Das Tagebuch");
    write("fr/diary.html", "Le journal"); // no contents page: not a help of its own yet
    const struct {
        const char* language;
        const char* folder;
    } folders[] = {{"de", "de"}, {"fr", "en"}, {"en", "en"}, {"xx", "en"}};
    for (const auto& c : folders)
        EXPECT_EQ(HelpPagesFolderIn(root.path(), QString::fromLatin1(c.language)),
                  root.filePath(QString::fromLatin1(c.folder)))
            << c.language;

    CHelpWindow window(root.filePath("de"));
    const struct {
        const char* page;
        const char* text;
    } pages[] = {{"index.html", "Inhalt"}, {"diary.html", "Das Tagebuch"}, {"tasks.html", "The Tasks"}};
    for (const auto& c : pages) {
        window.ShowPage(QString::fromLatin1(c.page));
        EXPECT_EQ(window.Browser()->toPlainText(), QString::fromLatin1(c.text)) << c.page;
    }
    // A link of a German page to a page that has no German text yet.
    window.Browser()->setSource(QUrl::fromLocalFile(root.filePath("de/tasks.html")));
    EXPECT_EQ(window.Browser()->toPlainText(), QStringLiteral("The Tasks"));
}
