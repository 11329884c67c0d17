// The printer choice: the system's printers and "Print to PDF file", which is always there; OK changes the
// printer of later jobs, Cancel leaves it alone.
#include "dialogs/help.h"
#include "printing/printer_dialog.h"
#include "support/help_texts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PrinterDialogTest, PdfFileIsAlwaysOfferedAndTakesTheFileNamed) {
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    CTessarinePrinterDialog dialog(printer);
    QComboBox* list = dialog.PrinterList();
    EXPECT_EQ(list->count(), QPrinterInfo::availablePrinterNames().size() + 1);
    EXPECT_EQ(list->itemText(list->count() - 1), "Print to PDF file");
    EXPECT_TRUE(dialog.PdfChosen()) << "a printer writing a PDF file opens on that choice";
    EXPECT_TRUE(dialog.FileField()->isEnabled());
    dialog.FileField()->setText(dir.filePath(QStringLiteral("week")));
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), dir.filePath(QStringLiteral("week.pdf")));
}

TEST(PrinterDialogTest, CancelKeepsThePrinterAndAnEmptyFileNameIsRefused) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/tmp/kept.pdf"));
    CTessarinePrinterDialog dialog(printer);
    dialog.show();
    dialog.FileField()->clear();
    dialog.OkButton()->click();
    EXPECT_TRUE(dialog.isVisible()) << "no file to write";
    dialog.reject();
    EXPECT_EQ(printer.outputFileName(), "/tmp/kept.pdf");
}

TEST(PrinterDialogTest, EveryControlHasAHelpText) {
    QPrinter printer;
    CTessarinePrinterDialog dialog(printer);
    dialog.show();
    ExpectHelpForNumberedControls(dialog);
}

// Each control is given its help where it is made, so it explains itself before the dialog is shown.
TEST(PrinterDialogTest, EveryControlCarriesItsHelpFromTheStart) {
    QPrinter printer;
    const CTessarinePrinterDialog dialog(printer);
    ExpectHelpForNumberedControls(dialog);
}

} // namespace
