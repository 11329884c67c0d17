#include "sections/addresses/address_exchange.h"

#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "binder/undo_history.h"
#include "data/archive_error.h"
#include "data/csv_exchange.h"
#include "data/record_change.h"
#include "data/tessarine_doc.h"
#include "resources/commands.h"
#include "resources/strings.h"

#include <QFileDialog>
#include <QGuiApplication>

namespace {

// "Name (*.a)|*.a|Other (*.b;*.c)|*.b;*.c|" as a Qt file dialog filter.
QString DialogFilter(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters.append(
            QStringLiteral("%1 (%2)").arg(parts[i].section(QLatin1String(" ("), 0, 0),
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

QString AddressExchange::AskFile(bool save) {
    const QString filter = DialogFilter(LoadString(StringId::ExchangeFilter));
    const QString suggested = LoadString(StringId::ExchangeFileName);
    if (fileDialog_)
        return fileDialog_(save, suggested);
    QFileDialog dialog(&view_, save ? QStringLiteral("Export") : QStringLiteral("Import"), QString(), filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(LoadString(StringId::ExchangeExtension).toLower());
    if (save)
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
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
    if (exporting) {
        try {
            ExportAddresses(document->Addresses(), path);
        } catch (const FileError& e) {
            ShowMessage(&view_,
                        MessageRequest{MessageFor(e, true), {}, QMessageBox::Warning, QMessageBox::Ok});
        }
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
