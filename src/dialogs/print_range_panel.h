#pragma once
// The base of the Print dialog's range panels: one per section, shown borderless in the dialog's "Print
// range" box. A panel reads its values from the section's print settings when first shown, exchanges them
// with its controls, writes them on every save and puts the settings back as they were on Cancel.
#include "dialogs/context_help_dialog.h"
#include "dialogs/settings_snapshot.h"

#include <QString>

class ItemSelection;
class PlannerSection;

class CPrintRangePanel : public CContextHelpDialog {
    Q_OBJECT

public:
    // `selection` is the selection on screen when `section` is the one shown, else none.
    CPrintRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent = nullptr);

    PlannerSection& Section() const { return section_; }
    const ItemSelection* Selection() const { return selection_; }
    const QString& SettingsKey() const { return key_; }
    bool IsLoaded() const { return loaded_; }

    // Shows the panel with its controls loaded from its values. The first showing reads the values from the
    // settings and keeps what it found there for RestoreValues.
    void ShowPanel();
    // Reads and checks the controls, then writes the values. False after the panel's message for a value that
    // does not check; the settings are then left alone.
    bool SaveAndCheck();

    // After the Print Layout dialog ended with OK. Nothing by default.
    virtual void LayoutChanged() {}
    virtual void LoadValues() = 0;
    virtual void SaveValues() = 0;
    // Puts the settings the panel writes back as they were when it was first shown.
    virtual void RestoreValues();

    // The count fields' range.
    static constexpr int kMinCount = 1;
    static constexpr int kMaxCount = 100;

protected:
    // The names SaveValues may write under the settings key.
    virtual QStringList ValueNames() const = 0;
    // Moves the values into the controls (`save` false) or reads the controls into the values; false, with a
    // message shown, when a control holds a value that does not check.
    virtual bool Exchange(bool save) = 0;
    // The enabling that depends on the selection and the section; run when the controls are first loaded.
    virtual void OnOpening() {}

    // Esc and Enter are the Print dialog's: the panel is part of it, not a dialog of its own.
    void keyPressEvent(QKeyEvent* event) override;

    // Runs `react` on `sender`'s `signal` when the user changes a control, not while the panel sets them.
    template <class Sender, class Signal, class React>
    void OnUserChange(Sender* sender, Signal signal, React react) {
        connect(sender, signal, this, [this, react] {
            if (!busy_)
                react();
        });
    }

    // Set while the panel sets its own controls, so that their change handlers stay quiet.
    bool busy_ = false;

private:
    PlannerSection& section_;
    const ItemSelection* selection_;
    QString key_;
    bool loaded_ = false;
    SettingsSnapshot found_;
};

// Silences a panel's change handlers for one block.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy), was_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = was_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
    bool was_;
};
