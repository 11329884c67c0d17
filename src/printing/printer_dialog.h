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

    QComboBox* PrinterList() const { return m_list; }
    QLineEdit* FileField() const { return m_file; }
    QPushButton* OkButton() const { return m_ok; }
    // True when the list's choice is "Print to PDF file".
    bool PdfChosen() const;

    void accept() override;

protected:
    std::span<const HelpIdPair> GetHelpIds() const override;

private:
    void ShowDetails();
    void Browse();

    QPrinter& m_printer;
    QComboBox* m_list;
    QLabel* m_status;
    QLabel* m_type;
    QLabel* m_where;
    QLabel* m_comment;
    QLineEdit* m_file;
    QPushButton* m_browse;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
