#include "printing/printer_dialog.h"

#include "dialogs/help.h"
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

#include <array>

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

constexpr std::array kHelpIds{
    HelpIdPair{Control::List, HelpId::PrinterList},
    HelpIdPair{Control::Status, HelpId::PrinterDetails},
    HelpIdPair{Control::Type, HelpId::PrinterDetails},
    HelpIdPair{Control::Where, HelpId::PrinterDetails},
    HelpIdPair{Control::Comment, HelpId::PrinterDetails},
    HelpIdPair{Control::File, HelpId::PrinterFile},
    HelpIdPair{Control::Browse, HelpId::PrinterBrowse},
    HelpIdPair{1, HelpId::PrinterOk},
    HelpIdPair{1075, HelpId::PrinterList},
    HelpIdPair{2, HelpId::DialogCancel},
};

QLabel* Detail(int id, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(id));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString StateText(QPrinter::PrinterState state) {
    switch (state) {
    case QPrinter::Idle:
        return QStringLiteral("Ready");
    case QPrinter::Active:
        return QStringLiteral("Printing");
    case QPrinter::Aborted:
        return QStringLiteral("Stopped");
    case QPrinter::Error:
        return QStringLiteral("Error");
    }
    return {};
}

} // namespace

CTessarinePrinterDialog::CTessarinePrinterDialog(QPrinter& printer, QWidget* parent)
    : CContextHelpDialog(parent), m_printer(printer), m_list(new QComboBox(this)),
      m_status(Detail(Control::Status, this)), m_type(Detail(Control::Type, this)),
      m_where(Detail(Control::Where, this)), m_comment(Detail(Control::Comment, this)),
      m_file(new QLineEdit(this)), m_browse(new QPushButton(QStringLiteral("&Browse..."), this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("Printer"));
    setObjectName(QStringLiteral("197"));
    m_list->setObjectName(QString::number(Control::List));
    m_file->setObjectName(QString::number(Control::File));
    m_browse->setObjectName(QString::number(Control::Browse));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);
    m_browse->setAutoDefault(false);
    m_cancel->setAutoDefault(false);

    const QStringList names = QPrinterInfo::availablePrinterNames();
    m_list->addItems(names);
    m_list->addItem(LoadString(StringId::PrintToPdfChoice));
    const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat || names.isEmpty();
    m_list->setCurrentIndex(toPdf ? int(names.size())
                                  : std::max(0, int(names.indexOf(printer.printerName()))));
    QString file = printer.outputFileName();
    if (file.isEmpty())
        file = QDir::home().filePath(QStringLiteral("Tessarine.pdf"));
    m_file->setText(file);

    auto* box = new QGroupBox(QStringLiteral("Printer"), this);
    box->setObjectName(QStringLiteral("1075"));
    auto* nameLabel = new QLabel(QStringLiteral("&Name:"), box);
    nameLabel->setBuddy(m_list);
    auto* fileLabel = new QLabel(QStringLiteral("&File:"), box);
    fileLabel->setBuddy(m_file);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_browse);
    auto* form = new QFormLayout(box);
    form->addRow(nameLabel, m_list);
    form->addRow(QStringLiteral("Status:"), m_status);
    form->addRow(QStringLiteral("Type:"), m_type);
    form->addRow(QStringLiteral("Where:"), m_where);
    form->addRow(QStringLiteral("Comment:"), m_comment);
    form->addRow(fileLabel, fileRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    connect(m_list, &QComboBox::currentIndexChanged, this, &CTessarinePrinterDialog::ShowDetails);
    connect(m_browse, &QPushButton::clicked, this, &CTessarinePrinterDialog::Browse);
    connect(m_ok, &QPushButton::clicked, this, &CTessarinePrinterDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CTessarinePrinterDialog::reject);
    ShowDetails();
}

std::span<const HelpIdPair> CTessarinePrinterDialog::GetHelpIds() const {
    return kHelpIds;
}

bool CTessarinePrinterDialog::PdfChosen() const {
    return m_list->currentIndex() == m_list->count() - 1;
}

void CTessarinePrinterDialog::ShowDetails() {
    const bool pdf = PdfChosen();
    m_file->setEnabled(pdf);
    m_browse->setEnabled(pdf);
    if (pdf) {
        m_status->setText(QStringLiteral("Ready"));
        m_type->setText(QStringLiteral("PDF file"));
        m_where->setText(QStringLiteral("The file below"));
        m_comment->clear();
        return;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(m_list->currentText());
    m_status->setText(StateText(info.state()));
    m_type->setText(info.makeAndModel());
    m_where->setText(info.location());
    m_comment->setText(info.description());
}

void CTessarinePrinterDialog::Browse() {
    const QString file = QFileDialog::getSaveFileName(this, LoadString(StringId::PrintToPdf), m_file->text(),
                                                      LoadString(StringId::PdfFiles));
    if (!file.isEmpty())
        m_file->setText(file);
}

void CTessarinePrinterDialog::accept() {
    if (PdfChosen()) {
        QString file = m_file->text().trimmed();
        if (file.isEmpty()) {
            m_file->setFocus();
            return;
        }
        if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            file += QStringLiteral(".pdf");
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(file);
    } else {
        m_printer.setOutputFileName(QString());
        m_printer.setOutputFormat(QPrinter::NativeFormat);
        m_printer.setPrinterName(m_list->currentText());
    }
    CContextHelpDialog::accept();
}
