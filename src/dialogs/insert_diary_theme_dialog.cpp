#include "dialogs/insert_diary_theme_dialog.h"

#include "content/content_names.h"
#include "content/diary_themes.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/plain_label.h"
#include "resources/strings.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The item's file name, which the planner stores, whatever name the list shows for it.
constexpr int kFileNameRole = Qt::UserRole;

// The names of the folder's planner files (without their extension) and of its iCalendar files (with
// theirs) in the order of the names shown for them.
QStringList Choices(const QString& folder) {
    QStringList names;
    for (const QString& file : QDir(folder).entryList({QStringLiteral("*.zmt")}, QDir::Files)) {
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        names.append(dot < 0 ? file : file.left(dot));
    }
    names.append(QDir(folder).entryList({QLatin1Char('*') + kCalendarSuffix}, QDir::Files));
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return ContentDisplayName(a).compare(ContentDisplayName(b), Qt::CaseInsensitive) < 0;
    });
    return names;
}

// Offers the choices with a box each, ticking for each name in use the first choice that begins with it.
void Offer(QListWidget& list, const QStringList& choices, const QStringList& inUse) {
    for (const QString& choice : choices) {
        auto* item = new QListWidgetItem(ContentDisplayName(choice), &list);
        item->setData(kFileNameRole, choice);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    for (const QString& name : inUse) {
        for (int i = 0; i < list.count(); ++i) {
            if (list.item(i)->data(kFileNameRole).toString().startsWith(name, Qt::CaseInsensitive)) {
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
            names.append(list.item(i)->data(kFileNameRole).toString());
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

CInsertDiaryThemeDialog::CInsertDiaryThemeDialog(QStringList holidays, QStringList themes,
                                                 const QString& holidaysFolder, const QString& themesFolder,
                                                 QWidget* parent)
    : CContextHelpDialog(parent), holidays_(std::move(holidays)), themes_(std::move(themes)),
      themeList_(new QListWidget(this)), holidayList_(new QListWidget(this)),
      ok_(new QPushButton(tr("OK"), this)), cancel_(new QPushButton(tr("Cancel"), this)) {
    setWindowTitle(tr("Insert Diary Theme"));
    setObjectName(QStringLiteral("138"));
    const QFont font = DialogFont();
    setFont(font);
    const DialogUnits du(font);

    NumberControl(themeList_, 1016, HelpId::InsertDiaryThemeList);
    NumberControl(holidayList_, 1193, HelpId::InsertDiaryThemeHolidays);
    NumberControl(ok_, 1, HelpId::InsertDiaryThemeOk);
    NumberControl(cancel_, 2, HelpId::DialogCancel);
    // Two lists of boxes to tick, one above the other, the buttons beside the first, each where the dialog
    // units put it. Those are the least each control takes: a longer translation widens the labels and
    // buttons, and the lists with them.
    const auto across = [&](int from, int to) { return du.X(to) - du.X(from); };
    const auto down = [&](int from, int to) { return du.Y(to) - du.Y(from); };
    QLabel* themeLabel =
        NewBuddyLabel(tr("&Selected Diary Theme:"), themeList_, this, QStringLiteral("1226"));
    QLabel* holidayLabel = NewBuddyLabel(tr("&Holidays:"), holidayList_, this, QStringLiteral("1227"));
    themeLabel->setMinimumHeight(down(7, 15));
    holidayLabel->setMinimumHeight(down(74, 82));
    themeList_->setMinimumSize(across(7, 117), down(18, 70));
    holidayList_->setMinimumSize(across(7, 117), down(85, 119));
    ok_->setMinimumSize(across(125, 175), down(18, 32));
    cancel_->setMinimumSize(across(125, 175), down(35, 49));
    auto* lists = new QVBoxLayout;
    lists->setSpacing(0);
    lists->addWidget(themeLabel);
    lists->addSpacing(down(15, 18));
    lists->addWidget(themeList_);
    lists->addSpacing(down(70, 74));
    lists->addWidget(holidayLabel);
    lists->addSpacing(down(82, 85));
    lists->addWidget(holidayList_);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    buttons->addSpacing(down(7, 18));
    buttons->addWidget(ok_);
    buttons->addSpacing(down(32, 35));
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(du.X(7), du.Y(7), across(175, 182), down(119, 126));
    layout->setSpacing(across(117, 125));
    layout->addLayout(lists);
    layout->addLayout(buttons);
    // As small as the controls let it be, not as large as a list would like.
    setFixedSize(layout->totalMinimumSize());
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
