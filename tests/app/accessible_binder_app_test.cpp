// The binder's accessible tree as the window builds it: every object is its children's parent in every
// section, days and lines are named as a screen reader reads them, the focus follows the selection, the
// actions click where the element is, and an object goes when the page that drew it is filled again.
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/page_pair.h"
#include "binder/tessarine_view.h"
#include "data/diary_event.h"
#include "data/task.h"
#include "datetime/clock.h"
#include "platform/settings.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Searches depth first, a node before its children and the children in order, so the first match
// may be `node` itself. Null when nothing matches; `node` must not be null.
QAccessibleInterface* FindNode(QAccessibleInterface* node,
                               const std::function<bool(QAccessibleInterface*)>& wanted) {
    if (wanted(node))
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* found = FindNode(node->child(i), wanted))
            return found;
    return nullptr;
}

// Matches role and whole name exactly. Passing a day or a strip as `root` limits the search to
// what lies inside it.
QAccessibleInterface* Named(QAccessibleInterface* root, QAccessible::Role role, const QString& name) {
    return FindNode(root, [&](QAccessibleInterface* node) {
        return node->role() == role && node->text(QAccessible::Name) == name;
    });
}

// Starts the whole application at a fixed moment, with one event on that day, so each test finds
// the same pages. Tests that change what is shown call BackingImage before they walk the tree
// again.
class AccessibleBinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both settings are changed before InitInstance, so the application starts with them in
        // place.
        Settings::WriteInt(QStringLiteral("Settings"), QStringLiteral("AnimatePages"), 0);
        Settings::Remove(QStringLiteral("Settings"), QStringLiteral("LastUsedFile"));
        ASSERT_TRUE(app_.InitInstance({}, QSize(1280, 900)));
        app_.Frame()->show();
        app_.Frame()->activateWindow();
        // A widget has the keyboard focus only in the active window, so the focus checks below
        // depend on this wait and on setFocus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(app_.Frame()));
        View().setFocus();
        DiaryEventFields event;
        event.description = QStringLiteral("Dentist");
        event.date = MakeTime(27, 9, 1996);
        View().Pair()->InsertItem(std::make_unique<CDiaryEvent>(event, nullptr), InsertMode::Add);
        View().BackingImage();
    }
    CTessarineView& View() { return *app_.View(); }
    QAccessibleInterface* Root() { return QAccessible::queryAccessibleInterface(&View()); }

    // Declared before app_, so the clock is already fixed when the application is constructed and
    // outlives it.
    ScopedTestClock clock_{MakeTime(27, 9, 1996, 9, 0)};
    CTessarineApp app_;
};

// A reader walks down by child and back up by parent: both ways must meet in every section.
TEST_F(AccessibleBinderTest, EveryObjectIsItsChildrensParentInEverySection) {
    for (SectionId section : {SectionId::Diary, SectionId::Tasks, SectionId::Addresses, SectionId::Calendar,
                              SectionId::Supplements}) {
        View().SwitchToSection(section);
        View().BackingImage();
        int count = 0;
        // A std::function, since the lambda has to call itself by name.
        std::function<void(QAccessibleInterface*)> check = [&](QAccessibleInterface* node) {
            ++count;
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                // A failed ASSERT leaves only this call of the lambda; the walk goes on with the
                // parent's next child.
                ASSERT_NE(child, nullptr);
                EXPECT_TRUE(child->isValid());
                EXPECT_NE(child->role(), QAccessible::NoRole) << child->text(QAccessible::Name).toStdString();
                EXPECT_EQ(child->parent(), node) << child->text(QAccessible::Name).toStdString();
                // indexOfChild must undo child(i), so an object listed twice under one parent
                // fails here.
                EXPECT_EQ(node->indexOfChild(child), i);
                check(child);
            }
        };
        check(Root());
        // Keeps a nearly empty tree from passing, as the loop above checks nothing where there are
        // no children. The root is counted too.
        EXPECT_GT(count, 8) << int(section);
    }
}

TEST_F(AccessibleBinderTest, NamesTabsDaysAndLinesAndFocusesTheSelection) {
    QAccessibleInterface* tabs =
        FindNode(Root(), [](auto* node) { return node->role() == QAccessible::PageTabList; });
    ASSERT_NE(tabs, nullptr);
    QStringList selected;
    // Gathers every selected tab, so the comparison fails for none, for a second one and for the
    // wrong one.
    for (int i = 0; i < tabs->childCount(); ++i)
        if (tabs->child(i)->state().selected)
            selected << tabs->child(i)->text(QAccessible::Name);
    EXPECT_EQ(selected, QStringList{QStringLiteral("Diary")});

    QAccessibleInterface* day = Named(Root(), QAccessible::List, QStringLiteral("Friday 27 September 1996"));
    ASSERT_NE(day, nullptr);
    // "today" comes from the fixture's clock, which stands at 27 September 1996.
    EXPECT_EQ(day->text(QAccessible::Description), QStringLiteral("today"));
    QAccessibleInterface* line = Named(day, QAccessible::ListItem, QStringLiteral("Dentist"));
    ASSERT_NE(line, nullptr);
    // The event just inserted is the selection, and the binder has the keyboard.
    EXPECT_TRUE(line->state().selected);
    EXPECT_TRUE(line->state().focused);
    // Asked at the root, the focus must lead down to the line itself and not stop at the day that
    // holds it.
    EXPECT_EQ(Root()->focusChild(), line);
    EXPECT_FALSE(day->state().focused) << "one object has the focus";
    // Comparing the lists checks the order of the actions as well as their names.
    EXPECT_EQ(line->actionInterface()->actionNames(),
              QStringList({QStringLiteral("Press"), QStringLiteral("ShowMenu")}));
}

