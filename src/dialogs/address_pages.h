#pragma once
// The two sizes of the address page. The small page holds a person or a company (the list before the name
// says which) with two numbers; the large page holds a person at a company: title, name, company,
// position, four numbers and the mark for printing.
#include "dialogs/address_details_page.h"

class QCheckBox;

class CSmallAddressPage : public CAddressDetailsPage {
    Q_OBJECT

public:
    static constexpr int kRows = 2;

    CSmallAddressPage(CItemPropertySheet* sheet, const AddressFields& fields);

    void FillFields(AddressFields& fields) const override;
    std::span<const HelpIdPair> GetHelpIds() const override;

protected:
    bool DoDataExchange(bool save) override;
};

class CLargeAddressPage : public CAddressDetailsPage {
    Q_OBJECT

public:
    enum ControlId : int {
        kCompanyId = 1059,
        kPositionId = 1063,
        kTitleId = 1071,
        kMarkedId = 1073,
    };

    CLargeAddressPage(CItemPropertySheet* sheet, const AddressFields& fields);

    void FillFields(AddressFields& fields) const override;
    void ResetForNewItem() override;
    std::span<const HelpIdPair> GetHelpIds() const override;

    QComboBox* TitleList() const { return title_; }
    AddressLineEdit* CompanyField() const { return company_; }
    AddressLineEdit* PositionField() const { return position_; }
    QCheckBox* MarkedBox() const { return marked_; }

protected:
    bool DoDataExchange(bool save) override;
    void SetCapitalising(bool on) override;

private:
    // A person at a company is shown either way; with only one of the two, the list says which it is.
    void ApplyShowAsRule();

    QString companyText_;
    QString positionText_;
    QString titleText_;

    QComboBox* title_;
    AddressLineEdit* company_;
    AddressLineEdit* position_;
    QCheckBox* marked_;
};
