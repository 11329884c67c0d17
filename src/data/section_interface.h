#pragma once

#include <QString>

#include <functional>
#include <memory>

class CTessarineDoc;
class ItemStore;

// The five sections of a planner, in their fixed order.
namespace SectionIndex {
inline constexpr int Calendar = 0;
inline constexpr int Diary = 1;
inline constexpr int Tasks = 2;
inline constexpr int Addresses = 3;
inline constexpr int Supplements = 4;
inline constexpr int Count = 5;
} // namespace SectionIndex

struct SectionColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const SectionColour&) const = default;
};

// What is fixed about each section: the string number of its name, its tab colour and its help context.
struct SectionTraits {
    int nameId;
    SectionColour tabColour;
    int helpContext;
};
const SectionTraits& SectionTraitsAt(int index); // index 0..4

// The document-side object of a section, as the data layer sees it. The binder's sections implement it;
// PlainSection below serves where no binder exists (tests, the agenda, content documents).
class PlannerSectionData {
public:
    virtual ~PlannerSectionData() = default;

    virtual int Index() const = 0;
    virtual QString Name() const = 0;
    virtual SectionColour TabColour() const = 0;
    virtual int HelpContext() const = 0;
    // The store the section writes to the file; none for the Calendar, which shows the Diary's.
    virtual ItemStore* Store() const = 0;
    // Empties the section: its store and, for the Diary, its lists of holiday and theme names.
    virtual void DeleteContents() = 0;
};

// A section with nothing but its data.
class PlainSection : public PlannerSectionData {
public:
    PlainSection(CTessarineDoc& document, int index);

    int Index() const override { return index_; }
    QString Name() const override;
    SectionColour TabColour() const override;
    int HelpContext() const override;
    ItemStore* Store() const override;
    void DeleteContents() override;

protected:
    CTessarineDoc& document_;

private:
    int index_;
};

// Makes the section object of an index for a document (called once for each index, in order).
using SectionFactory = std::function<std::unique_ptr<PlannerSectionData>(CTessarineDoc&, int index)>;
