/*
 * Holds a task's description, due date, priority and completed mark twice: in members and in
 * controls. The constructor fills the members from the edited task or the defaults, and
 * DoDataExchange moves them to the controls or, after checking, back. GetFields and IsCompleted
 * read the members, so they give what was last saved and not what is being typed; a save through
 * DoDataExchange must come first.
 */
#include "dialogs/task_details_page.h"

#include "data/task.h"
#include "datetime/fields/date_field.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "resources/strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>

CTaskDetailsPage::CTaskDetailsPage(CItemPropertySheet* sheet, const CTask* edited)
    : CItemPropertyPage(sheet, kDescriptionId, tr("Details")), description_(new QPlainTextEdit(this)),
      dueDate_(new DateField(kDateFieldFuture, this)), priority_(new QComboBox(this)),
      completedBox_(new QCheckBox(tr("Co&mpleted"), this)) {
    if (edited) {
        const DiaryEventFields fields = edited->Fields();
        // The page works with bare line feeds, as the text field returns them; GetFields puts the
        // carriage returns back.
        descriptionText_ = QString(fields.description).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (descriptionText_.isEmpty())
            descriptionText_ = LoadString(StringId::NewTaskText);
        due_ = edited->DueDate();
        completed_ = edited->IsCompleted();
        // Stored priorities -2 to 2 become list rows 0 to 4: -1 gives row 1, "High". A value
        // outside that range is held to the nearest end, so 7 gives 9 and then row 4, "Lowest".
        priorityIndex_ = std::clamp(fields.priority + kPriorityOffset, 0, 4);
    } else {
        LoadDefaults();
    }

    NumberControl(description_, kDescriptionId, HelpId::TaskDescription);
    NumberControl(dueDate_, kDueDateId, HelpId::TaskDueDate);
    NumberControl(priority_, kPriorityId, HelpId::TaskPriority);
    NumberControl(completedBox_, kCompletedId, HelpId::TaskCompleted);
    description_->setTabChangesFocus(true);
    // The order is part of the stored meaning: a row's index less kPriorityOffset is the priority,
    // so moving an entry would change what saved tasks show.
    priority_->addItems({tr("Highest"), tr("High"), tr("Normal"), tr("Low"), tr("Lowest")});

    auto* descriptionLabel = new QLabel(tr("&Description:"), this);
    auto* dueLabel = new QLabel(tr("Due &on:"), this);
    auto* priorityLabel = new QLabel(tr("&Priority:"), this);
    descriptionLabel->setBuddy(description_);
    dueLabel->setBuddy(dueDate_);
    priorityLabel->setBuddy(priority_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(descriptionLabel, 0, 0, 1, 4);
    grid->addWidget(description_, 1, 0, 1, 4);
    grid->addWidget(dueLabel, 2, 0);
    grid->addWidget(dueDate_, 2, 1);
    grid->addWidget(priorityLabel, 2, 2);
    grid->addWidget(priority_, 2, 3);
    grid->addWidget(completedBox_, 3, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    setTabOrder(description_, dueDate_);
    setTabOrder(dueDate_, priority_);
    setTabOrder(priority_, completedBox_);
}

// Sets the members only; the controls show them after DoDataExchange(false).
void CTaskDetailsPage::LoadDefaults() {
    descriptionText_ = LoadString(StringId::NewTaskText);
    due_ = kNoDate;
    priorityIndex_ = kPriorityOffset;
    completed_ = false;
}

DiaryEventFields CTaskDetailsPage::GetFields() const {
    DiaryEventFields fields;
    fields.description = WithCarriageReturns(descriptionText_);
    fields.date = due_;
    // Reverses the constructor's shift: row 2, "Normal", gives 0 and row 4 gives 2.
    fields.priority = static_cast<qint8>(priorityIndex_ - kPriorityOffset);
    return fields;
}

void CTaskDetailsPage::ResetForNewItem() {
    // The defaults go into the members before the base class does its part, so that it finds no
    // values of the previous task.
    LoadDefaults();
    CItemPropertyPage::ResetForNewItem();
}

bool CTaskDetailsPage::DoDataExchange(bool save) {
    if (!save) {
        dueDate_->SetValue(due_);
        completedBox_->setChecked(completed_);
        priority_->setCurrentIndex(priorityIndex_);
        description_->setPlainText(descriptionText_);
        return true;
    }
    // Only a description with nothing in it at all is refused: blanks are text here.
    const QString description = description_->toPlainText();
    // Checked before any member is assigned, so a refused save leaves the previously saved values
    // whole.
    if (description.isEmpty())
        return Fail(description_, LoadString(StringId::NoTaskDescription));
    due_ = dueDate_->GetValue();
    completed_ = completedBox_->isChecked();
    // A combo box with no selection reports -1; raising it to 0 keeps the index within the list.
    priorityIndex_ = std::max(0, priority_->currentIndex());
    descriptionText_ = description;
    return true;
}
