/*
 * Turns a command line into one PNG of the main window and an exit code. RunRender refuses
 * unusable options before anything starts, then reroutes message boxes, starts the application in
 * command-line mode and lets RenderMainWindow set size, section and date before it grabs the
 * window. The message handler has to be in place before InitInstance, since starting can itself
 * raise a message. The result is 2 for unusable arguments, 1 for a failed start, a failed write or
 * a message shown along the way, and 0 otherwise.
 */
#include "app/render.h"

#include "app/command_line.h"
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "data/terminal_text.h"
#include "datetime/clock.h"
#include "datetime/date_parse.h"
#include "resources/strings.h"

#include <QApplication>
#include <QDate>
#include <QPixmap>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>

RenderOptions RenderOptionsFrom(const CommandLine& line) {
    RenderOptions options;
    options.output = line.Value(QStringLiteral("render"));
    options.section = line.Value(QStringLiteral("section"));
    options.date = line.Value(QStringLiteral("date"));
    options.files = line.Files();
    // The text must split at a lowercase x into exactly two integers from 100 to 8192: "800x600"
    // gives 800 by 600, while "800" has one part, leaves both flags false and sets the error.
    // Without the option the default size stays.
    if (line.IsSet(QStringLiteral("size"))) {
        const QStringList parts = line.Value(QStringLiteral("size")).split(QLatin1Char('x'));
        bool okW = false, okH = false;
        const int w = parts.size() == 2 ? parts[0].toInt(&okW) : 0;
        const int h = parts.size() == 2 ? parts[1].toInt(&okH) : 0;
        if (!okW || !okH || w < 100 || h < 100 || w > 8192 || h > 8192)
            options.error =
                QCoreApplication::translate("CommandLine", "--size wants WIDTHxHEIGHT between 100 and 8192");
        else
            options.size = QSize(w, h);
    }
    // An error already found in the size is kept, so the first problem is the one reported.
    if (options.output.isEmpty() && options.error.isEmpty())
        options.error = QCoreApplication::translate("CommandLine", "--render needs a file name");
    return options;
}

// A name may match either the LoadString or the SourceString form of a section's name; the first
// section that matches wins.
std::optional<SectionId> SectionByName(const QString& name) {
    for (const SectionTraits& section : AllSectionTraits())
        if (LoadString(section.nameId).compare(name, Qt::CaseInsensitive) == 0 ||
            SourceString(section.nameId).compare(name, Qt::CaseInsensitive) == 0)
            return section.id;
    return std::nullopt;
}

namespace {

// ISO text is tried first, so "2024-03-05" becomes day 5, month 3, year 2024; other text goes to
// ParseDate together with today's date.
TimeValue DateFromText(const QString& text) {
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    if (iso.isValid())
        return MakeTime(iso.day(), iso.month(), iso.year());
    return ParseDate(text, Today());
}

} // namespace

int RenderMainWindow(CTessarineApp& app, const RenderOptions& options) {
    CMainFrame* frame = app.Frame();
    CTessarineView* view = app.View();
    frame->setGeometry(QRect(QPoint(0, 0), options.size));
    frame->show();
    QApplication::processEvents();
    if (!options.section.isEmpty()) {
        const std::optional<SectionId> section = SectionByName(options.section);
        if (!section) {
            ReportOnStandardError(
                QCoreApplication::translate("CommandLine", "no section is called %1").arg(options.section));
            return 2;
        }
        view->SwitchToSection(*section);
    }
    if (!options.date.isEmpty()) {
        const TimeValue date = DateFromText(options.date);
        if (date == kNoDate) {
            ReportOnStandardError(
                QCoreApplication::translate("CommandLine", "%1 is not a date").arg(options.date));
            return 2;
        }
        view->GoToDiaryDate(date);
    }
    // Command states and queued events are settled after the section and date are set, so that the
    // grab shows their effect.
    frame->UpdateCommandUi();
    QApplication::processEvents();
    const QPixmap picture = frame->grab();
    if (!picture.save(options.output, "PNG")) {
        ReportOnStandardError(
            QCoreApplication::translate("CommandLine", "cannot write %1").arg(options.output));
        return 1;
    }
    return 0;
}

void ReportOnStandardError(const QString& text) {
    QTextStream err(stderr);
    ReportError(err, text);
}

std::shared_ptr<bool> ReportMessagesOnStandardError() {
    // The flag is shared because the handler goes on using it after this function has returned.
    const auto reported = std::make_shared<bool>(false);
    SetMessageHandler([reported](const MessageRequest& request) {
        ReportOnStandardError(request.text);
        *reported = true;
        // With no one to press a button, a box takes the answer that changes least.
        for (const QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
            if (request.buttons.testFlag(b))
                return b;
        return QMessageBox::NoButton;
    });
    return reported;
}

int RunRender(CTessarineApp& app, const RenderOptions& options) {
    if (!options.error.isEmpty()) {
        ReportOnStandardError(options.error);
        return 2;
    }
    const std::shared_ptr<bool> reported = ReportMessagesOnStandardError();
    app.SetCommandLineMode(true);
    if (!app.InitInstance(options.files))
        return 1;
    const int result = RenderMainWindow(app, options);
    // A failure code from the painting wins; a picture that was written while a message was
    // reported still gives 1.
    return result != 0 ? result : *reported ? 1 : 0;
}

int RunRenderMode(const CommandLine& line) {
    CTessarineApp app;
    return RunRender(app, RenderOptionsFrom(line));
}
