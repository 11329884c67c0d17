#pragma once
// Chooses the diary theme and the national holiday set a planner lays over its diary, from the files in
// the Diary Themes and National Holidays folders. OK replaces the section's name lists and ends as OK only
// when one of them changed; otherwise it ends as Cancel.
#include "dialogs/context_help_dialog.h"

#include <QStringList>

class QComboBox;
class QListWidget;
class QPushButton;

class CInsertDiaryThemeDialog : public CContextHelpDialog {
    Q_OBJECT

public:
    CInsertDiaryThemeDialog(QStringList& holidays, QStringList& themes, const QString& holidaysFolder,
                            const QString& themesFolder, QWidget* parent = nullptr);

    QListWidget* ThemeList() const { return themeList_; }
    QComboBox* HolidayBox() const { return holidayBox_; }
    QPushButton* OkButton() const { return ok_; }

    void accept() override;

protected:
    std::span<const HelpIdPair> GetHelpIds() const override;

private:
    QStringList& holidays_;
    QStringList& themes_;
    QListWidget* themeList_;
    QComboBox* holidayBox_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
