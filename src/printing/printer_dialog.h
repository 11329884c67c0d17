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

    QComboBox* PrinterList() const { return mList_; }
    QLineEdit* FileField() const { return mFile_; }
    QPushButton* OkButton() const { return mOk_; }
    // True when the list's choice is "Print to PDF file".
    bool PdfChosen() const;

    void accept() override;

protected:
    std::span<const HelpIdPair> GetHelpIds() const override;

private:
    void ShowDetails();
    void Browse();

    QPrinter& mPrinter_;
    QComboBox* mList_;
    QLabel* mStatus_;
    QLabel* mType_;
    QLabel* mWhere_;
    QLabel* mComment_;
    QLineEdit* mFile_;
    QPushButton* mBrowse_;
    QPushButton* mOk_;
    QPushButton* mCancel_;
};
