#include "dialogs/insert_diary_theme_dialog.h"

#include "content/diary_themes.h"
#include "dialogs/help.h"
#include "platform/gui/dialog_units.h"
#include "resources/strings.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

constexpr std::array kHelpIds{
    HelpIdPair{1016, HelpId::InsertDiaryThemeList},
    HelpIdPair{1193, HelpId::InsertDiaryThemeHolidays},
    HelpIdPair{1, HelpId::InsertDiaryThemeOk},
    HelpIdPair{2, HelpId::DialogCancel},
};

// "(none)", then the names of the folder's planner files (without their extension) in sorted order.
QStringList Choices(const QString& folder) {
    QStringList names;
    for (const QString& file : QDir(folder).entryList({QStringLiteral("*.zmt")}, QDir::Files)) {
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        names.append(dot < 0 ? file : file.left(dot));
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    names.prepend(LoadString(StringId::NoThemeText));
    return names;
}

// The first choice after "(none)" that begins with the list's name, wrapping round to "(none)"; "(none)"
// when the list is empty or nothing matches.
int ChoiceFor(const QStringList& choices, const QStringList& list) {
    if (list.isEmpty())
        return 0;
    for (int i = 1; i <= choices.size(); ++i) {
        const int index = i % int(choices.size());
        if (choices[index].startsWith(list.front(), Qt::CaseInsensitive))
            return index;
    }
    return 0;
}

// Puts the chosen name in the list when it differs from the list's first name, or when the list is empty;
// true when it did.
bool Replace(QStringList& list, int index, const QString& text) {
    const QString chosen = index > 0 ? text : QString();
    if (!list.isEmpty() && list.front() == chosen)
        return false;
    list.clear();
    if (!chosen.isEmpty())
        list.append(chosen);
    return true;
}

QLabel* Label(const QString& text, const char* id, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(id));
    label->setBuddy(buddy);
    return label;
}

} // namespace

CInsertDiaryThemeDialog::CInsertDiaryThemeDialog(QStringList& holidays, QStringList& themes,
                                                 const QString& holidaysFolder, const QString& themesFolder,
                                                 QWidget* parent)
    : CContextHelpDialog(parent), holidays_(holidays), themes_(themes), themeList_(new QListWidget(this)),
      holidayBox_(new QComboBox(this)), ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("Insert Diary Theme"));
    setObjectName(QStringLiteral("138"));
    const QFont font = DialogFont();
    setFont(font);
    const DialogUnits du(font);
    setFixedSize(du.X(182), du.Y(126));

    themeList_->setObjectName(QStringLiteral("1016"));
    holidayBox_->setObjectName(QStringLiteral("1193"));
    ok_->setObjectName(QStringLiteral("1"));
    cancel_->setObjectName(QStringLiteral("2"));
    Label(QStringLiteral("&Selected Diary Theme:"), "1226", themeList_, this)
        ->setGeometry(du.Rect(7, 7, 80, 8));
    Label(QStringLiteral("&Holidays:"), "1227", holidayBox_, this)->setGeometry(du.Rect(7, 109, 30, 8));
    themeList_->setGeometry(du.Rect(7, 18, 110, 83));
    // The box's closed height is the font's; its 64 units are the height of the open list.
    const QRect box = du.Rect(40, 107, 78, 64);
    holidayBox_->setGeometry(box.x(), box.y() - du.Y(2), box.width(), holidayBox_->sizeHint().height());
    holidayBox_->setMaxVisibleItems(std::max(1, box.height() / holidayBox_->sizeHint().height()));
    ok_->setGeometry(du.Rect(125, 18, 50, 14));
    cancel_->setGeometry(du.Rect(125, 35, 50, 14));
    ok_->setDefault(true);
    cancel_->setAutoDefault(false);

    const QStringList themeChoices = Choices(themesFolder);
    themeList_->addItems(themeChoices);
    themeList_->setCurrentRow(ChoiceFor(themeChoices, themes_));
    const QStringList holidayChoices = Choices(holidaysFolder);
    holidayBox_->addItems(holidayChoices);
    holidayBox_->setCurrentIndex(ChoiceFor(holidayChoices, holidays_));

    connect(ok_, &QPushButton::clicked, this, &CInsertDiaryThemeDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &CInsertDiaryThemeDialog::reject);
    connect(themeList_, &QListWidget::itemDoubleClicked, this, &CInsertDiaryThemeDialog::accept);
}

std::span<const HelpIdPair> CInsertDiaryThemeDialog::GetHelpIds() const {
    return kHelpIds;
}

void CInsertDiaryThemeDialog::accept() {
    const bool themeChanged =
        Replace(themes_, themeList_->currentRow(),
                themeList_->currentItem() ? themeList_->currentItem()->text() : QString());
    const bool holidayChanged = Replace(holidays_, holidayBox_->currentIndex(), holidayBox_->currentText());
    // The holiday set chosen here is also the one later new planners start with.
    SetDefaultNationalHoliday(holidays_.isEmpty() ? QString() : holidays_.front());
    if (themeChanged || holidayChanged)
        CContextHelpDialog::accept();
    else
        CContextHelpDialog::reject();
}
