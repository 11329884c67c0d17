/*
 * Offers the installed printers and a PDF entry, and writes the choice into the caller's QPrinter.
 * A change in the list refreshes the details and enables the file field and Browse only for PDF.
 * The printer is changed in accept alone, so Cancel leaves it as it was. The PDF entry is
 * recognised by its place at the end of the list, not by its text.
 */
#include "printing/printer_dialog.h"

#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "platform/gui/plain_label.h"
#include "resources/strings.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

namespace Control {
inline constexpr int List = 1139;
inline constexpr int Status = 1099;
inline constexpr int Type = 1098;
inline constexpr int Where = 1101;
inline constexpr int Comment = 1100;
inline constexpr int File = 1040;
inline constexpr int Browse = 1025;
} // namespace Control

QLabel* Detail(int id, QWidget* parent) {
    auto* label = NewPlainLabel(parent);
    NumberControl(label, id, HelpId::PrinterDetails);
    // Lets the user mark and copy a detail, such as a printer's location.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString StateText(QPrinter::PrinterState state) {
    switch (state) {
    case QPrinter::Idle:
        return CTessarinePrinterDialog::tr("Ready");
    case QPrinter::Active:
        return CTessarinePrinterDialog::tr("Printing");
    case QPrinter::Aborted:
        return CTessarinePrinterDialog::tr("Stopped");
    case QPrinter::Error:
        return CTessarinePrinterDialog::tr("Error");
    }
    // Reached only for a state outside the four above; the status then stays blank.
    return {};
}

} // namespace

CTessarinePrinterDialog::CTessarinePrinterDialog(QPrinter& printer, QWidget* parent)
    : CContextHelpDialog(parent), printer_(printer), list_(new QComboBox(this)),
      status_(Detail(Control::Status, this)), type_(Detail(Control::Type, this)),
      where_(Detail(Control::Where, this)), comment_(Detail(Control::Comment, this)),
      file_(new QLineEdit(this)), browse_(new QPushButton(tr("&Browse..."), this)),
      ok_(new QPushButton(tr("OK"), this)), cancel_(new QPushButton(tr("Cancel"), this)) {
    setWindowTitle(tr("Printer"));
    setObjectName(QStringLiteral("197"));
    NumberControl(list_, Control::List, HelpId::PrinterList);
    NumberControl(file_, Control::File, HelpId::PrinterFile);
    NumberControl(browse_, Control::Browse, HelpId::PrinterBrowse);
    NumberControl(ok_, 1, HelpId::PrinterOk);
    NumberControl(cancel_, 2, HelpId::DialogCancel);
    ok_->setDefault(true);
    // An auto-default button takes Enter while it has the focus. With that off for Browse and
    // Cancel, OK remains the button that Enter presses.
    browse_->setAutoDefault(false);
    cancel_->setAutoDefault(false);

    const QStringList names = QPrinterInfo::availablePrinterNames();
    list_->addItems(names);
    // Must stay the last entry added, because PdfChosen and the index chosen below rely on it.
    list_->addItem(LoadString(StringId::PrintToPdfChoice));
    const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat || names.isEmpty();
    // With three printers the PDF entry has index 3, which is names.size(). A printer name that is
    // not in the list gives -1, which max turns into 0, the first printer.
    list_->setCurrentIndex(toPdf ? int(names.size())
                                 : std::max(0, int(names.indexOf(printer.printerName()))));
    // The field gets a usable path even when a real printer is selected, so switching to PDF needs
    // no typing.
    QString file = printer.outputFileName();
    if (file.isEmpty())
        file = QDir::home().filePath(QStringLiteral("Tessarine.pdf"));
    file_->setText(file);

    auto* box = new QGroupBox(tr("Printer"), this);
    NumberControl(box, 1075, HelpId::PrinterList);
    auto* nameLabel = new QLabel(tr("&Name:"), box);
    nameLabel->setBuddy(list_);
    auto* fileLabel = new QLabel(tr("&File:"), box);
    fileLabel->setBuddy(file_);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse_);
    auto* form = new QFormLayout(box);
    form->addRow(nameLabel, list_);
    form->addRow(tr("Status:"), status_);
    form->addRow(tr("Type:"), type_);
    form->addRow(tr("Where:"), where_);
    form->addRow(tr("Comment:"), comment_);
    form->addRow(fileLabel, fileRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    connect(list_, &QComboBox::currentIndexChanged, this, &CTessarinePrinterDialog::ShowDetails);
    connect(browse_, &QPushButton::clicked, this, &CTessarinePrinterDialog::Browse);
    connect(ok_, &QPushButton::clicked, this, &CTessarinePrinterDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &CTessarinePrinterDialog::reject);
    // Filling the list came before the connection and so triggered nothing; this call sets the
    // details and the enabled state for the first choice.
    ShowDetails();
}

// With three printers the list counts 4 entries, and only index 3 is the PDF choice.
bool CTessarinePrinterDialog::PdfChosen() const {
    return list_->currentIndex() == list_->count() - 1;
}

void CTessarinePrinterDialog::ShowDetails() {
    const bool pdf = PdfChosen();
    file_->setEnabled(pdf);
    browse_->setEnabled(pdf);
    if (pdf) {
        status_->setText(tr("Ready"));
        type_->setText(tr("PDF file"));
        where_->setText(tr("The file below"));
        comment_->clear();
        return;
    }
    // Looked up by name at each change, so the state shown is the one at the moment of choosing;
    // it is not updated while the entry stays selected.
    const QPrinterInfo info = QPrinterInfo::printerInfo(list_->currentText());
    status_->setText(StateText(info.state()));
    type_->setText(info.makeAndModel());
    where_->setText(info.location());
    comment_->setText(info.description());
}

void CTessarinePrinterDialog::Browse() {
    const QString file = QFileDialog::getSaveFileName(this, LoadString(StringId::PrintToPdf), file_->text(),
                                                      LoadString(StringId::PdfFiles));
    // An empty name means that the file dialog was cancelled; the path in the field is then kept.
    if (!file.isEmpty())
        file_->setText(file);
}

void CTessarinePrinterDialog::accept() {
    if (PdfChosen()) {
        QString file = file_->text().trimmed();
        // A blank path keeps the dialog open with the focus on the field, and the printer is not
        // touched.
        if (file.isEmpty()) {
            file_->setFocus();
            return;
        }
        // "plan" becomes "plan.pdf", while "Plan.PDF" stays as typed because case is ignored.
        if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            file += QStringLiteral(".pdf");
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(file);
    } else {
        // A file name left from an earlier PDF choice would send the job to that file instead of
        // the printer, so it is cleared.
        printer_.setOutputFileName(QString());
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(list_->currentText());
    }
    // Comes last, so the printer is already set when exec returns to the caller.
    CContextHelpDialog::accept();
}
