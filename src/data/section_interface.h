#pragma once

#include "resources/sections.h"

#include <QString>

#include <functional>
#include <memory>

class CTessarineDoc;
class ItemStore;

// The document-side object of a section, as the data layer sees it. The binder's sections implement it;
// PlainSection below serves where no binder exists (tests, the agenda, content documents).
class PlannerSectionData {
public:
    virtual ~PlannerSectionData() = default;

    virtual SectionId Id() const = 0;
    // The name shown, in the user's language.
    virtual QString Name() const = 0;
    // The name the planner file and the settings keep, the same in every language, so that a planner and
    // its print settings survive a change of language.
    QString StoredName() const;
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
    PlainSection(CTessarineDoc& document, SectionId id);

    SectionId Id() const override { return id_; }
    QString Name() const override;
    SectionColour TabColour() const override;
    int HelpContext() const override;
    ItemStore* Store() const override;
    void DeleteContents() override;

protected:
    CTessarineDoc& document_;

private:
    SectionId id_;
};

// Makes the object of a section for a document (called once for each section, in binder order).
using SectionFactory = std::function<std::unique_ptr<PlannerSectionData>(CTessarineDoc&, SectionId)>;
