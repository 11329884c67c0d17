/*
 * Builds the small and the large address page and carries their data between an AddressFields
 * record, the page's members and the controls. Each constructor copies the record into members and
 * lays out the controls. DoDataExchange then shows the members in the controls or, when saving,
 * reads them back and checks them. FillFields writes the members, not the controls, into a record,
 * so edits reach it only after an exchange with `save` set. On both pages the derived code calls
 * the shared base step first and then adds its own fields.
 */
#include "dialogs/address_pages.h"

#include "data/address.h"
#include "data/person_name.h"
#include "dialogs/address_text_fields.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "platform/gui/plain_label.h"
#include "resources/strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

using Page = CAddressDetailsPage;

constexpr int kBoxLines = 4;

// Adds the frame and the document margin at top and bottom to the text lines. With a line spacing
// of 16, a frame of 1 and a margin of 4, four lines need 4 * 16 + 2 * (1 + 4) = 74 pixels.
int BoxHeight(const QPlainTextEdit* box, int lines) {
    const int margin = static_cast<int>(box->document()->documentMargin());
    return lines * box->fontMetrics().lineSpacing() + 2 * (box->frameWidth() + margin);
}

// Text made only of blanks counts as not filled in.
bool Filled(const QString& text) {
    return !text.trimmed().isEmpty();
}

} // namespace

CSmallAddressPage::CSmallAddressPage(CItemPropertySheet* sheet, const AddressFields& fields)
    : CAddressDetailsPage(sheet, fields, kRows) {
    // One field serves for either kind of name, so the record's show-as value decides which text
    // it starts with. The sheet opens the large page for a record that also fills the other kind,
    // so none is dropped here.
    if (fields.showAs == CAddress::ByCompany) {
        SetNameText(fields.texts[AddressFields::Company]);
    } else {
        SetNameText(JoinedName(fields));
        firstName_ = fields.texts[AddressFields::FirstName];
        lastName_ = fields.texts[AddressFields::LastName];
    }
    // The base class owns these two controls, but each page explains them with a help topic of its
    // own.
    SetHelpId(ShowAsList(), HelpId::AddressSmallShowAs);
    SetHelpId(NameField(), HelpId::AddressSmallName);
    // The list before the name says whether it names a person or a company.
    NameField()->SetStepList(ShowAsList(), StepList::Choices);

    auto* grid = new QGridLayout(this);
    grid->addWidget(ShowAsList(), 0, 0);
    grid->addWidget(NameField(), 0, 1);
    grid->addWidget(NewBuddyLabel(tr("&Address:"), AddressField(), this), 1, 0, 1, 2);
    // The address box spans rows 2 and 3, beside the notes label and the notes box. Row 3 takes
    // the spare height, so both boxes grow with the page.
    grid->addWidget(AddressField(), 2, 0, 2, 2);
    AddNumberRows(grid, 0, 2);
    grid->addWidget(NewBuddyLabel(tr("N&otes:"), NotesField(), this), 2, 2, 1, 2);
    grid->addWidget(NotesField(), 3, 2, 1, 2);
    grid->addWidget(CapitalsBox(), 4, 0, 1, 4);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
    grid->setRowStretch(3, 1);
    SetTabChain({ShowAsList(), NameField(), AddressField(), LabelList(0), NumberField(0), LabelList(1),
                 NumberField(1), NotesField(), CapitalsBox()});
}

bool CSmallAddressPage::DoDataExchange(bool save) {
    CAddressDetailsPage::DoDataExchange(save);
    if (!save)
        return true;
    // The text was already copied into the members by the base call, so a refused save still
    // leaves them changed.
    if (TrimmedName().isEmpty())
        return Fail(NameField(), LoadString(StringId::NoAddressName));
    // The split also runs when the name is a company's; FillFields then ignores the two parts. The
    // title is empty because this page has no field for one.
    SplitPersonName(NameText(), QString(), firstName_, lastName_);
    return true;
}

void CSmallAddressPage::FillFields(AddressFields& fields) const {
    CAddressDetailsPage::FillFields(fields);
    // Must follow the base call, because the choice depends on the show-as value in `fields`. Only
    // one kind of name is written; the other keeps what the caller put there, which is empty when
    // BuildItem starts from EmptyFields.
    if (fields.showAs == CAddress::ByName) {
        fields.texts[AddressFields::FirstName] = firstName_;
        fields.texts[AddressFields::LastName] = lastName_;
    } else {
        fields.texts[AddressFields::Company] = NameText();
    }
}

