#pragma once
// The About box (dialog 100): the program's name, version and copyright.
#include <QDialog>

class CAboutDialog : public QDialog {
public:
    explicit CAboutDialog(QWidget* parent = nullptr);
};
