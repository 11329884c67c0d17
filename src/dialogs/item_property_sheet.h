#pragma once
// The tabbed sheet in which a diary event, task or address is created and edited. It never changes the
// edited item: it builds a new one from its pages and hands it to its owner, which swaps it in or adds
// it. Besides OK and Cancel, "Add Another" hands the item over and clears the sheet for the next one.
#include "binder/item_sheets.h"
#include "dialogs/context_help_dialog.h"

#include <functional>
#include <memory>
#include <vector>

class CItem;
class CItemPropertyPage;
class QPushButton;
class QTabWidget;

class CItemPropertySheet : public CContextHelpDialog {
    Q_OBJECT

public:
    // Receives a built item, to replace the edited item or, for a new one, to be added.
    using ApplyItemFunction = StoreRecordFunction;

    // The ids of the sheet's own buttons.
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;
    static constexpr int kAddAnotherId = 12321;
    static constexpr int kTabsId = 12320;

    // `edited` is the stored item being edited, or null for a new one; `tabsHelpId` explains the sheet's
    // tabs. The index of the page active at the end is written to `pageIndexStore` when the sheet goes.
    CItemPropertySheet(ApplyItemFunction owner, const CItem* edited, int captionId, int tabsHelpId,
                       QWidget* parent, int firstPage = 0, int* pageIndexStore = nullptr);
    ~CItemPropertySheet() override;

    // Pages are added in tab order before the sheet is shown; the sheet's tab widget takes them over.
    void AddPage(CItemPropertyPage* page);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    CItemPropertyPage* Page(int index) const { return pages_.at(index); }
    int ActiveIndex() const { return active_; }
    CItemPropertyPage* ActivePage() const { return active_ >= 0 ? pages_.at(active_) : nullptr; }
    // Switches to a page as a click on its tab would: the page left must save first.
    bool SetActivePage(int index);

    // The item being edited; none after "Add Another".
    const CItem* EditedItem() const { return edited_; }

    QTabWidget* Tabs() const { return tabs_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* AddAnotherButton() const { return addAnother_; }

    // OK: applies and closes, or stays open when nothing could be applied.
    void accept() override;
    // "Add Another": applies, then clears the sheet for a new item.
    void AddAnother();

protected:
    // A new item from the pages' data, or none (after a question or message) to keep the sheet open.
    virtual std::unique_ptr<CItem> BuildItem() = 0;
    virtual bool SameAsEdited(const CItem* built, const CItem* edited) const = 0;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Apply();
    void LayOut();
    void PlaceOverWindow();
    void OnTabChanged(int index);

    ApplyItemFunction owner_;
    const CItem* edited_;
    int firstPage_;
    int* pageIndexStore_;
    std::vector<CItemPropertyPage*> pages_; // owned by the tab widget
    int active_ = -1;
    bool laidOut_ = false;
    QTabWidget* tabs_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* addAnother_;
};

// Marks a multi-line field in which Enter starts a new line (address, notes). Enter in any other
// multi-line field of a sheet acts as OK, and Ctrl+Enter starts the new line there.
void SetEnterStartsNewLine(QWidget* field);
