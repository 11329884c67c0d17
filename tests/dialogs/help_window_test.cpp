// The Help Topics pages as shipped: the contents page links every page, the keyboard page lists every
// accelerator, and the search box finds the pages that hold all the words typed.
#include "dialogs/help.h"
#include "dialogs/help_window.h"
#include "resources/commands.h"
#include "resources/menus.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

const QString kFolder = QStringLiteral(TESSARINE_SOURCE_DIR "/share/help/en");

QSet<QString> LinksOf(const QString& html) {
    QSet<QString> links;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
    for (const QRegularExpressionMatch& match : href.globalMatch(html))
        links.insert(QUrl(match.captured(1)).fileName());
    return links;
}

QString Read(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

TEST(HelpPages, TheContentsLinkEveryPageAndEveryPageLinksBack) {
    const QDir dir(kFolder);
    const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_GT(pages.size(), 5);
    const QSet<QString> contents = LinksOf(Read(dir.filePath(QStringLiteral("index.html"))));
    EXPECT_TRUE(contents.contains(QString::fromLatin1(kKeyboardPage)));
    for (const QString& page : pages) {
        if (page == QLatin1String("index.html"))
            continue;
        EXPECT_TRUE(contents.contains(page)) << page.toStdString() << " is not in the contents";
        const QSet<QString> links = LinksOf(Read(dir.filePath(page)));
        EXPECT_TRUE(links.contains(QStringLiteral("index.html"))) << page.toStdString();
        for (const QString& link : links)
            EXPECT_TRUE(dir.exists(link) || link == QLatin1String(kKeyboardPage))
                << page.toStdString() << " links to a missing " << link.toStdString();
    }
}

TEST(HelpPages, TheKeyboardPageListsEveryAccelerator) {
    CHelpWindow window(kFolder);
    window.ShowPage(QString::fromLatin1(kKeyboardPage));
    const QString text = window.Browser()->toPlainText();
    for (const Accelerator& accelerator : Accelerators()) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(accelerator.keys))) << accelerator.keys;
        EXPECT_TRUE(text.contains(PlainCommandText(accelerator.command))) << accelerator.keys;
    }
}

TEST(HelpPages, SearchFindsThePagesHoldingEveryWord) {
    struct Case {
        const char* query;
        QStringList pages;
    };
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
    QTest::keyClicks(window.SearchBox(), QStringLiteral("Ctrl+J"));
    QTest::keyClick(window.SearchBox(), Qt::Key_Return);
    const QString html = window.Browser()->toHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("go-to-date.html")));
    EXPECT_TRUE(window.Browser()->toPlainText().contains(QStringLiteral("Go to Date")));
}

TEST(HelpPages, HelpContentsOpensOneHelpWindowAndReusesIt) {
    WinHelp(0, HelpCommand::Contents);
    WinHelp(0, HelpCommand::Contents);
    std::vector<CHelpWindow*> open;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<CHelpWindow*>(widget); window && window->isVisible())
            open.push_back(window);
    ASSERT_EQ(open.size(), 1u);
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
