#pragma once
// Chooses the printer and nothing else: copies, range and collation are the Print dialog's and the
// composer's. The list holds the system's printers and "Print to PDF file", which is always offered, so
// that a machine without a printer can still print. OK makes the choice the printer of every later job.
#include "dialogs/context_help_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;

class CTessarinePrinterDialog : public CContextHelpDialog {
    Q_OBJECT

public:
    CTessarinePrinterDialog(QPrinter& printer, QWidget* parent = nullptr);

    QComboBox* PrinterList() const { return list_; }
    QLineEdit* FileField() const { return file_; }
    QPushButton* OkButton() const { return ok_; }
    // True when the list's choice is "Print to PDF file".
    bool PdfChosen() const;

    void accept() override;

protected:
private:
    void ShowDetails();
    void Browse();

    QPrinter& printer_;
    QComboBox* list_;
    QLabel* status_;
    QLabel* type_;
    QLabel* where_;
    QLabel* comment_;
    QLineEdit* file_;
    QPushButton* browse_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
