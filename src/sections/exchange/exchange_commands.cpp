#include "sections/exchange/exchange_commands.h"

#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "binder/undo_history.h"
#include "data/archive_error.h"
#include "data/csv_exchange.h"
#include "data/planner_exchange.h"
#include "data/tessarine_doc.h"
#include "resources/commands.h"
#include "resources/strings.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QThread>

#include <atomic>
#include <exception>
#include <optional>

namespace {

// "Name (*.a)|*.a|Other (*.b;*.c)|*.b;*.c|" as a Qt file dialog filter. Every entry of the list is read
// as comma-separated text, and written as the same text whatever its name: for saving only the first is
// offered, with the catch-all.
QString DialogFilter(const QString& pairs, bool save) {
    const QStringList parts = pairs.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        if (!save || i == 0 || parts[i + 1] == QLatin1String("*.*"))
            filters.append(QStringLiteral("%1 (%2)").arg(
                parts[i].section(QLatin1String(" ("), 0, 0),
                QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '))));
    return filters.join(QStringLiteral(";;"));
}

// Reads the file at `path` on a thread of its own. A reading that takes more than a moment shows a
// progress window, modal to the planner's, whose Cancel stops it while the window goes on painting.
// Throws what reading throws; nullopt when the user cancelled.
std::optional<ImportResult> ReadWithProgress(QWidget* window, const QString& path) {
    std::atomic_bool cancelled = false;
    ImportResult result;
    std::exception_ptr failure;
    std::unique_ptr<QThread> reader(QThread::create([&] {
        try {
            result = ReadImportFile(path, &cancelled);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    QObject::connect(reader.get(), &QThread::finished, &loop, &QEventLoop::quit);
    reader->start();
    constexpr int kMomentMs = 400;
    if (!reader->wait(QDeadlineTimer(kMomentMs))) {
        QProgressDialog progress(window);
        auto* label = new QLabel(&progress);
        label->setTextFormat(Qt::PlainText);
        progress.setLabel(label);
        progress.setLabelText(LoadString(StringId::ImportingFile).arg(QFileInfo(path).fileName()));
        progress.setRange(0, 0);
        progress.setWindowModality(Qt::WindowModal);
        QObject::connect(&progress, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });
        progress.show();
        loop.exec();
    }
    reader->wait();
    if (cancelled)
        return std::nullopt;
    if (failure)
        std::rethrow_exception(failure);
    return result;
}

} // namespace

bool ExchangeCommands::OnCommand(int id) {
    if (id != Cmd::Import && id != Cmd::Export)
        return false;
    Exchange(id == Cmd::Export);
    return true;
}

bool ExchangeCommands::OnUpdateCommand(int id, CommandState& state) {
    if (id != Cmd::Import && id != Cmd::Export)
        return false;
    state.enabled = view_.Document() != nullptr;
    return true;
}

QString ExchangeCommands::FileFilters(bool save) {
    QStringList filters{DialogFilter(LoadString(StringId::ExchangeFilter), save),
                        LoadString(StringId::ICalendarFilter), LoadString(StringId::VCardFilter)};
    if (save)
        filters.append(LoadString(StringId::VCard4Filter));
    return filters.join(QStringLiteral(";;"));
}

QString ExchangeCommands::AskFile(bool save) {
    // Calendars and contact cards sit beside the comma-separated formats; Export writes vCard 4.0 only
    // when that is chosen, since phones read 3.0 more widely.
    const QString filter = FileFilters(save);
    vcard4_ = false;
    const QString suggested = LoadString(StringId::ExchangeFileName);
    if (fileDialog_)
        return fileDialog_(save, suggested);
    QFileDialog dialog(&view_, CommandName(save ? Cmd::Export : Cmd::Import), QString(), filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(LoadString(StringId::ExchangeExtension).toLower());
    // A name typed without an extension gets the chosen format's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
        const qsizetype star = chosen.indexOf(QLatin1String("*."));
        if (star >= 0)
            dialog.setDefaultSuffix(chosen.mid(star + 2).section(QLatin1Char(')'), 0, 0).section(u' ', 0, 0));
    });
    if (save)
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    vcard4_ = dialog.selectedNameFilter() == LoadString(StringId::VCard4Filter);
    return dialog.selectedFiles().front();
}

void ExchangeCommands::Exchange(bool exporting) {
    CTessarineDoc* document = view_.Document();
    if (!document)
        return;
    if (view_.CurrentSection() != SectionId::Addresses)
        view_.SwitchToSection(SectionId::Addresses);
    const QString path = AskFile(exporting);
    if (path.isEmpty())
        return;
    const ExchangeFormat format = ImportFormatOf(path);
    if (exporting) {
        try {
            ExportPlannerFile(*document, path,
                              format == ExchangeFormat::VCard3 && vcard4_ ? ExchangeFormat::VCard4 : format);
        } catch (const FileError& e) {
            ShowMessage(&view_,
                        MessageRequest{MessageFor(e, true), {}, QMessageBox::Warning, QMessageBox::Ok});
        }
        return;
    }
    Import(*document, path, format);
}

void ExchangeCommands::Import(CTessarineDoc& document, const QString& path, ExchangeFormat format) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString message;
    bool failed = false;
    try {
        std::optional<ImportResult> read =
            format == ExchangeFormat::Other ? ReadAddressFile(path) : ReadWithProgress(&view_, path);
        if (!read) {
            QGuiApplication::restoreOverrideCursor();
            return;
        }
        ImportResult& result = *read;
        // The section that shows what came in: the diary, else the tasks, else the addresses.
        const SectionId shown = !result.diary.empty()   ? SectionId::Diary
                                : !result.tasks.empty() ? SectionId::Tasks
                                                        : SectionId::Addresses;
        // Every record of the file or none, as one step; doing it turns to the section and shows the first
        // record.
        view_.History().PushRecordChange(shown, CommandActionName(Cmd::Import),
                                         document.ImportChange(result));
        message = result.Summary(path);
    } catch (FileError& e) {
        if (e.Path().isEmpty())
            e.SetPath(path);
        message = ImportFailureMessage(e);
        failed = true;
    }
    QGuiApplication::restoreOverrideCursor();
    ShowMessage(&view_,
                MessageRequest{
                    message, {}, failed ? QMessageBox::Warning : QMessageBox::Information, QMessageBox::Ok});
}
