#pragma once
// Chooses the diary themes and the national holiday sets a planner lays over its diary, from the files in
// the Diary Themes and National Holidays folders: each offered with a box to tick, any number at once.
// OK takes the ticked names in place of the lists it was given and ends as OK only when one of them
// changed; otherwise it ends as Cancel. The caller puts the lists chosen in use.
#include "dialogs/context_help_dialog.h"

#include <QStringList>

class QListWidget;
class QPushButton;

class CInsertDiaryThemeDialog : public CContextHelpDialog {
    Q_OBJECT

public:
    CInsertDiaryThemeDialog(QStringList holidays, QStringList themes, const QString& holidaysFolder,
                            const QString& themesFolder, QWidget* parent = nullptr);

    QListWidget* ThemeList() const { return themeList_; }
    QListWidget* HolidayList() const { return holidayList_; }
    QPushButton* OkButton() const { return ok_; }
    // The names chosen (as given, before OK).
    const QStringList& Holidays() const { return holidays_; }
    const QStringList& Themes() const { return themes_; }

    void accept() override;

private:
    QStringList holidays_;
    QStringList themes_;
    QListWidget* themeList_;
    QListWidget* holidayList_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
