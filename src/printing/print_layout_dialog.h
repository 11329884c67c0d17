#pragma once
// The Print Layout dialog of one section: page format, font size, the section's style, the wide format and
// separate list pages, with a miniature of a printed sheet drawn on the printer's paper. The settings are
// kept current while the dialog is open, since the miniature is composed from them; Cancel puts them back.
#include "binder/page_formats.h"
#include "dialogs/context_help_dialog.h"
#include "printing/settings_snapshot.h"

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

    QComboBox* PageFormatList() const { return mFormat_; }
    QComboBox* FontSizeList() const { return mFontSize_; }
    QComboBox* StyleList() const { return mStyle_; }
    QCheckBox* WideBox() const { return mWide_; }
    QCheckBox* SeparateListsBox() const { return mSeparate_; }
    QLabel* Picture() const { return mPicture_; }
    const QImage& Miniature() const { return mMiniature_; }
    const PrinterGeometry& Area() const { return mArea_; }
    // The last miniature said "Page too big to fit".
    bool PageTooBig() const { return mTooBig_; }

    void accept() override;
    void reject() override;

protected:
    std::span<const HelpIdPair> GetHelpIds() const override;

private:
    void OnChanged();
    void DrawMiniature();

    PlannerSection& mSection_;
    const ItemSelection* mSelection_;
    QString mKey_;
    PrintLayout mLayout_;
    SettingsSnapshot mFound_;
    PrinterGeometry mArea_;
    QImage mMiniature_;
    bool mInitialising_ = true;
    bool mTooBig_ = false;

    QComboBox* mFormat_;
    QComboBox* mFontSize_;
    QLabel* mStyleLabel_;
    QComboBox* mStyle_;
    QCheckBox* mWide_;
    QCheckBox* mSeparate_;
    QLabel* mPicture_;
    QPushButton* mOk_;
    QPushButton* mCancel_;
};