// Press clicks the middle of the object: on a calendar strip day it opens that day in the Diary.
TEST_F(AccessibleBinderTest, PressOnAStripDayOpensThatDayInTheDiary) {
    // Starting outside the Diary makes the section check below prove that the press switched it.
    View().SwitchToSection(SectionId::Tasks);
    View().BackingImage();
    QAccessibleInterface* strip = Named(Root(), QAccessible::Grouping, QStringLiteral("Month calendar"));
    ASSERT_NE(strip, nullptr);
    // Looked up inside the strip, where a day is a ListItem; on the Diary page the same date is a
    // List.
    QAccessibleInterface* day = Named(strip, QAccessible::ListItem, QStringLiteral("Monday 14 October 1996"));
    ASSERT_NE(day, nullptr);
    ASSERT_NE(day->actionInterface(), nullptr);
    day->actionInterface()->doAction(QStringLiteral("Press"));
    // Lets events that the click may have queued be handled before the section is read.
    QApplication::processEvents();
    EXPECT_EQ(View().CurrentSection(), SectionId::Diary);
    View().BackingImage();
    // Searched for afresh, because the object found before belonged to the strip and the pages
    // have changed since.
    QAccessibleInterface* opened = Named(Root(), QAccessible::List, QStringLiteral("Monday 14 October 1996"));
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->state().selected);
}

TEST_F(AccessibleBinderTest, TaskLinesCarryCompletionAndOverdueBeyondColour) {
    DiaryEventFields fields;
    fields.description = QStringLiteral("Post the forms");
    // Seven days before the fixture's clock, so the open task is overdue.
    fields.date = MakeTime(20, 9, 1996);
    View().SwitchToSection(SectionId::Tasks);
    View().Pair()->InsertItem(std::make_unique<CTask>(fields, false), InsertMode::Add);
    fields.description = QStringLiteral("Pay the rent");
    // The same past date with the second argument true: a finished task must be described as
    // completed, not as overdue.
    View().Pair()->InsertItem(std::make_unique<CTask>(fields, true), InsertMode::Add);
    View().BackingImage();
    struct Row {
        const char* name;
        bool checked;
        const char* description;
    };
    for (const Row& row : {Row{"Post the forms", false, "overdue"}, Row{"Pay the rent", true, "completed"}}) {
        QAccessibleInterface* line = FindNode(Root(), [&](auto* node) {
            return node->role() == QAccessible::ListItem &&
                   node->text(QAccessible::Name).contains(QLatin1String(row.name));
        });
        ASSERT_NE(line, nullptr) << row.name;
        EXPECT_TRUE(line->state().checkable) << row.name;
        EXPECT_EQ(bool(line->state().checked), row.checked) << row.name;
        EXPECT_EQ(line->text(QAccessible::Description), QLatin1String(row.description)) << row.name;
        EXPECT_TRUE(line->actionInterface()->actionNames().contains(QStringLiteral("Toggle"))) << row.name;
    }
}

// The pages are filled again when they turn: the objects of the lines that went must go with them.
TEST_F(AccessibleBinderTest, AnObjectGoesWithTheLineItStoodFor) {
    QAccessibleInterface* line = Named(Root(), QAccessible::ListItem, QStringLiteral("Dentist"));
    ASSERT_NE(line, nullptr);
    // The id is taken while the object lives. Once the page has turned, `line` may dangle, so only
    // the id is used from there on.
    const QAccessible::Id id = QAccessible::uniqueId(line);
    View().Pair()->TurnPage(TurnDirection::Forwards);
    View().BackingImage();
    // Qt gives null for an id that is no longer registered, which shows that the object was
    // removed and not merely left out of the tree.
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
    EXPECT_EQ(Named(Root(), QAccessible::ListItem, QStringLiteral("Dentist")), nullptr);
    View().Pair()->TurnPage(TurnDirection::Back);
    View().BackingImage();
    // Searched by name, since the returning line may be given a new object with another id.
    EXPECT_NE(Named(Root(), QAccessible::ListItem, QStringLiteral("Dentist")), nullptr);
}

} // namespace
