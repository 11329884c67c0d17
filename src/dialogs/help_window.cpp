/*
 * Shows the help pages in a browser window with a search box. ShowHelpTopics picks the folder for
 * the current language, makes or reuses one window and gives it a page name, which the window
 * turns into a file URL. The browser then asks loadResource for the contents, which builds the
 * keyboard page in memory and reads everything else through the size-capped reader. A search reads
 * the folder's pages afresh and shows its hits as generated HTML, whose links load the same way.
 */
#include "dialogs/help_window.h"

#include "platform/data_paths.h"
#include "platform/regular_file.h"
#include "platform/translations.h"
#include "resources/commands.h"
#include "resources/menus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr char kContentsPage[] = "index.html";
// A help page or a picture on one is a few kilobytes; the cap keeps a replaced file from filling memory.
constexpr std::size_t kMaxHelpFile = 4 * 1024 * 1024;

// The help page or picture file at `path`, read through the bounded reader; nothing for a FIFO, a device
// or anything too large.
std::optional<QByteArray> ReadHelpFile(const QString& path) {
    return RegularFile::ReadSmallFile(path, kMaxHelpFile);
}

// A browser that makes the keyboard page instead of reading it from a file, and reads every other page and
// picture itself: only local regular files of a bounded size.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // The browser asks here for the page itself and for the pictures and style sheets it names; an
    // empty QVariant means nothing could be loaded.
    QVariant loadResource(int type, const QUrl& name) override {
        // Matched by file name before any file is looked for, so the keyboard page need not exist
        // on disk.
        if (type == QTextDocument::HtmlResource && name.fileName() == QLatin1String(kKeyboardPage))
            return KeyboardPageHtml();
        // A relative name is taken from the page being shown: beside help/de/index.html, "a.png"
        // becomes help/de/a.png.
        const QUrl url = source().resolved(name);
        if (!url.isLocalFile())
            return {};
        const QString file = url.toLocalFile();
        // Splitting the path lets HelpPagePath try the English folder for pictures and followed
        // links too, not just for pages opened through ShowPage.
        const auto bytes = ReadHelpFile(HelpPagePath(QFileInfo(file).path(), QFileInfo(file).fileName()));
        if (!bytes)
            return {};
        // Text is decoded as UTF-8 whatever encoding the page declares; pictures go back as raw
        // bytes for the document to decode.
        if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
            return QString::fromUtf8(*bytes);
        return *bytes;
    }
};

// Going through QTextDocument drops tags and decodes entities, so a search for "table" matches the
// words a reader sees and not the markup.
QString PlainTextOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

QString TitleOf(const QString& file) {
    const auto bytes = ReadHelpFile(file);
    if (!bytes)
        return QFileInfo(file).fileName();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(*bytes));
    const QString title = document.metaInformation(QTextDocument::DocumentTitle);
    return title.isEmpty() ? QFileInfo(file).fileName() : title;
}

} // namespace

QString HelpPagesFolderIn(const QString& help, const QString& language) {
    // A language counts as present only when its folder holds the contents page: an empty "de"
    // folder gives help/en, which is returned unchecked.
    if (QDir(help).exists(language + u'/' + QString::fromLatin1(kContentsPage)))
        return help + u'/' + language;
    return help + QStringLiteral("/en");
}

QString HelpPagesFolder() {
    return HelpPagesFolderIn(DataFolderFor(QCoreApplication::applicationDirPath()) + QStringLiteral("/help"),
                             Translations::Current());
}

QString HelpPagePath(const QString& folder, const QString& name) {
    const QString page = QDir(folder).filePath(name);
    if (QFileInfo::exists(page))
        return page;
    // Only the bare file name is looked for in the English folder. When that is missing too, the
    // path first asked for comes back, which ShowPage needs for a keyboard page that is not on
    // disk.
    const QString english = QDir::cleanPath(folder + QStringLiteral("/../en/") + QFileInfo(name).fileName());
    return QFileInfo::exists(english) ? english : page;
}