CLargeAddressPage::CLargeAddressPage(CItemPropertySheet* sheet, const AddressFields& fields)
    : CAddressDetailsPage(sheet, fields, kMaxRows), companyText_(fields.texts[AddressFields::Company]),
      positionText_(fields.texts[AddressFields::Position]),
      titleText_(fields.texts[AddressFields::Salutation]), title_(new QComboBox(this)),
      company_(new AddressLineEdit(Capitals::Auto, this)),
      position_(new AddressLineEdit(Capitals::Auto, this)), marked_(new QCheckBox(tr("Mar&ked"), this)) {
    // Name and company have separate fields here, so both are loaded whatever the address is shown
    // by.
    SetNameText(JoinedName(fields));
    firstName_ = fields.texts[AddressFields::FirstName];
    lastName_ = fields.texts[AddressFields::LastName];
    NumberControl(title_, kTitleId, HelpId::AddressTitle);
    NumberControl(company_, kCompanyId, HelpId::AddressCompany);
    NumberControl(position_, kPositionId, HelpId::AddressPosition);
    NumberControl(marked_, kMarkedId, HelpId::AddressMarked);
    SetHelpId(NameField(), HelpId::AddressName);
    SetHelpId(ShowAsList(), HelpId::AddressShowAs);
    title_->setEditable(true);
    // A title outside the list may be typed, but pressing Enter does not add it to the choices.
    title_->setInsertPolicy(QComboBox::NoInsert);
    title_->addItems({tr("Mr"), tr("Mrs"), tr("Miss"), tr("Ms"), tr("Mr & Mrs")});

    auto* grid = new QGridLayout(this);
    grid->addWidget(NewBuddyLabel(tr("&Title:"), title_, this), 0, 0);
    grid->addWidget(title_, 0, 1);
    grid->addWidget(NewBuddyLabel(tr("&Name:"), NameField(), this), 0, 2);
    grid->addWidget(NameField(), 0, 3);
    grid->addWidget(NewBuddyLabel(tr("Compan&y:"), company_, this), 1, 0);
    grid->addWidget(company_, 1, 1);
    grid->addWidget(NewBuddyLabel(tr("&Position:"), position_, this), 1, 2);
    grid->addWidget(position_, 1, 3);
    grid->addWidget(NewBuddyLabel(tr("Show &as:"), ShowAsList(), this), 2, 0);
    grid->addWidget(ShowAsList(), 2, 1);
    grid->addWidget(marked_, 2, 3);
    grid->addWidget(NewBuddyLabel(tr("&Address:"), AddressField(), this), 3, 0, 1, 2);
    // The number rows take grid rows 3 to 6. The address label shares row 3, which leaves the box
    // the other three, and the notes label follows at 3 + 4 = 7.
    grid->addWidget(AddressField(), 4, 0, kMaxRows - 1, 2, Qt::AlignTop);
    AddNumberRows(grid, 3, 2);
    grid->addWidget(NewBuddyLabel(tr("N&otes:"), NotesField(), this), 3 + kMaxRows, 0, 1, 4);
    grid->addWidget(NotesField(), 4 + kMaxRows, 0, 1, 4);
    grid->addWidget(CapitalsBox(), 5 + kMaxRows, 0, 1, 4);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 3);
    // Four lines each keep the page no taller than a screen needs: the boxes scroll for more.
    AddressField()->setFixedHeight(BoxHeight(AddressField(), kBoxLines));
    NotesField()->setFixedHeight(BoxHeight(NotesField(), kBoxLines));
    SetTabChain({title_, NameField(), company_, position_, ShowAsList(), marked_, AddressField(),
                 LabelList(0), NumberField(0), LabelList(1), NumberField(1), LabelList(2), NumberField(2),
                 LabelList(3), NumberField(3), NotesField(), CapitalsBox()});

    // textChanged also fires when code sets the text, so the rule runs during loading as well as
    // typing.
    connect(NameField(), &QLineEdit::textChanged, this, &CLargeAddressPage::ApplyShowAsRule);
    connect(company_, &QLineEdit::textChanged, this, &CLargeAddressPage::ApplyShowAsRule);
}

void CLargeAddressPage::SetCapitalising(bool on) {
    CAddressDetailsPage::SetCapitalising(on);
    company_->SetCapitalising(on);
    position_->SetCapitalising(on);
}

// With both filled in, the user's choice stands. Otherwise the list is forced and locked: to the
// company if only that is filled in, else to the name, even when both are blank. Clearing the
// company while it is selected switches to the name, and typing it again unlocks the list without
// switching back.
void CLargeAddressPage::ApplyShowAsRule() {
    const bool name = Filled(NameField()->text());
    const bool company = Filled(company_->text());
    if (name && company) {
        ShowAsList()->setEnabled(true);
        return;
    }
    ShowAsList()->setCurrentIndex(company ? kShowCompany : kShowName);
    ShowAsList()->setEnabled(false);
}

bool CLargeAddressPage::DoDataExchange(bool save) {
    CAddressDetailsPage::DoDataExchange(save);
    if (!save) {
        company_->setText(companyText_);
        position_->setText(positionText_);
        title_->setCurrentText(titleText_);
        marked_->setChecked(markedValue_);
        // Setting a text equal to the old one sends no textChanged, as with two empty fields, so
        // the rule is applied once explicitly.
        ApplyShowAsRule();
        return true;
    }
    companyText_ = company_->text();
    positionText_ = position_->text();
    titleText_ = title_->currentText();
    markedValue_ = marked_->isChecked();
    // Either a name or a company is enough; a title or position alone is refused.
    if (TrimmedName().isEmpty() && !Filled(companyText_))
        return Fail(NameField(), LoadString(StringId::NoAddressNameOrCompany));
    // The split is given the title, so titleText_ must be read from its list before this.
    SplitPersonName(NameText(), titleText_, firstName_, lastName_);
    return true;
}

void CLargeAddressPage::FillFields(AddressFields& fields) const {
    CAddressDetailsPage::FillFields(fields);
    fields.texts[AddressFields::Company] = companyText_;
    fields.texts[AddressFields::Position] = positionText_;
    fields.texts[AddressFields::Salutation] = titleText_;
    fields.texts[AddressFields::FirstName] = firstName_;
    fields.texts[AddressFields::LastName] = lastName_;
}

// The page's own texts are emptied first, so whatever the base reset does with the page's data
// finds them cleared. The names and the mark are base class members and are left to it.
void CLargeAddressPage::ResetForNewItem() {
    companyText_.clear();
    positionText_.clear();
    titleText_.clear();
    CAddressDetailsPage::ResetForNewItem();
}
