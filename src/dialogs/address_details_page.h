#pragma once
// What the two address pages share: the name, the postal address, the notes, the show-as list and the
// rows of labelled numbers. The small page shows two rows, the large page four and the fields of a
// person at a company besides.
#include "data/address_fields.h"
#include "dialogs/item_property_page.h"

#include <array>
#include <initializer_list>

class AddressLineEdit;
class AddressTextEdit;
class NumberLabelBox;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QPlainTextEdit;

class CAddressDetailsPage : public CItemPropertyPage {
    Q_OBJECT

public:
    enum ControlId : int {
        kShowAsId = 1055,
        kNameId = 1056,
        kAddressId = 1064,
        kNotesId = 1070,
        kCapitalsId = 1075,
    };
    static constexpr int kMaxRows = AddressFields::kNumberCount;
    // The label list and number field of each row.
    static constexpr std::array<int, kMaxRows> kLabelIds{1057, 1061, 1065, 118};
    static constexpr std::array<int, kMaxRows> kNumberIds{1058, 1062, 1066, 1068};
    enum ShowAsIndex : int { kShowName = 0, kShowCompany = 1 };

    // Writes the page's saved data into `fields`.
    virtual void FillFields(AddressFields& fields) const;

    void ResetForNewItem() override;

    int RowCount() const { return rowCount_; }
    AddressLineEdit* NameField() const { return name_; }
    AddressTextEdit* AddressField() const { return address_; }
    QPlainTextEdit* NotesField() const { return notes_; }
    QComboBox* ShowAsList() const { return showAs_; }
    // Whether the name and address fields capitalise words as they are typed (a setting of its own).
    QCheckBox* CapitalsBox() const { return capitals_; }
    NumberLabelBox* LabelList(int row) const { return labels_.at(row); }
    AddressLineEdit* NumberField(int row) const { return numbers_.at(row); }

protected:
    // Loads the page's data from `fields` as the sheet read them from the edited address.
    CAddressDetailsPage(CItemPropertySheet* sheet, const AddressFields& fields, int rowCount);

    // Shows or saves the fields both pages have; a page adds its own, then its checks.
    bool DoDataExchange(bool save) override;
    // Puts the number rows in `grid` from `row` down, at `column` and the one after.
    void AddNumberRows(QGridLayout* grid, int row, int column);

    // The name as typed, with the blanks around it gone: what the name checks look at.
    QString TrimmedName() const { return nameText_.trimmed(); }
    const QString& NameText() const { return nameText_; }
    void SetNameText(const QString& text) { nameText_ = text; }
    // Both names as one text, a blank between them, so that splitting it gives them back as they were.
    static QString JoinedName(const AddressFields& fields);

    // Turns capitalising on or off in the page's capitalising fields.
    virtual void SetCapitalising(bool on);

    // Lists the page's controls in the order Tab visits them.
    static void SetTabChain(std::initializer_list<QWidget*> controls);

    QString firstName_;
    QString lastName_;
    bool markedValue_ = false;

private:
    // Empties the data both pages share, as for a new address.
    void LoadDefaults();

    int rowCount_;
    QString nameText_;
    QString addressText_;
    QString notesText_;
    int showAsIndex_ = kShowName;
    std::array<int, kMaxRows> labelIndex_{};
    std::array<QString, kMaxRows> numberText_;

    AddressLineEdit* name_;
    AddressTextEdit* address_;
    QPlainTextEdit* notes_;
    QComboBox* showAs_;
    QCheckBox* capitals_;
    std::array<NumberLabelBox*, kMaxRows> labels_{};
    std::array<AddressLineEdit*, kMaxRows> numbers_{};
};
