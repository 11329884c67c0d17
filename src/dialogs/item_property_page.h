#pragma once
// The base of every page of an item's property sheet. A page keeps its data apart from its controls:
// loading fills the controls from the data, saving reads and checks them back. Its controls are loaded
// the first time the page is shown; from then on the page "exists" and its previews follow the controls.
#include "dialogs/context_help.h"

#include <QString>
#include <QWidget>

class CItemPropertySheet;

class CItemPropertyPage : public QWidget {
    Q_OBJECT

public:
    // `firstFieldId` names the control that takes the focus whenever the page is shown.
    CItemPropertyPage(CItemPropertySheet* sheet, int firstFieldId, const QString& caption);

    CItemPropertySheet* Sheet() const { return sheet_; }
    const QString& Caption() const { return caption_; }
    int FirstFieldId() const { return firstFieldId_; }
    void SetFirstFieldId(int id) { firstFieldId_ = id; }
    // True once the page has been shown and its controls hold its data.
    bool IsInitialised() const { return initialised_; }

    // Loads the page's defaults for a new item. Each page sets its own defaults, then calls this base,
    // which shows them in the controls when the page exists.
    virtual void ResetForNewItem();

    // Loads the controls from the data, or (save) reads and checks them into the data. False when a field
    // is invalid: the page has said why and focused it.
    bool UpdateData(bool save);

    // The sheet calls these when the page becomes the active one and when it is left; leaving fails
    // (and the page stays) when its fields do not save.
    void Activate();
    bool Deactivate();
    // Focuses the first field, with all its text selected so that it can be overtyped.
    void FocusFirstField();

protected:
    virtual bool DoDataExchange(bool save) = 0;
    // After the first loading of the controls.
    virtual void OnInitPage() {}
    // After every activation (the first one included).
    virtual void OnSetActive() {}

    // Shows `text` as the page's message and focuses `field` (its text selected); returns false.
    bool Fail(QWidget* field, const QString& text);

    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CItemPropertySheet* sheet_;
    int firstFieldId_;
    QString caption_;
    bool initialised_ = false;
};
