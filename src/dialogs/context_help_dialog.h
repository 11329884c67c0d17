#pragma once
// The base of the planner's plain dialogs: a title-bar help button, and help for each control on F1, with
// the "What's This?" cursor and on a right click over it.
#include <QDialog>

class CContextHelpDialog : public QDialog {
    Q_OBJECT

public:
    explicit CContextHelpDialog(QWidget* parent = nullptr);

protected:
    // The first showing takes over the controls for help; the initial focus is left to the dialog.
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool helpReady_ = false;
};
