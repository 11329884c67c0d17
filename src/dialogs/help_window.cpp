#include "dialogs/help_window.h"

#include "platform/data_paths.h"
#include "resources/commands.h"
#include "resources/menus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr char kContentsPage[] = "index.html";

// A browser that makes the keyboard page instead of reading it from a file.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::HtmlResource && name.fileName() == QLatin1String(kKeyboardPage))
            return KeyboardPageHtml();
        return QTextBrowser::loadResource(type, name);
    }
};

QString PlainTextOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

QString TitleOf(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QFileInfo(file).fileName();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(in.readAll()));
    const QString title = document.metaInformation(QTextDocument::DocumentTitle);
    return title.isEmpty() ? QFileInfo(file).fileName() : title;
}

} // namespace

QString HelpPagesFolder() {
    const QString help = DataFolderFor(QCoreApplication::applicationDirPath()) + QStringLiteral("/help/");
    const QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    if (!language.isEmpty() && QDir(help + language).exists(QString::fromLatin1(kContentsPage)))
        return help + language;
    return help + QStringLiteral("en");
}

QString KeyboardPageHtml() {
    QString rows;
    for (const Accelerator& accelerator : Accelerators()) {
        const QString prompt = CommandPrompt(accelerator.command).section(QLatin1Char('\n'), 0, 0);
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td>%3</td></tr>\n")
                    .arg(QString::fromUtf8(accelerator.keys).toHtmlEscaped(),
                         PlainCommandText(accelerator.command).toHtmlEscaped(), prompt.toHtmlEscaped());
    }
    return QStringLiteral(
               "<html><head><title>Keyboard</title></head><body><h1>Keyboard</h1>"
               "<p>These keys work anywhere in the planner's window.</p>"
               "<table cellpadding=\"3\">\n%1</table><p><a href=\"%2\">Contents</a></p></body></html>")
        .arg(rows, QString::fromLatin1(kContentsPage));
}

QStringList SearchHelpPages(const QString& folder, const QString& query) {
    const QStringList words = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList found;
    if (words.isEmpty())
        return found;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile in(dir.filePath(name));
        if (!in.open(QIODevice::ReadOnly))
            continue;
        const QString text = PlainTextOf(QString::fromUtf8(in.readAll()));
        if (std::all_of(words.begin(), words.end(),
                        [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); }))
            found << name;
    }
    return found;
}

CHelpWindow::CHelpWindow(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(folder), search_(new QLineEdit(this)),
      browser_(new HelpBrowser(this)) {
    setWindowTitle(QStringLiteral("Tessarine Help"));
    search_->setPlaceholderText(QStringLiteral("Search the help"));
    search_->setClearButtonEnabled(true);
    browser_->setSearchPaths({folder_});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    layout->addWidget(browser_);
    connect(search_, &QLineEdit::returnPressed, this, [this] { Search(search_->text()); });
    // Escape closes the window, as it does any dialog-like window of the desktop.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    resize(640, 560);
}

void CHelpWindow::ShowPage(const QString& name) {
    browser_->setSource(QUrl::fromLocalFile(QDir(folder_).filePath(name)));
}

void CHelpWindow::Search(const QString& query) {
    const QStringList pages = SearchHelpPages(folder_, query);
    QString html = QStringLiteral("<html><body><h1>Search: %1</h1>").arg(query.toHtmlEscaped());
    if (pages.isEmpty())
        html += QStringLiteral("<p>No page holds all these words.</p>");
    for (const QString& page : pages)
        html += QStringLiteral("<p><a href=\"%1\">%2</a></p>")
                    .arg(QUrl::fromLocalFile(QDir(folder_).filePath(page)).toString(),
                         TitleOf(QDir(folder_).filePath(page)).toHtmlEscaped());
    browser_->setHtml(html + QStringLiteral("</body></html>"));
}

void ShowHelpTopics() {
    static QPointer<CHelpWindow> window;
    if (!window) {
        window = new CHelpWindow(HelpPagesFolder());
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->ShowPage(QString::fromLatin1(kContentsPage));
    window->show();
    window->raise();
    window->activateWindow();
}
