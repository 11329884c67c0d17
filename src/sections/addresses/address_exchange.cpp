#include "sections/addresses/address_exchange.h"

#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "binder/undo_history.h"
#include "data/archive_error.h"
#include "data/csv_exchange.h"
#include "data/planner_exchange.h"
#include "data/record_change.h"
#include "data/tessarine_doc.h"
#include "resources/commands.h"
#include "resources/strings.h"

#include <QFileDialog>
#include <QGuiApplication>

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

} // namespace

bool AddressExchange::OnCommand(int id) {
    if (id != Cmd::Import && id != Cmd::Export)
        return false;
    Exchange(id == Cmd::Export);
    return true;
}

bool AddressExchange::OnUpdateCommand(int id, CommandState& state) {
    if (id != Cmd::Import && id != Cmd::Export)
        return false;
    state.enabled = view_.Document() != nullptr;
    return true;
}

QString AddressExchange::FileFilters(bool save) {
    QStringList filters{DialogFilter(LoadString(StringId::ExchangeFilter), save),
                        LoadString(StringId::ICalendarFilter), LoadString(StringId::VCardFilter)};
    if (save)
        filters.append(LoadString(StringId::VCard4Filter));
    return filters.join(QStringLiteral(";;"));
}

QString AddressExchange::AskFile(bool save) {
    // Calendars and contact cards sit beside the comma-separated formats; Export writes vCard 4.0 only
    // when that is chosen, since phones read 3.0 more widely.
    const QString filter = FileFilters(save);
    vcard4_ = false;
    const QString suggested = LoadString(StringId::ExchangeFileName);
    if (fileDialog_)
        return fileDialog_(save, suggested);
    QFileDialog dialog(&view_, save ? QStringLiteral("Export") : QStringLiteral("Import"), QString(), filter);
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

void AddressExchange::Exchange(bool exporting) {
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
    if (format != ExchangeFormat::Other) {
        ImportCalendarOrCards(*document, path);
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<CItem*> before = HeldRecords(document->Addresses());
    QString failure;
    try {
        ImportAddresses(document->Addresses(), path);
    } catch (const FileError& e) {
        failure = MessageFor(e, false);
    }
    // One step for the whole import, addresses read before a damaged line among them; doing it shows
    // the first address imported.
    RecordChange change;
    change.SwapInAdded(document->Addresses(), before);
    view_.History().PushRecordChange(SectionId::Addresses, CommandActionName(Cmd::Import), std::move(change));
    QGuiApplication::restoreOverrideCursor();
    if (!failure.isEmpty())
        ShowMessage(&view_, MessageRequest{failure, {}, QMessageBox::Warning, QMessageBox::Ok});
}

void AddressExchange::ImportCalendarOrCards(CTessarineDoc& document, const QString& path) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString message;
    bool failed = false;
    try {
        ImportResult result = ReadImportFile(path);
        message = result.Summary(path);
        // The section that shows what came in: the diary, else the tasks, else the addresses.
        const SectionId shown = !result.diary.empty()   ? SectionId::Diary
                                : !result.tasks.empty() ? SectionId::Tasks
                                                        : SectionId::Addresses;
        ItemStore* const stores[] = {&document.Diary(), &document.Tasks(), &document.Addresses()};
        std::vector<std::vector<CItem*>> before;
        for (const ItemStore* store : stores)
            before.push_back(HeldRecords(*store));
        // Into the document at once, every record of the file or none, then one step for all of them;
        // doing it turns to the section and shows the first record.
        document.AddImported(std::move(result));
        RecordChange change;
        for (size_t i = 0; i < std::size(stores); ++i)
            change.SwapInAdded(*stores[i], before[i]);
        view_.History().PushRecordChange(shown, CommandActionName(Cmd::Import), std::move(change));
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