QString KeyboardPageHtml() {
    QString rows;
    for (const Accelerator& accelerator : Accelerators()) {
        // Only the prompt's first line is wanted: "Saves it\nSave" gives "Saves it".
        const QString prompt = CommandPrompt(accelerator.command).section(QLatin1Char('\n'), 0, 0);
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td>%3</td></tr>\n")
                    .arg(QString::fromUtf8(accelerator.keys).toHtmlEscaped(),
                         PlainCommandText(accelerator.command).toHtmlEscaped(), prompt.toHtmlEscaped());
    }
    // The keys each section answers on its pages, beside the commands' keys above.
    const struct {
        const char* section;
        const char* keys;
    } sectionKeys[] = {
        {QT_TRANSLATE_NOOP("CHelpWindow", "Every section"),
         QT_TRANSLATE_NOOP("CHelpWindow",
                           "Tab and Shift+Tab go to the next and the previous section. Shift+F10 "
                           "or the Menu key opens the menu of the selected line. Insert adds an "
                           "entry to the section shown.")},
        {QT_TRANSLATE_NOOP("CHelpWindow", "Diary"),
         QT_TRANSLATE_NOOP("CHelpWindow",
                           "Up and Down step through the lines of the selected day and on to the "
                           "days before and after it; Left and Right go to the facing day. Enter "
                           "opens the selected line, Delete removes it, Alt+Enter shows its "
                           "properties.")},
        {QT_TRANSLATE_NOOP("CHelpWindow", "Tasks"),
         QT_TRANSLATE_NOOP("CHelpWindow",
                           "Up and Down select the task before or after; Space ticks or unticks "
                           "the selected task.")},
        {QT_TRANSLATE_NOOP("CHelpWindow", "Addresses"),
         QT_TRANSLATE_NOOP("CHelpWindow",
                           "Up and Down select the address before or after, turning the pages; "
                           "a letter goes to its page of the index; Enter opens the selected "
                           "address.")},
        {QT_TRANSLATE_NOOP("CHelpWindow", "Calendar"),
         QT_TRANSLATE_NOOP("CHelpWindow",
                           "The arrow keys move the framed day by a day or a week; Page Up and "
                           "Page Down turn the pages; Enter opens the framed day in the Diary.")},
        {QT_TRANSLATE_NOOP("CHelpWindow", "Supplements"),
         QT_TRANSLATE_NOOP("CHelpWindow",
                           "Page Up and Page Down turn the pages, Home and End go to the first and "
                           "last pages, as in every section.")},
    };
    QString sections;
    // QT_TRANSLATE_NOOP above only marks the texts for translation; the lookup happens here, on
    // each call, so the page follows the current language.
    for (const auto& row : sectionKeys)
        sections +=
            QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>\n")
                .arg(CHelpWindow::tr(row.section).toHtmlEscaped(), CHelpWindow::tr(row.keys).toHtmlEscaped());
    // The rows are already HTML and go in unescaped. One arg call with all the values fills the
    // places in a single pass, so a "%5" inside a row stays as it is; chained calls would replace
    // it.
    return QStringLiteral(
               "<html><head><title>%1</title></head><body><h1>%1</h1><p>%2</p>"
               "<table cellpadding=\"3\">\n%3</table><h2>%6</h2><table cellpadding=\"3\">\n%7</table>"
               "<p><a href=\"%4\">%5</a></p></body></html>")
        .arg(CHelpWindow::tr("Keyboard"),
             CHelpWindow::tr("These keys work anywhere in the planner's window."), rows,
             QString::fromLatin1(kContentsPage), CHelpWindow::tr("Contents"),
             CHelpWindow::tr("Keys in each section"), sections);
}

QStringList SearchHelpPages(const QString& folder, const QString& query) {
    const QStringList words = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList found;
    // Without this, a blank query would match every page, since all_of is true for no words.
    if (words.isEmpty())
        return found;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        const auto bytes = ReadHelpFile(dir.filePath(name));
        if (!bytes)
            continue;
        const QString text = PlainTextOf(QString::fromUtf8(*bytes));
        // Words may stand anywhere and in any order, and match inside longer ones: "key" finds
        // "keyboard".
        if (std::all_of(words.begin(), words.end(),
                        [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); }))
            found << name;
    }
    return found;
}

CHelpWindow::CHelpWindow(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(folder), search_(new QLineEdit(this)),
      browser_(new HelpBrowser(this)) {
    setWindowTitle(tr("Tessarine Help"));
    search_->setPlaceholderText(tr("Search the help"));
    search_->setClearButtonEnabled(true);
    browser_->setSearchPaths({folder_});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    layout->addWidget(browser_);
    // Searching waits for Enter because each search reads and parses every page of the folder.
    connect(search_, &QLineEdit::returnPressed, this, [this] { Search(search_->text()); });
    // Escape closes the window, as it does any dialog-like window of the desktop.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

// The fallback is settled before the URL is set, so an English page's relative links resolve in
// the English folder.
void CHelpWindow::ShowPage(const QString& name) {
    browser_->setSource(QUrl::fromLocalFile(HelpPagePath(folder_, name)));
}

void CHelpWindow::Search(const QString& query) {
    const QStringList pages = SearchHelpPages(folder_, query);
    QString html = QStringLiteral("<html><body><h1>%1</h1>").arg(tr("Search: %1").arg(query.toHtmlEscaped()));
    if (pages.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(tr("No page holds all these words."));
    // Full file URLs keep the links independent of whichever page was the browser's source before
    // the search.
    for (const QString& page : pages)
        html += QStringLiteral("<p><a href=\"%1\">%2</a></p>")
                    .arg(QUrl::fromLocalFile(QDir(folder_).filePath(page)).toString(),
                         TitleOf(QDir(folder_).filePath(page)).toHtmlEscaped());
    browser_->setHtml(html + QStringLiteral("</body></html>"));
}

QRect HelpWindowPlace(const QRect& available) {
    // Room for a window manager's frame and title above and below.
    constexpr int kFrame = 40;
    // On a free area of 640 by 480 this gives 600 by 400, centred with 40 pixels above and below;
    // on 1920 by 1040 the wanted 720 by 760 fits.
    const QSize size(std::min(720, available.width() - kFrame),
                     std::min(760, available.height() - 2 * kFrame));
    QRect place(QPoint(), size);
    place.moveCenter(available.center());
    return place;
}

void ShowHelpTopics(const QString& name) {
    // The window deletes itself on closing, which sets the QPointer to null, so the next call
    // makes a new one with the language then current. A plain pointer would dangle.
    static QPointer<CHelpWindow> window;
    if (!window) {
        window = new CHelpWindow(HelpPagesFolder());
        window->setAttribute(Qt::WA_DeleteOnClose);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->setGeometry(HelpWindowPlace(screen->availableGeometry()));
    }
    // The place is set only for a new window, so one already open stays where the user moved it;
    // show alone would not bring it to the front.
    window->ShowPage(name.isEmpty() ? QString::fromLatin1(kContentsPage) : name);
    window->show();
    window->raise();
    window->activateWindow();
}
