#include "dialogs/insert_diary_theme_dialog.h"

#include "content/diary_themes.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/plain_label.h"
#include "resources/strings.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

// The names of the folder's planner files (without their extension) and of its iCalendar files (with
// theirs) in sorted order.
QStringList Choices(const QString& folder) {
    QStringList names;
    for (const QString& file : QDir(folder).entryList({QStringLiteral("*.zmt")}, QDir::Files)) {
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        names.append(dot < 0 ? file : file.left(dot));
    }
    names.append(QDir(folder).entryList({QLatin1Char('*') + kCalendarSuffix}, QDir::Files));
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

// Offers the choices with a box each, ticking for each name in use the first choice that begins with it.
void Offer(QListWidget& list, const QStringList& choices, const QStringList& inUse) {
    for (const QString& choice : choices) {
        auto* item = new QListWidgetItem(choice, &list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    for (const QString& name : inUse) {
        for (int i = 0; i < list.count(); ++i) {
            if (list.item(i)->text().startsWith(name, Qt::CaseInsensitive)) {
                list.item(i)->setCheckState(Qt::Checked);
                break;
            }
        }
    }
    list.setCurrentRow(0);
}

// The ticked choices in the order offered.
QStringList Ticked(const QListWidget& list) {
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->checkState() == Qt::Checked)
            names.append(list.item(i)->text());
    return names;
}

// Puts the chosen names in the list when they differ from it, or when the list is empty; true when it did.
bool Replace(QStringList& list, const QStringList& chosen) {
    if (!list.isEmpty() && list == chosen)
        return false;
    list = chosen;
    return true;
}

} // namespace

CInsertDiaryThemeDialog::CInsertDiaryThemeDialog(QStringList& holidays, QStringList& themes,
                                                 const QString& holidaysFolder, const QString& themesFolder,
                                                 QWidget* parent)
    : CContextHelpDialog(parent), holidays_(holidays), themes_(themes), themeList_(new QListWidget(this)),
      holidayList_(new QListWidget(this)), ok_(new QPushButton(tr("OK"), this)),
      cancel_(new QPushButton(tr("Cancel"), this)) {
    setWindowTitle(tr("Insert Diary Theme"));
    setObjectName(QStringLiteral("138"));
    const QFont font = DialogFont();
    setFont(font);
    const DialogUnits du(font);
    setFixedSize(du.X(182), du.Y(126));

    NumberControl(themeList_, 1016, HelpId::InsertDiaryThemeList);
    NumberControl(holidayList_, 1193, HelpId::InsertDiaryThemeHolidays);
    NumberControl(ok_, 1, HelpId::InsertDiaryThemeOk);
    NumberControl(cancel_, 2, HelpId::DialogCancel);
    NewBuddyLabel(tr("&Selected Diary Theme:"), themeList_, this, QStringLiteral("1226"))
        ->setGeometry(du.Rect(7, 7, 80, 8));
    // Two lists of boxes to tick, one above the other.
    NewBuddyLabel(tr("&Holidays:"), holidayList_, this, QStringLiteral("1227"))
        ->setGeometry(du.Rect(7, 74, 80, 8));
    themeList_->setGeometry(du.Rect(7, 18, 110, 52));
    holidayList_->setGeometry(du.Rect(7, 85, 110, 34));
    ok_->setGeometry(du.Rect(125, 18, 50, 14));
    cancel_->setGeometry(du.Rect(125, 35, 50, 14));
    ok_->setDefault(true);
    cancel_->setAutoDefault(false);

    Offer(*themeList_, Choices(themesFolder), themes_);
    Offer(*holidayList_, Choices(holidaysFolder), holidays_);

    connect(ok_, &QPushButton::clicked, this, &CInsertDiaryThemeDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &CInsertDiaryThemeDialog::reject);
    // A double click ticks the theme and takes the choices as OK does.
    connect(themeList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        item->setCheckState(Qt::Checked);
        accept();
    });
}

void CInsertDiaryThemeDialog::accept() {
    const bool themeChanged = Replace(themes_, Ticked(*themeList_));
    const bool holidayChanged = Replace(holidays_, Ticked(*holidayList_));
    // The holiday sets chosen here are also the ones later new planners start with.
    SetDefaultNationalHolidays(holidays_);
    if (themeChanged || holidayChanged)
        CContextHelpDialog::accept();
    else
        CContextHelpDialog::reject();
}
