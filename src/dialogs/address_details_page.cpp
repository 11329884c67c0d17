/*
 * Holds the name, postal address, notes and numbered contact rows of an address on a property
 * page. The values live twice, in members such as addressText_ and in the controls: the
 * constructor or LoadDefaults sets the members, DoDataExchange copies them to the controls or
 * back, and FillFields writes them to an AddressFields. FillFields reads the members, so
 * DoDataExchange(true) has to run first for edits to count. The constructor does not set nameText_
 * and FillFields does not write the name.
 */
#include "dialogs/address_details_page.h"

#include "data/address.h"
#include "dialogs/address_text_fields.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "dialogs/item_property_sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

#include <algorithm>

namespace {

constexpr int kNoLabel = 0;
constexpr int kTelLabel = 1;

// The edit controls work with bare line feeds, so "a\r\nb" becomes "a\nb"; FillFields converts the
// other way. replace changes its string in place, hence the copy.
QString WithoutCarriageReturns(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// The blank stays when one part is missing: an empty first name and "Smith" give " Smith".
QString CAddressDetailsPage::JoinedName(const AddressFields& fields) {
    const QString& first = fields.texts[AddressFields::FirstName];
    const QString& last = fields.texts[AddressFields::LastName];
    // A lone blank would be a name that is not there.
    if (first.isEmpty() && last.isEmpty())
        return {};
    return first + u' ' + last;
}

CAddressDetailsPage::CAddressDetailsPage(CItemPropertySheet* sheet, const AddressFields& fields, int rowCount)
    : CItemPropertyPage(sheet, kNameId, tr("Address")), rowCount_(rowCount),
      name_(new AddressLineEdit(Capitals::Auto, this)), address_(new AddressTextEdit(this)),
      notes_(new QPlainTextEdit(this)), showAs_(new QComboBox(this)),
      capitals_(new QCheckBox(tr("Capitalise &words as you type"), this)) {
    addressText_ = WithoutCarriageReturns(fields.texts[AddressFields::PostalAddress]);
    notesText_ = WithoutCarriageReturns(fields.texts[AddressFields::Notes]);
    // The field counts from 1 and the list from 0, so a stored 2 becomes index 1. A value outside
    // the list, such as 0, is clamped to the nearest entry.
    showAsIndex_ = std::clamp(fields.showAs - 1, int{kShowName}, int{kShowCompany});
    markedValue_ = fields.marked;
    // rowCount_ has to fit the arrays indexed by row, here and in the loops below. A stored label
    // of 0 gives kTelLabel in row 0 and -1, no selection, in the other rows.
    for (int row = 0; row < rowCount_; ++row) {
        numberText_[row] = fields.Number(row);
        const int label = fields.labels[row];
        // The first number is a telephone number unless it says otherwise; the others have no label.
        if (label > kNoLabel && label < AddressFields::kLabelCount)
            labelIndex_[row] = label;
        else
            labelIndex_[row] = row == 0 ? kTelLabel : -1;
    }

    name_->setObjectName(QString::number(kNameId));
    NumberControl(address_, kAddressId, HelpId::AddressPostal);
    NumberControl(notes_, kNotesId, HelpId::AddressNotes);
    showAs_->setObjectName(QString::number(kShowAsId));
    showAs_->addItems({tr("Name"), tr("Company")});
    NumberControl(capitals_, kCapitalsId, HelpId::AddressCapitals);
    // Set before the signal is connected, so showing the current choice does not store it again.
    capitals_->setChecked(CapitalisingWanted());
    // The user's choice, not the address's: it is kept at once, whether or not the sheet is confirmed.
    connect(capitals_, &QCheckBox::toggled, this, [this](bool on) {
        SetCapitalisingWanted(on);
        SetCapitalising(on);
    });
    // The cast gives both pointers one type, which the braced list needs. Tab then moves to the
    // next control instead of putting a tab into the text.
    for (QPlainTextEdit* field : {static_cast<QPlainTextEdit*>(address_), notes_}) {
        field->setTabChangesFocus(true);
        SetEnterStartsNewLine(field);
    }
    for (int row = 0; row < rowCount_; ++row) {
        auto* list = new NumberLabelBox(this);
        NumberControl(list, kLabelIds[row], HelpId::AddressLabel);
        // Labels are added in order from 0, so a list index is the label number itself and needs
        // no conversion when loaded or saved.
        for (int label = 0; label < AddressFields::kLabelCount; ++label)
            list->addItem(CAddress::LabelName(label));
        auto* number = new AddressLineEdit(Capitals::Off, this);
        NumberControl(number, kNumberIds[row], HelpId::AddressNumber);
        number->SetStepList(list, StepList::Labels);
        labels_[row] = list;
        numbers_[row] = number;
    }
}

// Takes rowCount_ grid rows from `row` on and two columns: the label list, then its number.
void CAddressDetailsPage::AddNumberRows(QGridLayout* grid, int row, int column) {
    for (int i = 0; i < rowCount_; ++i) {
        grid->addWidget(labels_[i], row + i, column);
        grid->addWidget(numbers_[i], row + i, column + 1);
    }
}

// The number fields are left out, being created with Capitals::Off, and so are the notes, a plain
// text edit.
void CAddressDetailsPage::SetCapitalising(bool on) {
    name_->SetCapitalising(on);
    address_->SetCapitalising(on);
}

// setTabOrder links two controls at a time, so the pairs must follow one another: {a, b, c} links
// a to b, then b to c.
void CAddressDetailsPage::SetTabChain(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
}

// Changes the members alone; the controls show the defaults after the next DoDataExchange(false).
// The capitals choice is the user's and stays.
void CAddressDetailsPage::LoadDefaults() {
    nameText_.clear();
    firstName_.clear();
    lastName_.clear();
    addressText_.clear();
    notesText_.clear();
    showAsIndex_ = kShowName;
    markedValue_ = false;
    for (int row = 0; row < rowCount_; ++row) {
        labelIndex_[row] = row == 0 ? kTelLabel : -1;
        numberText_[row].clear();
    }
}

void CAddressDetailsPage::ResetForNewItem() {
    LoadDefaults();
    CItemPropertyPage::ResetForNewItem();
}

// Copies members to controls, or back when `save` is true. Nothing is checked, so the result is
// true either way.
bool CAddressDetailsPage::DoDataExchange(bool save) {
    if (!save) {
        notes_->setPlainText(notesText_);
        address_->setPlainText(addressText_);
        // The name before the list: the large page's show-as rule runs on the name and must not undo
        // the choice loaded after it.
        name_->setText(nameText_);
        showAs_->setCurrentIndex(showAsIndex_);
        for (int row = 0; row < rowCount_; ++row) {
            labels_[row]->setCurrentIndex(labelIndex_[row]);
            numbers_[row]->setText(numberText_[row]);
        }
        return true;
    }
    notesText_ = notes_->toPlainText();
    addressText_ = address_->toPlainText();
    showAsIndex_ = showAs_->currentIndex();
    nameText_ = name_->text();
    for (int row = 0; row < rowCount_; ++row) {
        // An empty selection comes back as -1 and is kept so in the member; FillFields turns it
        // into a storable value.
        labelIndex_[row] = labels_[row]->currentIndex();
        numberText_[row] = numbers_[row]->text();
    }
    return true;
}

void CAddressDetailsPage::FillFields(AddressFields& fields) const {
    // Back to counting from 1. With nothing selected, -1 + 1 is 0, which max raises to 1, the
    // name.
    fields.showAs = std::max(showAsIndex_ + 1, 1);
    fields.texts[AddressFields::PostalAddress] = WithCarriageReturns(addressText_);
    fields.texts[AddressFields::Notes] = WithCarriageReturns(notesText_);
    for (int row = 0; row < rowCount_; ++row) {
        // The number texts lie one after another from Number1, so the row is the offset.
        fields.texts[AddressFields::Number1 + row] = numberText_[row];
        // No selection (-1) is stored as 0, the same as picking entry 0. On the next load row 0
        // then shows kTelLabel and other rows show nothing.
        fields.labels[row] = std::max(labelIndex_[row], kNoLabel);
    }
    fields.marked = markedValue_;
}
