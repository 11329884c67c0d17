#pragma once
// The Print dialog: the five sections in an icon list, the chosen section's range panel in the "Print range"
// box, and the ways on from there: print, preview, the section's layout, the printer. The chosen section is
// kept in the settings ("Printing" / "PrintSection"), where the print job reads it.
#include "dialogs/context_help_dialog.h"
#include "resources/sections.h"

#include <QListWidget>

#include <array>
#include <functional>

class CPrintRangePanel;
class CTessarineDoc;
class CTessarineView;
class ItemSelection;
class PagePair;
class PlannerSection;
class QPrinter;
class QPushButton;

// The section list. A press on another section is ignored while the panel shown holds values that do not
// check, so the user stays on a panel until it is valid. A press on the selected section or on empty space
// is handled as usual.
class SectionChoiceList : public QListWidget {
    Q_OBJECT

public:
    explicit SectionChoiceList(QWidget* parent = nullptr) : QListWidget(parent) {}
    // Saves and checks the panel shown; false keeps the selection where it is.
    void SetLeaveCheck(std::function<bool()> canLeave) { canLeave_ = std::move(canLeave); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<bool()> canLeave_;
};

// What the Print dialog works on: the sections of the planner on screen, the section shown with its page
// pair, and the printer the job goes to.
struct PrintDialogContext {
    CTessarineDoc* document = nullptr;
    std::array<PlannerSection*, kSectionCount> sections{};
    SectionId current = DatedSection();
    const PagePair* pair = nullptr; // the current section's pair, or none
    QPrinter* printer = nullptr;
};

// The context of the planner on screen in `view`, printing on `printer`.
PrintDialogContext PrintContextOf(CTessarineView& view, QPrinter* printer);

class CPrintSectionDialog : public CContextHelpDialog {
    Q_OBJECT

public:
    explicit CPrintSectionDialog(const PrintDialogContext& context, QWidget* parent = nullptr);
    ~CPrintSectionDialog() override;

    // 1 after "&Print", 0 after "Close" or Cancel.
    static constexpr int kPrintResult = 1;

    SectionId SelectedSection() const { return SectionAt(selected_); }
    CPrintRangePanel* Panel(SectionId section) const { return panels_[size_t(IndexOf(section))]; }
    CPrintRangePanel* CurrentPanel() const { return current_; }
    SectionChoiceList* SectionList() const { return list_; }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* CloseButton() const { return close_; }
    QPushButton* PreviewButton() const { return preview_; }
    QPushButton* LayoutButton() const { return layout_; }
    QPushButton* PrinterButton() const { return printer_; }

    // Runs the dialogs it opens (layout, printer, preview); tests answer them. Returns the result.
    void SetDialogRunner(std::function<int(QDialog&)> run) { runDialog_ = std::move(run); }

    // Cancel: every panel shown puts its settings back; "PrintSection" keeps its last committed value.
    void reject() override;

private:
    const ItemSelection* SelectionFor(SectionId section) const;
    bool LeaveCurrentPanel();
    void OnSectionChanged(int row);
    // The panel saves and checks its values, then the section is written: the step before every way out.
    bool Commit();
    void OnPrint();
    void OnClose();
    void OnLayout();
    void OnPrinter();
    void OnPreview();

    PrintDialogContext context_;
    std::array<CPrintRangePanel*, kSectionCount> panels_{};
    CPrintRangePanel* current_ = nullptr;
    int selected_ = 0;
    bool reverting_ = false;
    std::function<int(QDialog&)> runDialog_;

    SectionChoiceList* list_;
    QWidget* placeholder_;
    QPushButton* print_;
    QPushButton* close_;
    QPushButton* preview_;
    QPushButton* layout_;
    QPushButton* printer_;
};
