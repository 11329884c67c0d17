#pragma once
// The document's object for one section of the binder: what the data side knows of it (name, colour, help
// context, store), and the operations through which the view and the printing code reach the section's
// kinds of position, page pair and printed page. One per section, owned by the document; the document reads
// and writes the section's record itself.
#include "data/item_store.h"
#include "data/section_interface.h"
#include "platform/gui/rect.h"

#include <QColor>
#include <QString>

#include <memory>

class BinderPage;
class CPrintRangePanel;
class CTessarineDoc;
class DrawContext;
class ItemSelection;
class PagePair;
class PagePosition;
class QWidget;
struct PageContext;
enum class DrawFlag;

// Where SetPosition puts a position.
enum class PositionMode {
    Natural, // where the section opens (today in the diary)
    First,   // its first page
    Last,    // its last page
};

class PlannerSection : public PlannerSectionData {
public:
    // A section of a document: name, colour and help context are the section's, the store the document's.
    PlannerSection(CTessarineDoc& document, SectionId id);
    // A section standing alone, with its own store (none for a section that shows no records of its own).
    PlannerSection(SectionId id, std::unique_ptr<ItemStore> store);
    ~PlannerSection() override;
    PlannerSection(const PlannerSection&) = delete;
    PlannerSection& operator=(const PlannerSection&) = delete;

    SectionId Id() const override { return id_; }
    QString Name() const override { return name_; }
    SectionColour TabColour() const override;
    int HelpContext() const override { return helpContext_; }
    ItemStore* Store() const override;
    // Empties the store, destroying its records; the dated section also forgets the holiday and theme
    // names shown on its days.
    void DeleteContents() override;

    // Sets the position to the section's natural place, first page or last page; returns the mode. The
    // base leaves the position as it is.
    virtual PositionMode SetPosition(PagePosition& position, PositionMode mode);
    // The range to print as the section's print settings give it (`key` is the section's name): first
    // included, end excluded. False when nothing at all was found. The base finds nothing.
    virtual bool GetPrintRange(const QString& key, PagePosition& first, PagePosition& end,
                               const ItemSelection* selection);
    // A fresh position of this section's kind.
    virtual std::unique_ptr<PagePosition> NewPosition() = 0;
    // The section's page pair, showing `position` (or the natural place when none).
    virtual std::unique_ptr<PagePair> CreatePagePair(const PageContext& context,
                                                     const PagePosition* position) = 0;
    // One printed page of the section, `rect` large. The base has none.
    virtual std::unique_ptr<BinderPage> CreatePrintPage(const QString& key, DrawContext& context,
                                                        const Rect& rect, DrawFlag flag);
    // The section's panel in the Print dialog's range box, a child of `parent`; `selection` and `pair` are
    // what the screen shows when this section is the one shown, else none. The base has none.
    virtual CPrintRangePanel* MakeRangePanel(const ItemSelection* selection, const PagePair* pair,
                                             QWidget* parent);

    const QColor& Colour() const { return colour_; }
    // The document the section belongs to; none for a section standing alone.
    CTessarineDoc* Document() const { return document_; }

private:
    CTessarineDoc* document_ = nullptr;
    SectionId id_;
    QString name_;
    QColor colour_;
    int helpContext_ = 0;
    std::unique_ptr<ItemStore> ownStore_;
};
