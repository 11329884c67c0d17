#pragma once
// The print preview: a resizable window over the Print dialog with the sheets the chosen section and range
// would print, drawn by the print job on the preview's printer, and a one-line button bar. The Print dialog
// cannot be used while the preview is open; "&Print" here prints at once, without asking again.
#include "dialogs/context_help_dialog.h"
#include "printing/print_job.h"
#include "resources/sections.h"

#include <QPrintPreviewWidget>

class CTessarineDoc;
class ItemSelection;
class QPrinter;
class QPushButton;

// The sheets, one at a time, at one of three sizes: the whole sheet (0), actual size (1) and twice that (2).
class CPrintPreviewView : public QPrintPreviewWidget {
    Q_OBJECT

public:
    static constexpr int kMaxZoom = 2;

    CPrintPreviewView(QPrinter* printer, QWidget* parent);
    int ZoomState() const { return zoom_; }
    void SetZoomState(int state);

private:
    int zoom_ = 0;
};

class CPrintPreviewFrame : public CContextHelpDialog {
    Q_OBJECT

public:
    // The result after "&Print": the owner prints.
    static constexpr int kPrintResult = 2;

    CPrintPreviewFrame(CTessarineDoc& document, SectionId section, const ItemSelection* selection,
                       QPrinter& printer, QWidget* owner);
    ~CPrintPreviewFrame() override;

    // Lays out the sheets. False, after message 175 for an empty range or "Command failed." otherwise, when
    // there is nothing to show; the frame is then not shown.
    bool Start();

    CPrintPreviewView* View() const { return view_; }
    // The sheet shown, from 1, and how many the range gives.
    int CurrentSheet() const;
    int SheetCount() const;
    QPushButton* NextButton() const { return next_; }
    QPushButton* FirstButton() const { return first_; }
    QPushButton* ZoomInButton() const { return zoomIn_; }
    QPushButton* ZoomOutButton() const { return zoomOut_; }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* CloseButton() const { return close_; }

    void done(int result) override;

protected:
    // A left click on the sheet zooms in, and from the largest size back to the whole sheet.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceWindow();
    void StorePlacement();
    void OnNext();
    void OnFirst();
    void Zoom(int step);
    void UpdateButtons();
    void Compose(QPrinter* printer);

    QPrinter& printer_;
    // The job may turn the paper; the printer goes back as it was for the jobs after the preview.
    QPageLayout::Orientation orientation_;
    CTessarineDoc& document_;
    SectionId section_;
    const ItemSelection* selection_;
    PrintOutcome outcome_ = PrintOutcome::Failed;
    bool placementStored_ = false;
    CPrintPreviewView* view_;
    QPushButton* next_;
    QPushButton* first_;
    QPushButton* zoomIn_;
    QPushButton* zoomOut_;
    QPushButton* print_;
    QPushButton* close_;
};
