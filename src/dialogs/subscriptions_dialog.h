#pragma once
// Calendar Subscriptions: the list of calendar URLs shown in the Diary, read only, with a field to add one
// and a button to remove the one selected, and the hours between fetches. The dialog only edits the list;
// the caller keeps it.
#include "dialogs/context_help_dialog.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

class CSubscriptionsDialog : public CContextHelpDialog {
    Q_OBJECT

public:
    CSubscriptionsDialog(const QStringList& urls, int hours, QWidget* parent = nullptr);

    QStringList Urls() const;
    int Hours() const;

    QLineEdit* UrlField() const { return url_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* RemoveButton() const { return remove_; }
    QListWidget* List() const { return list_; }
    QSpinBox* HoursField() const { return hours_; }
    QLabel* Message() const { return message_; }

private:
    // Adds the URL typed, when it may be subscribed to; else says why not.
    void Add();
    void Remove();

    QListWidget* list_;
    QLineEdit* url_;
    QPushButton* add_;
    QPushButton* remove_;
    QSpinBox* hours_;
    QLabel* message_;
};
