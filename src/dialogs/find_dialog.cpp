/*
 * Runs a text search over a planner document and lets the user pick one hit. Search fills hits_
 * and the list in the same order, and accept relies on that match to turn the current row back
 * into a hit, so rows must not be sorted or removed on their own. The Find button searches again
 * without closing; Go To and activating a row both go through accept, which records the choice
 * before the dialog closes.
 */
#include "dialogs/find_dialog.h"

#include "datetime/date_format.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "platform/gui/plain_label.h"
#include "resources/sections.h"
#include "resources/strings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int kTextField = 1700;
constexpr int kThemeBox = 1701;
constexpr int kFindButton = 1702;
constexpr int kResultList = 1703;
constexpr int kGoToButton = 1704;
constexpr int kCloseButton = 2;

} // namespace

// A task may lack a date, so kNoDate is replaced by a phrase there; sections other than these two
// identify their hits by name.
QString FoundPlace(const FindHit& hit) {
    switch (hit.section) {
    case SectionId::Diary:
        return FormatDate(hit.date, kDateFormLocaleShort);
    case SectionId::Tasks:
        return hit.date == kNoDate ? LoadString(StringId::NoDueDate)
                                   : FormatDate(hit.date, kDateFormLocaleShort);
    default:
        return hit.name;
    }
}

CFindDialog::CFindDialog(const CTessarineDoc& document, const QString& text, const FindOptions& options,
                         QWidget* parent)
    : CContextHelpDialog(parent), document_(document), text_(new QLineEdit(text, this)),
      themes_(new QCheckBox(tr("Include diary &theme and holiday entries"), this)),
      results_(new QTreeWidget(this)), summary_(NewPlainLabel(this)),
      find_(new QPushButton(tr("&Find"), this)), goTo_(new QPushButton(tr("&Go To"), this)),
      close_(new QPushButton(tr("Close"), this)) {
    setWindowTitle(tr("Find"));
    auto* label = new QLabel(tr("Fi&nd what:"), this);
    label->setBuddy(text_);
    NumberControl(text_, kTextField, HelpId::FindText);
    NumberControl(themes_, kThemeBox, HelpId::FindThemeEntries);
    themes_->setChecked(options.themeEntries);
    NumberControl(find_, kFindButton, HelpId::FindButton);
    NumberControl(results_, kResultList, HelpId::FindResults);
    NumberControl(goTo_, kGoToButton, HelpId::FindGoTo);
    NumberControl(close_, kCloseButton, HelpId::DialogCancel);

    results_->setColumnCount(3);
    results_->setHeaderLabels({tr("Section"), tr("Date or name"), tr("Text")});
    results_->setRootIsDecorated(false);
    results_->setUniformRowHeights(true);
    results_->setAllColumnsShowFocus(true);
    results_->header()->setStretchLastSection(true);
    // Wide enough for each heading, in any language, before there are results to size them by.
    for (int column = 0; column < 2; ++column)
        results_->setColumnWidth(
            column, std::max(results_->columnWidth(column), results_->header()->sectionSizeHint(column)));
    results_->setMinimumSize(520, 240);

    // Enter in the text field therefore runs the search and leaves the dialog open.
    find_->setDefault(true);
    goTo_->setEnabled(false);
    connect(find_, &QPushButton::clicked, this, &CFindDialog::Search);
    connect(goTo_, &QPushButton::clicked, this, &CFindDialog::accept);
    connect(close_, &QPushButton::clicked, this, &CFindDialog::reject);
    connect(results_, &QTreeWidget::itemActivated, this, &CFindDialog::accept);
    connect(text_, &QLineEdit::textChanged, this,
            [this](const QString& now) { find_->setEnabled(!now.trimmed().isEmpty()); });
    // The field got its text before the connection above existed, so the button's first state is
    // worked out here. Blanks alone count as empty in both places.
    find_->setEnabled(!text.trimmed().isEmpty());

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(text_, 0, 1);
    layout->addWidget(find_, 0, 2);
    layout->addWidget(themes_, 1, 1);
    // The list spans rows 2 to 4 beside the two buttons. Row 4 holds no button and takes the spare
    // height, which keeps the buttons together at the top.
    layout->addWidget(results_, 2, 0, 3, 2);
    layout->addWidget(goTo_, 2, 2);
    layout->addWidget(close_, 3, 2);
    layout->addWidget(summary_, 5, 0, 1, 3);
    layout->setRowStretch(4, 1);

    if (!text.trimmed().isEmpty())
        Search();
}

QString CFindDialog::Query() const {
    return text_->text().trimmed();
}

FindOptions CFindDialog::Options() const {
    FindOptions options;
    options.themeEntries = themes_->isChecked();
    return options;
}

void CFindDialog::Search() {
    results_->clear();
    hits_ = FindInPlanner(document_, Query(), Options());
    // Adds one row per hit in vector order, so row 3 stands for hits_[3].
    for (const FindHit& hit : hits_) {
        auto* item = new QTreeWidgetItem(results_);
        item->setText(0, LoadString(TraitsOf(hit.section).nameId));
        item->setText(1, FoundPlace(hit));
        item->setText(2, hit.text);
    }
    for (int column = 0; column < 2; ++column)
        results_->resizeColumnToContents(column);
    summary_->setText(hits_.empty() ? LoadString(StringId::NothingFound).arg(Query())
                                    : LoadString(StringId::FoundCount).arg(hits_.size()));
    goTo_->setEnabled(!hits_.empty());
    // Selecting the first row gives Go To something to act on at once, and the focus lets the
    // arrow keys move through the list.
    if (!hits_.empty()) {
        results_->setCurrentItem(results_->topLevelItem(0));
        results_->setFocus();
    }
}

void CFindDialog::accept() {
    // Without a current row the index is -1; the early return then keeps the dialog open and
    // chosen_ untouched.
    const int index = results_->indexOfTopLevelItem(results_->currentItem());
    if (index < 0 || index >= int(hits_.size()))
        return;
    // Kept as a copy, because the next Search replaces hits_. Both members are set before the base
    // call, so they are ready when the dialog reports acceptance.
    chosen_ = hits_[size_t(index)];
    chosenIndex_ = index;
    CContextHelpDialog::accept();
}
