#pragma once
// The document's object for one section of the binder: its name, colour and help context, the store of
// its records, and the operations through which the view and the printing code reach the section's kinds of
// position, page pair and printed page. One per section, owned by the document.
#include "platform/gui/rect.h"

#include <QColor>
#include <QString>

#include <memory>

class BinderPage;
class CArchive;
class DrawContext;
class ItemSelection;
class ItemStore;
class PagePair;
class PagePosition;
struct PageContext;

namespace PositionMode {
inline constexpr int Natural = 0; // where the section opens (today in the diary)
inline constexpr int First = 1;   // its first page
inline constexpr int Last = 2;    // its last page
} // namespace PositionMode

class PlannerSection {
public:
    // The name is the numbered text `nameId`. `store` is none for a section that shows another's records.
    PlannerSection(int nameId, const QColor& colour, int helpContext, std::unique_ptr<ItemStore> store);
    virtual ~PlannerSection();
    PlannerSection(const PlannerSection&) = delete;
    PlannerSection& operator=(const PlannerSection&) = delete;

    // The section's record: its name (reading fails as a damaged file when the name is another section's),
    // the section's own data, a reserved block and the store.
    virtual void Serialize(CArchive& archive);
    // Empties the store, destroying its records.
    virtual void DeleteContents();
    // Sets the position to the section's natural place (mode 0), first page (1) or last page (2); returns
    // the mode. A negative mode is returned unchanged. The base leaves the position as it is.
    virtual int SetPosition(PagePosition& position, int mode);
    // The range to print under the settings key `key`: first included, end excluded. False when nothing at
    // all was found. The base finds nothing.
    virtual bool GetPrintRange(const QString& key, PagePosition& first, PagePosition& end,
                               const ItemSelection* selection);
    // A fresh position of this section's kind.
    virtual std::unique_ptr<PagePosition> NewPosition(int section) = 0;
    // The section's page pair, showing `position` (or the natural place when none).
    virtual std::unique_ptr<PagePair> CreatePagePair(const PageContext& context,
                                                     const PagePosition* position) = 0;
    // One printed page of the section, `rect` large. The base has none.
    virtual std::unique_ptr<BinderPage> CreatePrintPage(const QString& key, DrawContext& context,
                                                        const Rect& rect, int flag);

    const QString& Name() const { return m_name; }
    const QColor& Colour() const { return m_colour; }
    int HelpContext() const { return m_helpContext; }
    ItemStore* Store() const { return m_store.get(); }

protected:
    // The section's own data between its name and its store (the diary's lists of themes and holidays).
    virtual void SerializeSectionData(CArchive& archive);

private:
    QString m_name;
    QColor m_colour;
    int m_helpContext;
    std::unique_ptr<ItemStore> m_store;
};
