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

    QComboBox* PageFormatList() const { return m_format; }
    QComboBox* FontSizeList() const { return m_fontSize; }
    QComboBox* StyleList() const { return m_style; }
    QCheckBox* WideBox() const { return m_wide; }
    QCheckBox* SeparateListsBox() const { return m_separate; }
    QLabel* Picture() const { return m_picture; }
    const QImage& Miniature() const { return m_miniature; }
    const PrinterGeometry& Area() const { return m_area; }
    // The last miniature said "Page too big to fit".
    bool PageTooBig() const { return m_tooBig; }

    void accept() override;
    void reject() override;

protected:
    std::span<const HelpIdPair> GetHelpIds() const override;

private:
    void OnChanged();
    void DrawMiniature();

    PlannerSection& m_section;
    const ItemSelection* m_selection;
    QString m_key;
    PrintLayout m_layout;
    SettingsSnapshot m_found;
    PrinterGeometry m_area;
    QImage m_miniature;
    bool m_initialising = true;
    bool m_tooBig = false;

    QComboBox* m_format;
    QComboBox* m_fontSize;
    QLabel* m_styleLabel;
    QComboBox* m_style;
    QCheckBox* m_wide;
    QCheckBox* m_separate;
    QLabel* m_picture;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
