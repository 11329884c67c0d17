#pragma once
// The Print Layout dialog of one section: page format, font size, the section's style, the wide format,
// separate list pages, page numbers and the Diary's continued days, with a miniature of a printed sheet drawn
// on the printer's paper. The settings are kept current while the dialog is open, since the miniature is
// composed from them; Cancel puts them back.
#include "binder/page_formats.h"
#include "dialogs/context_help_dialog.h"
#include "dialogs/settings_snapshot.h"

#include <QImage>
#include <QSize>

class ItemSelection;
class PlannerSection;
class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;

// The area a printer can print on, in device pixels and in points.
struct PrinterGeometry {
    QSize pixels;
    QSize points;
    bool fromPrinter = false;
};

// The printable area of `printer` at its least margins, or a whole A4 sheet when there is none.
PrinterGeometry PrinterGeometryOf(const QPrinter* printer);

class CPrintLayoutDialog : public CContextHelpDialog {
    Q_OBJECT

public:
    CPrintLayoutDialog(PlannerSection& section, const ItemSelection* selection, const QPrinter* printer,
                       QWidget* parent = nullptr);
    ~CPrintLayoutDialog() override;

    QComboBox* PageFormatList() const { return format_; }
    QComboBox* FontSizeList() const { return fontSize_; }
    QComboBox* StyleList() const { return style_; }
    QCheckBox* WideBox() const { return wide_; }
    QCheckBox* SeparateListsBox() const { return separate_; }
    QCheckBox* PageNumbersBox() const { return pageNumbers_; }
    QCheckBox* ContinueDaysBox() const { return continueDays_; }
    QLabel* Picture() const { return picture_; }
    const QImage& Miniature() const { return miniature_; }
    const PrinterGeometry& Area() const { return area_; }
    // The last miniature said "Page too big to fit".
    bool PageTooBig() const { return tooBig_; }

    void accept() override;
    void reject() override;

private:
    void OnChanged();
    void DrawMiniature();

    PlannerSection& section_;
    const ItemSelection* selection_;
    QString key_;
    PrintLayout layout_;
    SettingsSnapshot found_;
    PrinterGeometry area_;
    QImage miniature_;
    bool initialising_ = true;
    bool tooBig_ = false;

    QComboBox* format_;
    QComboBox* fontSize_;
    QLabel* styleLabel_;
    QComboBox* style_;
    QCheckBox* wide_;
    QCheckBox* separate_;
    QCheckBox* pageNumbers_;
    QCheckBox* continueDays_;
    QLabel* picture_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
