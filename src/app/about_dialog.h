#pragma once
// The About box (dialog 100): the program's name, version and copyright.
#include <QCoreApplication>
#include <QDialog>

class CAboutDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CAboutDialog)

public:
    explicit CAboutDialog(QWidget* parent = nullptr);
};
