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
    : CContextHelpDialog(parent), mPrinter_(printer), mList_(new QComboBox(this)),
      mStatus_(Detail(Control::Status, this)), mType_(Detail(Control::Type, this)),
      mWhere_(Detail(Control::Where, this)), mComment_(Detail(Control::Comment, this)),
      mFile_(new QLineEdit(this)), mBrowse_(new QPushButton(QStringLiteral("&Browse..."), this)),
      mOk_(new QPushButton(QStringLiteral("OK"), this)),
      mCancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("Printer"));
    setObjectName(QStringLiteral("197"));
    mList_->setObjectName(QString::number(Control::List));
    mFile_->setObjectName(QString::number(Control::File));
    mBrowse_->setObjectName(QString::number(Control::Browse));
    mOk_->setObjectName(QStringLiteral("1"));
    mCancel_->setObjectName(QStringLiteral("2"));
    mOk_->setDefault(true);
    mBrowse_->setAutoDefault(false);
    mCancel_->setAutoDefault(false);

    const QStringList names = QPrinterInfo::availablePrinterNames();
    mList_->addItems(names);
    mList_->addItem(LoadString(StringId::PrintToPdfChoice));
    const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat || names.isEmpty();
    mList_->setCurrentIndex(toPdf ? int(names.size())
                                  : std::max(0, int(names.indexOf(printer.printerName()))));
    QString file = printer.outputFileName();
    if (file.isEmpty())
        file = QDir::home().filePath(QStringLiteral("Tessarine.pdf"));
    mFile_->setText(file);

    auto* box = new QGroupBox(QStringLiteral("Printer"), this);
    box->setObjectName(QStringLiteral("1075"));
    auto* nameLabel = new QLabel(QStringLiteral("&Name:"), box);
    nameLabel->setBuddy(mList_);
    auto* fileLabel = new QLabel(QStringLiteral("&File:"), box);
    fileLabel->setBuddy(mFile_);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(mFile_, 1);
    fileRow->addWidget(mBrowse_);
    auto* form = new QFormLayout(box);
    form->addRow(nameLabel, mList_);
    form->addRow(QStringLiteral("Status:"), mStatus_);
    form->addRow(QStringLiteral("Type:"), mType_);
    form->addRow(QStringLiteral("Where:"), mWhere_);
    form->addRow(QStringLiteral("Comment:"), mComment_);
    form->addRow(fileLabel, fileRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mOk_);
    buttons->addWidget(mCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    connect(mList_, &QComboBox::currentIndexChanged, this, &CTessarinePrinterDialog::ShowDetails);
    connect(mBrowse_, &QPushButton::clicked, this, &CTessarinePrinterDialog::Browse);
    connect(mOk_, &QPushButton::clicked, this, &CTessarinePrinterDialog::accept);
    connect(mCancel_, &QPushButton::clicked, this, &CTessarinePrinterDialog::reject);
    ShowDetails();
}

std::span<const HelpIdPair> CTessarinePrinterDialog::GetHelpIds() const {
    return kHelpIds;
}

bool CTessarinePrinterDialog::PdfChosen() const {
    return mList_->currentIndex() == mList_->count() - 1;
}

void CTessarinePrinterDialog::ShowDetails() {
    const bool pdf = PdfChosen();
    mFile_->setEnabled(pdf);
    mBrowse_->setEnabled(pdf);
    if (pdf) {
        mStatus_->setText(QStringLiteral("Ready"));
        mType_->setText(QStringLiteral("PDF file"));
        mWhere_->setText(QStringLiteral("The file below"));
        mComment_->clear();
        return;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(mList_->currentText());
    mStatus_->setText(StateText(info.state()));
    mType_->setText(info.makeAndModel());
    mWhere_->setText(info.location());
    mComment_->setText(info.description());
}

void CTessarinePrinterDialog::Browse() {
    const QString file = QFileDialog::getSaveFileName(this, LoadString(StringId::PrintToPdf), mFile_->text(),
                                                      LoadString(StringId::PdfFiles));
    if (!file.isEmpty())
        mFile_->setText(file);
}

void CTessarinePrinterDialog::accept() {
    if (PdfChosen()) {
        QString file = mFile_->text().trimmed();
        if (file.isEmpty()) {
            mFile_->setFocus();
            return;
        }
        if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            file += QStringLiteral(".pdf");
        mPrinter_.setOutputFormat(QPrinter::PdfFormat);
        mPrinter_.setOutputFileName(file);
    } else {
        mPrinter_.setOutputFileName(QString());
        mPrinter_.setOutputFormat(QPrinter::NativeFormat);
        mPrinter_.setPrinterName(mList_->currentText());
    }
    CContextHelpDialog::accept();
}
