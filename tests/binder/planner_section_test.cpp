// The section object as the document sees it: name, colour, help and store come from the document.
#include "page_pair_fixture.h"

#include "data/task.h"
#include "data/tessarine_doc.h"
#include "resources/strings.h"

#include <gtest/gtest.h>

using namespace pairtest;

namespace {

// These tests check what a PlannerSection answers about itself and what its base operations do.
// DocumentSection adds just the two factory methods and leaves the rest to the base class. A
// section is made either over a document, from which its store comes and whose contents it can
// empty, or alone from its id, when name, colour and help still hold but store and document are
// null.
class DocumentSection : public PlannerSection {
public:
    using PlannerSection::PlannerSection;
    std::unique_ptr<PagePosition> NewPosition() override { return std::make_unique<NumberPosition>(Id()); }
    std::unique_ptr<PagePair> CreatePagePair(const PageContext& context, const PagePosition*) override {
        return std::make_unique<NumberPair>(context);
    }
};

// One document serves all five sections. Each section is made over it by index and must agree with
// it on id, traits and store.
TEST(PlannerSection, TakesItsNameColourHelpAndStoreFromTheDocument) {
    CTessarineDoc document;
    struct Case {
        int index;
        const char* name;
        QColor colour;
        int help;
    };
    const Case cases[] = {
        {0, "Calendar", QColor(0, 255, 255), 135},  {1, "Diary", QColor(0, 0, 200), 134},
        {2, "Tasks", QColor(224, 0, 0), 132},       {3, "Addresses", QColor(255, 255, 0), 133},
        {4, "Supplements", QColor(0, 144, 0), 137},
    };
    for (const Case& c : cases) {
        DocumentSection section(document, SectionAt(c.index));
        EXPECT_EQ(section.Id(), SectionAt(c.index));
        EXPECT_EQ(section.Name(), c.name);
        EXPECT_EQ(section.Colour(), c.colour);
        // The tab colour is the same colour split into its red, green and blue parts.
        EXPECT_EQ(section.TabColour(), (SectionColour{c.colour.red(), c.colour.green(), c.colour.blue()}));
        EXPECT_EQ(section.HelpContext(), c.help);
        EXPECT_EQ(section.Store(), document.StoreOfSection(SectionAt(c.index)));
        EXPECT_EQ(section.Document(), &document);
    }
    EXPECT_EQ(DocumentSection(document, SectionId::Calendar).Store(),
              nullptr); // the Calendar shows the Diary's store
}

// The name lists belong to the Diary. Emptying Tasks must therefore leave them alone, which is
// checked before the Diary is emptied and both lists go.
TEST(PlannerSection, DeleteContentsEmptiesTheStoreAndTheDiarysNameLists) {
    CTessarineDoc document;
    document.Tasks().Insert(std::make_unique<CTask>());
    document.HolidayNames() << "United Kingdom";
    document.ThemeNames() << "Moon Phases";
    DocumentSection tasks(document, SectionId::Tasks);
    tasks.DeleteContents();
    EXPECT_TRUE(document.Tasks().empty());
    // Shows that the first deletion did not reach beyond its own store.
    EXPECT_EQ(document.HolidayNames().size(), 1);

    DocumentSection diary(document, SectionId::Diary);
    diary.DeleteContents();
    EXPECT_TRUE(document.HolidayNames().isEmpty());
    EXPECT_TRUE(document.ThemeNames().isEmpty());
}

// With a null document the traits can only come from the section id.
TEST(PlannerSection, AStandAloneSectionTakesItsSectionsTraits) {
    DocumentSection tasks(SectionId::Tasks, nullptr);
    EXPECT_EQ(tasks.Id(), SectionId::Tasks);
    EXPECT_EQ(tasks.Name(), "Tasks");
    EXPECT_EQ(tasks.Colour(), QColor(224, 0, 0));
    EXPECT_EQ(tasks.HelpContext(), 132);
    EXPECT_EQ(tasks.Store(), nullptr);
    EXPECT_EQ(tasks.Document(), nullptr);
    tasks.DeleteContents(); // nothing to empty
}

// The base class hands each mode back unchanged and leaves the position at 5, so a section that
// knows its pages has to override these operations.
TEST(PlannerSection, BaseOperationsLeaveThePositionAndFindNothingToPrint) {
    DocumentSection section(SectionId::Tasks, nullptr);
    NumberPosition position(SectionId::Tasks, 5), end(SectionId::Tasks, 9);
    for (const PositionMode mode : {PositionMode::Natural, PositionMode::First, PositionMode::Last}) {
        EXPECT_EQ(section.SetPosition(position, mode), mode);
        EXPECT_EQ(position.value, 5);
    }
    EXPECT_FALSE(section.GetPrintRange("Tasks", position, end, nullptr));
    // No surface is attached to this context, so the base version has to return null without
    // drawing.
    DrawContext context;
    EXPECT_EQ(section.CreatePrintPage("Tasks", context, Rect(0, 0, 100, 100), DrawFlag::Immediate), nullptr);
}

} // namespace
