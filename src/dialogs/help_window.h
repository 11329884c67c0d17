#pragma once
// The Help Topics window: the help pages of the data folder's help/<language> folder in a browser, with a
// search box. The keyboard page is made from the accelerator table each time it is shown, so it never
// lists a key the program no longer has.
#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QTextBrowser;

// The name the contents page links to for the keyboard page.
inline constexpr char kKeyboardPage[] = "keyboard.html";

// The folder of `help` holding the pages in `language` ("de"), or the English one when there are none in it.
QString HelpPagesFolderIn(const QString& help, const QString& language);
// The help pages folder of the data folder in the language of the program's texts.
QString HelpPagesFolder();
// The page `name` of `folder`, or the English page of that name beside it when the folder has none: a
// language's help may lag behind the English pages.
QString HelpPagePath(const QString& folder, const QString& name);
// The keyboard page: every accelerator with the name of its command and what it does, as HTML.
QString KeyboardPageHtml();
// The pages of `folder` (file names, in name order) whose text holds every word of `query`, ignoring case.
QStringList SearchHelpPages(const QString& folder, const QString& query);

class CHelpWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CHelpWindow)

public:
    explicit CHelpWindow(const QString& folder, QWidget* parent = nullptr);

    // Shows a page of the folder by file name (the keyboard page too).
    void ShowPage(const QString& name);
    // Shows the list of pages that hold every word of `query`, each a link to its page.
    void Search(const QString& query);

    QTextBrowser* Browser() const { return browser_; }
    QLineEdit* SearchBox() const { return search_; }

private:
    QString folder_;
    QLineEdit* search_;
    QTextBrowser* browser_;
};

// Shows the one Help Topics window at page `name` of the help folder (its contents page when none is
// given), making it the first time, placed whole on the screen.
void ShowHelpTopics(const QString& name = {});
// Where the help window stands first on a screen whose free area is `available`: as large as it is
// wanted, or as the area leaves room for, centred in it.
QRect HelpWindowPlace(const QRect& available);
