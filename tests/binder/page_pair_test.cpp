// The page pair: where it puts its pages, the divider cards at both ends of a section, moving and turning,
// the sweep, selection, and what it draws.
#include "binder/command_router_messages.h"
#include "binder/page_turn.h"
#include "binder/surface_scopes.h"
#include "data/item.h"
#include "page_pair_fixture.h"
#include "platform/setting_entries.h"
#include "resources/help_ids.h"
#include "resources/strings.h"
#include "support/scoped_hook.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace pairtest;

namespace {

// These tests drive a NumberPair through turns, jumps, clicks, selection and rebuilds and check
// what it shows, how often it fills and what it draws. MakePair creates the pair and paints it
// once on a recording surface, which fills it, and keeps those calls in firstPaint_; what the pair
// later draws through the window is read from host_.windowCalls. Spread() gives the result as
// text, such as "div|0" for a divider card beside page 0. The section and tabs of the fixture are
// shared by the pairs of a test, and the animation setting decides whether a turn sweeps.
const Rect kPairRect(26, 11, 626, 411);
const QColor kRed(224, 0, 0);
const QColor kYellow(255, 255, 0);
constexpr TurnDirection kForwards = TurnDirection::Forwards;
constexpr TurnDirection kBack = TurnDirection::Back;

class PagePairTest : public ::testing::Test {
protected:
    // MakePair writes this setting, which lives outside the fixture. Removing it before and after
    // keeps one test's choice from reaching the next.
    void SetUp() override { Settings::Remove(Settings::kAnimatePages); }
    void TearDown() override { Settings::Remove(Settings::kAnimatePages); }

    // The context points at the fixture's own members, so a pair must not outlive the fixture; the
    // tests keep theirs as locals. With lastSection only the next tab becomes null, and the next
    // colour stays yellow.
    PageContext Context(bool lastSection = false) {
        PageContext context;
        context.view = &host_;
        context.section = kSection;
        context.sectionObject = &section_;
        context.tab = &tab_;
        context.nextTab = lastSection ? nullptr : &nextTab_;
        context.colour = kRed;
        context.nextColour = kYellow;
        return context;
    }

    // A pair as the view makes one: created, sized, then painted, which fills it silently.
    std::unique_ptr<NumberPair> MakePair(int start, bool animate = false, bool lastSection = false) {
        // Written before the pair is made and left in place, so the same choice also governs the
        // turns a test makes later.
        Settings::WriteInt(Settings::kAnimatePages, animate ? 1 : 0);
        auto pair = std::make_unique<NumberPair>(Context(lastSection), start);
        pair->SetRect(kPairRect);
        RecordingSurface paint;
        // With a surface attached the first paint does not need one from the host, so
        // host_.acquired is still 0 afterwards. The surface is a local, so it is detached again
        // before it goes out of scope.
        host_.context.Attach(&paint);
        pair->Update(host_.context, DrawFlag::Full);
        host_.context.Detach();
        firstPaint_ = paint.calls;
        return pair;
    }

    // The x of every not-xor line drawn on the window, in order.
    std::vector<int> SweepLines() const {
        // The backreference asks for the same x at both ends and the two heights are the pair's
        // top and bottom, so stack edges such as "Polyline 26,15 26,411 319,411" do not match.
        // Drawing a not-xor line a second time erases it, so a line that came and went appears
        // twice in the result.
        std::vector<int> xs;
        static const QRegularExpression line(
            QStringLiteral("^Polyline (\\d+),11 \\1,411 pen solid #000000 notxor$"));
        for (const QString& call : host_.windowCalls) {
            const QRegularExpressionMatch m = line.match(call);
            if (m.hasMatch())
                xs.push_back(m.captured(1).toInt());
        }
        return xs;
    }

    RecordingHost host_;
    NumberSection section_;
    TabStub tab_{Rect(10, 100, 26, 160)};
    TabStub nextTab_{Rect(627, 200, 643, 250)};
    QStringList firstPaint_;
};

// With L = 26 and R = 626 and no margins the left page runs from 26 + 4 = 30 to 26 + 296 + 2 =
// 324, and the right one from 626 - 296 - 1 = 329 to 626 - 3 = 623. Margins of 10 and 12 move only
// the outer edges, to 40 and 611.
TEST_F(PagePairTest, PlacesThePagesEitherSideOfTheGutter) {
    struct Case {
        int marginLeft, marginRight;
        Rect left, right;
    };
    // half = (600 - 8) / 2 = 296: left page from L + 4 + mL to L + half + 2, right from R - half - 1 to R - 3
    // - mR.
    const Case cases[] = {
        {0, 0, Rect(30, 11, 324, 408), Rect(329, 11, 623, 408)},
        {10, 12, Rect(40, 11, 324, 408), Rect(329, 11, 611, 408)},
    };
    for (const Case& c : cases) {
        auto pair = MakePair(1);
        pair->SetMargins(c.marginLeft, 0, c.marginRight, 0);
        // The margins change after MakePair has already laid the pair out, so the layout is marked
        // as due and the next Update places the pages again.
        pair->SetNeedsLayout(true);
        RecordingSurface paint;
        host_.context.Attach(&paint);
        pair->Update(host_.context, DrawFlag::Full);
        EXPECT_EQ(pair->LeftPage()->GetRect(), c.left) << c.marginLeft;
        EXPECT_EQ(pair->RightPage()->GetRect(), c.right) << c.marginRight;

        // Divider cards ignore the margins: they reach L + 4 and R - 3.
        pair->GoTo(NumberPosition(kSection, 0));
        // In the second case this tells card and page apart: a page would start at 40 because of
        // the margin of 10, the card starts at 30.
        EXPECT_EQ(pair->LeftPage()->Left(), 30);
        pair->GoTo(NumberPosition(kSection, kLastPage));
        EXPECT_EQ(pair->RightPage()->Right(), 623);
        // Detached only after both moves, and before the local surface ends, so the context is not
        // left with a pointer to it.
        host_.context.Detach();
    }
}

// A divider card takes the real page's place among the children, and the real page is set aside as
// the saved page of that side. The pair therefore has two children throughout, and a page that is
// set aside cannot be found by IndexOf.
TEST_F(PagePairTest, DividerCardsStandInAtBothEndsWhileTheRealPagesWait) {
    auto pair = MakePair(0);
    EXPECT_EQ(pair->Spread(), "div|0");
    DividerPage* opening = pair->Divider(PairSide::Left);
    EXPECT_EQ(pair->LeftPage(), opening);
    EXPECT_EQ(opening->PaperColour(), kRed);
    EXPECT_EQ(opening->Tab(), &tab_);
    EXPECT_EQ(pair->SavedPage(PairSide::Left), pair->leftPage);
    EXPECT_EQ(pair->ChildCount(), 2);
    EXPECT_EQ(pair->ChildAt(0), opening);
    EXPECT_EQ(pair->IndexOf(pair->leftPage), -1);

    // Going straight from one end to the other changes both sides in one move: the left page comes
    // back from its saved place while the right one is set aside.
    pair->GoTo(NumberPosition(kSection, kLastPage));
    EXPECT_EQ(pair->Spread(), "3|div");
    DividerPage* closing = pair->Divider(PairSide::Right);
    EXPECT_EQ(closing->PaperColour(), kYellow);
    EXPECT_EQ(closing->Tab(), &nextTab_);
    EXPECT_EQ(pair->SavedPage(PairSide::Left), nullptr);
    EXPECT_EQ(pair->SavedPage(PairSide::Right), pair->rightPage);
    EXPECT_EQ(pair->ChildAt(0), pair->leftPage);
    EXPECT_EQ(pair->ChildAt(1), closing);
    EXPECT_EQ(pair->ChildCount(), 2);

    // In the middle of the section neither side needs a card, so the right page is a child again
    // and nothing stays saved for it.
    pair->GoTo(NumberPosition(kSection, 1));
    EXPECT_EQ(pair->Spread(), "1|2");
    EXPECT_EQ(pair->SavedPage(PairSide::Right), nullptr);
    EXPECT_EQ(pair->ChildAt(1), pair->rightPage);
}

// The context still gives yellow as the next colour, so it is the null next tab that makes the
// card grey. Without a tab there is also nothing to join a flap to, and its rectangle is empty.
TEST_F(PagePairTest, AfterTheLastSectionTheClosingCardIsGreyWithoutAFlap) {
    auto pair = MakePair(kLastPage, false, true);
    EXPECT_EQ(pair->Spread(), "3|div");
    EXPECT_EQ(pair->RightPage()->PaperColour(), QColor(128, 128, 128));
    EXPECT_EQ(pair->Divider(PairSide::Right)->Tab(), nullptr);
    EXPECT_TRUE(pair->Divider(PairSide::Right)->FlapRect().IsEmpty());
}

// TurnPage returns true when it refuses to turn. The steps build on each other: two turns forwards
// lead from div|0 over 1|2 to 3|div, a third is refused, and the way back mirrors this.
TEST_F(PagePairTest, TurnsThroughASmallSectionFromEndToEnd) {
    auto pair = MakePair(0);
    struct Step {
        TurnDirection direction;
        bool refused;
        const char* spread;
        bool atStart, atEnd;
    };
    const Step steps[] = {
        {kForwards, false, "1|2", false, false}, {kForwards, false, "3|div", false, true},
        {kForwards, true, "3|div", false, true}, {kBack, false, "1|2", false, false},
        {kBack, false, "div|0", true, false},    {kBack, true, "div|0", true, false},
    };
    EXPECT_TRUE(pair->IsAtStart());
    for (const Step& step : steps) {
        // Taken before the turn, because a refused turn must leave both counts as they were: no
        // page is filled again and no window surface is asked for.
        const int fills = pair->leftPage->fills + pair->rightPage->fills;
        const int acquired = host_.acquired;
        EXPECT_EQ(pair->TurnPage(step.direction), step.refused) << step.spread;
        EXPECT_EQ(pair->Spread(), step.spread);
        EXPECT_EQ(pair->IsAtStart(), step.atStart) << step.spread;
        EXPECT_EQ(pair->IsAtEnd(), step.atEnd) << step.spread;
        if (step.refused) {
            EXPECT_EQ(pair->leftPage->fills + pair->rightPage->fills, fills);
            EXPECT_EQ(host_.acquired, acquired);
        }
    }
}

// The end position is the first one not shown: 1|2 ends at 3, and div|0 ends at 1 because the card
// takes up no position.
TEST_F(PagePairTest, FirstAndEndPositionsFrameWhatIsShown) {
    auto pair = MakePair(1);
    EXPECT_EQ(PageOf(pair->FirstPosition()), 1);
    EXPECT_EQ(PageOf(pair->EndPosition()), 3);
    // Counted once for the pair as a whole, not once for each of its two pages.
    EXPECT_EQ(pair->afterFills, 1);
    pair->GoTo(NumberPosition(kSection, 0));
    // The divider shows nothing, so the right page starts at the first position too.
    EXPECT_EQ(PageOf(pair->FirstPosition()), 0);
    EXPECT_EQ(PageOf(pair->EndPosition()), 1);
}

// Both fill counters, the surface count and the window calls are compared, so a move that fills
// without drawing, or draws without filling, would be noticed as well.
TEST_F(PagePairTest, GoingToTheShownPositionNeitherRefillsNorRedraws) {
    auto pair = MakePair(1);
    const int fills = pair->leftPage->fills + pair->rightPage->fills;
    const int afterFills = pair->afterFills;
    pair->GoTo(NumberPosition(kSection, 1));
    EXPECT_EQ(pair->leftPage->fills + pair->rightPage->fills, fills);
    EXPECT_EQ(pair->afterFills, afterFills);
    EXPECT_EQ(host_.acquired, 0);
    EXPECT_TRUE(host_.windowCalls.isEmpty());

    // The counterpart: a move to another position does take one window surface and draws on it,
    // which shows that the recorder would have caught drawing in the first half.
    pair->GoTo(NumberPosition(kSection, kLastPage));
    EXPECT_EQ(host_.acquired, 1);
    EXPECT_FALSE(host_.windowCalls.isEmpty());
}

// Animation is switched on here, so the missing lines and redraws come from the first fill itself
// and not from the setting. Suppression has to be lifted again afterwards, or later turns would
// stay silent too.
TEST_F(PagePairTest, TheFirstLayoutFillsSilently) {
    auto pair = MakePair(1, true);
    EXPECT_EQ(pair->Spread(), "1|2");
    EXPECT_FALSE(pair->Suppressed());
    EXPECT_TRUE(host_.redraws.empty());
    EXPECT_TRUE(SweepLines().empty());
    EXPECT_EQ(host_.acquired, 0); // the paint's surface was used
    EXPECT_TRUE(firstPaint_.filter(QStringLiteral("notxor")).isEmpty());
}

// Forwards the line starts at the right edge: 626 - 20 = 606, 606 - 25 = 581, and so on down to
// 56. The next step of 80 would land at -24, left of the pair's edge at 26, so the sweep ends
// after 13 lines. Backwards it starts at 26 and ends at 596, since 676 lies beyond 626.
TEST_F(PagePairTest, TheSweepCrossesThePairAcceleratingInTheTurnsDirection) {
    struct Case {
        int startPage;
        TurnDirection direction;
        std::vector<int> lines;
    };
    // Width 600: the first step is 600 / 40 + 5 = 20, each step 5 longer than the one before.
    const Case cases[] = {
        {1, kForwards, {626, 606, 581, 551, 516, 476, 431, 381, 326, 266, 201, 131, 56}},
        {3, kBack, {26, 46, 71, 101, 136, 176, 221, 271, 326, 386, 451, 521, 596}},
    };
    for (const Case& c : cases) {
        // The host is shared by both cases, so the lines and redraws of the first must go before
        // the second is counted.
        host_.windowCalls.clear();
        host_.redraws.clear();
        auto pair = MakePair(c.startPage, true);
        EXPECT_EQ(PageTurn::SweepPositions(kPairRect, c.direction == kForwards), c.lines);
        pair->TurnPage(c.direction);
        // The expected record holds each x twice in a row, so a line has to be erased before the
        // next is drawn. Thirteen positions give 26 not-xor lines and, with the final one, 27
        // redraws.
        std::vector<int> twice;
        for (int x : c.lines) {
            twice.push_back(x); // drawn
            twice.push_back(x); // erased
        }
        EXPECT_EQ(SweepLines(), twice) << static_cast<int>(c.direction);
        // Each line is shown drawn and shown erased, then the whole pair once more.
        ASSERT_EQ(host_.redraws.size(), 2 * c.lines.size() + 1);
        // The redraw for a line covers just its one pixel column, here from 626 to 627 over the
        // pair's full height.
        EXPECT_EQ(host_.redraws.front(), Rect(c.lines.front(), 11, c.lines.front() + 1, 411));
        EXPECT_EQ(host_.redraws.back(), kPairRect);
    }
}

// The left page object stays in place and only its content goes from 1 to 3, so its white sheet
// must not be drawn again. On the right a different page, the yellow card, takes over and needs
// its whole sheet.
TEST_F(PagePairTest, AfterASweepOnlyPagesShownAfreshArePaintedWhole) {
    auto pair = MakePair(1, true);
    pair->TurnPage(
        TurnDirection::Forwards); // 1|2 -> 3|div: the left page stays, the right becomes the closing card
    const QStringList sheets = host_.WindowCalls(QStringLiteral("Rectangle "));
    EXPECT_FALSE(
        sheets.contains(QStringLiteral("Rectangle 30,11,324,408 pen solid #000000 brush solid #ffffff")));
    EXPECT_TRUE(
        sheets.contains(QStringLiteral("Rectangle 329,11,623,408 pen solid #000000 brush solid #ffff00")));
}

// The same turn as in the sweep test before, but now the left sheet is expected too: without a
// sweep both sides are painted whole, whether or not the page object changed.
TEST_F(PagePairTest, WithoutAnimationNoLineIsDrawnAndBothPagesArePaintedWhole) {
    auto pair = MakePair(1, false);
    pair->TurnPage(TurnDirection::Forwards);
    EXPECT_TRUE(SweepLines().empty());
    EXPECT_TRUE(host_.redraws.empty());
    const QStringList sheets = host_.WindowCalls(QStringLiteral("Rectangle "));
    EXPECT_TRUE(
        sheets.contains(QStringLiteral("Rectangle 30,11,324,408 pen solid #000000 brush solid #ffffff")));
    EXPECT_TRUE(
        sheets.contains(QStringLiteral("Rectangle 329,11,623,408 pen solid #000000 brush solid #ffff00")));
    // The gutter and rings are redrawn last.
    EXPECT_TRUE(host_.windowCalls.last().startsWith(QStringLiteral("BitBlt 318,333 134")));
}

// The edge looked for is the outermost line of the left stack. The first paint went to another
// surface, so finding it among the window calls means that the turn drew it.
TEST_F(PagePairTest, WhenADividerComesOrGoesTheStackEdgesUnderItsFlapAreRedrawn) {
    auto pair = MakePair(0);
    const QString edge = QStringLiteral("Polyline 26,15 26,411 319,411 pen solid #000000");
    pair->TurnPage(TurnDirection::Forwards); // div|0 -> 1|2: the opening card and its flap go
    // This check must stay beside the comparison below: indexOf gives -1 for a missing call, and
    // -1 would pass as coming earlier.
    EXPECT_TRUE(host_.windowCalls.contains(edge));
    // Before the left page, which draws its own outline over them.
    EXPECT_LT(host_.windowCalls.indexOf(edge),
              host_.windowCalls.indexOf(
                  QStringLiteral("Rectangle 30,11,324,408 pen solid #000000 brush solid #ffffff")));
}

// Left alone, the turn from div|0 would end at 1|2. The move asked for at the first redraw changes
// where the running turn ends, and the line count shows that no second sweep is started for it.
TEST_F(PagePairTest, AMoveAskedForDuringTheSweepRetargetsTheTurn) {
    auto pair = MakePair(0, true);
    bool asked = false;
    // The callback runs at every redraw of the sweep, so the flag lets only the first one ask for
    // the move.
    host_.onRedraw = [&] {
        if (!asked) {
            asked = true;
            pair->GoTo(NumberPosition(kSection, kLastPage));
        }
    };
    pair->TurnPage(TurnDirection::Forwards);
    EXPECT_EQ(pair->Spread(), "3|div");
    EXPECT_EQ(SweepLines().size(), 2 * PageTurn::SweepPositions(kPairRect, true).size());
}

// The callback destroys the pair while its own TurnPage is still running, so after a redraw the
// turn has to find out that the pair is gone before it touches a member. Any later callback would
// only reset an empty pointer.
TEST_F(PagePairTest, APairDestroyedDuringTheSweepIsLeftAlone) {
    auto pair = MakePair(1, true);
    host_.onRedraw = [&] { pair.reset(); };
    // Taken so that the call does not go through the unique_ptr that the callback empties. It must
    // not be used once the turn has returned.
    NumberPair* raw = pair.get();
    raw->TurnPage(TurnDirection::Forwards);
    EXPECT_EQ(pair, nullptr);
    // The one line drawn was erased again.
    EXPECT_EQ(SweepLines(), std::vector<int>({626, 626}));
}

// The first paint is checked at both ends: the stack edges come first so that the pages cover
// them, and the gutter and rings come last so that they lie on top.
TEST_F(PagePairTest, DrawsTheStackEdgesTheGutterAndTheRings) {
    auto pair = MakePair(1);
    // The gutter fills the columns from 324 to 329, between the left page's right edge and the
    // right page's left edge. The colour is taken from PagePair, so this test fixes its place and
    // not its shade.
    const QString gutter = QStringLiteral("FillRect 324,11,329,408 solid ") + PagePair::GutterColour().name();
    // Four nested outlines on each side, alternating black and white. Each lies one pixel further
    // in and one higher than the last, from 26 and 411 to 29 and 408 on the left, and the two
    // sides take turns.
    const QStringList expected = {
        "Polyline 26,15 26,411 319,411 pen solid #000000",
        "Polyline 626,15 626,411 332,411 pen solid #000000",
        "Polyline 27,14 27,410 320,410 pen solid #ffffff",
        "Polyline 625,14 625,410 331,410 pen solid #ffffff",
        "Polyline 28,13 28,409 321,409 pen solid #000000",
        "Polyline 624,13 624,409 330,409 pen solid #000000",
        "Polyline 29,12 29,408 322,408 pen solid #ffffff",
        "Polyline 623,12 623,408 329,408 pen solid #ffffff",
    };
    EXPECT_EQ(firstPaint_.mid(0, 8), expected);
    // Rings (16 x 16 here) centred on the pair at T + S, T + 3S and T + 5S, S = 400 / 6 = 66.
    const QStringList tail = {gutter,
                              "BitBlt 318,69 134 xor",
                              "BitBlt 318,69 135 and",
                              "BitBlt 318,69 134 xor",
                              "BitBlt 318,201 134 xor",
                              "BitBlt 318,201 135 and",
                              "BitBlt 318,201 134 xor",
                              "BitBlt 318,333 134 xor",
                              "BitBlt 318,333 135 and",
                              "BitBlt 318,333 134 xor"};
    // The pair's middle is at x = 326, so a 16 pixel wide ring starts at 318. Its centres are at
    // 11 + 66 = 77, 11 + 198 = 209 and 11 + 330 = 341, which less 8 gives the tops 69, 201 and
    // 333. The xor, and, xor transfers leave the ground visible where the mask says so.
    EXPECT_EQ(firstPaint_.mid(firstPaint_.size() - tail.size()), tail);

    // An immediate redraw of the pair repaints only the gutter and the rings.
    RecordingSurface surface;
    host_.context.Attach(&surface);
    pair->Draw(host_.context, DrawFlag::Immediate);
    host_.context.Detach();
    EXPECT_EQ(surface.calls, tail);
}

// The old selection, -1, is switched off before the new one is switched on. Both pages get both
// calls, whichever of them shows the number.
TEST_F(PagePairTest, SelectMovesTheHighlightOnlyWhenTheSelectionChanges) {
    auto pair = MakePair(1);
    pair->Select(NumberSelection(2));
    const std::vector<std::pair<int, bool>> expected = {{-1, false}, {2, true}};
    EXPECT_EQ(pair->leftPage->highlights, expected);
    EXPECT_EQ(pair->rightPage->highlights, expected);
    EXPECT_EQ(static_cast<NumberSelection&>(pair->Selection()).number, 2);

    // A new object with an equal number: selections are compared by value, so no further highlight
    // calls are made.
    pair->Select(NumberSelection(2));
    EXPECT_EQ(pair->leftPage->highlights.size(), 2u);
}

// The cases run on one pair and build on each other: the right corner turns from 1|2 to 3|div, the
// left corner turns back, and clicks elsewhere on a page leave the spread alone.
TEST_F(PagePairTest, CornersTurnThePairAndOtherClicksDoNot) {
    auto pair = MakePair(1);
    struct Case {
        PairSide side;
        bool onCorner;
        const char* spread;
    };
    const Case cases[] = {{PairSide::Right, false, "1|2"},
                          {PairSide::Right, true, "3|div"},
                          {PairSide::Left, true, "1|2"},
                          {PairSide::Left, false, "1|2"}};
    for (const Case& c : cases) {
        // Looked up afresh for each case, because a turn can put a divider card in a page's place
        // and the corner moves with the page.
        BinderPage* page = pair->Page(c.side);
        const Rect corner = page->CornerRect();
        MouseEvent event;
        event.view = &host_;
        event.pair = pair.get();
        event.x = c.onCorner ? corner.left + 2 : page->Left() + 50;
        event.y = c.onCorner ? corner.bottom - 2 : page->Top() + 50;
        Element* result = page->OnLButtonDown(event);
        // A click that turned the page returns an element; one that did nothing here returns null.
        EXPECT_EQ(result != nullptr, c.onCorner);
        EXPECT_EQ(pair->Spread(), c.spread);
    }
}

TEST_F(PagePairTest, ARightClickSelectsFirstExceptOnTheCorner) {
    auto pair = MakePair(1);
    NumberPage* page = pair->leftPage;
    MouseEvent event;
    event.view = &host_;
    event.pair = pair.get();
    event.x = page->Left() + 50;
    event.y = page->Top() + 50;
    page->OnContextMenu(event);
    EXPECT_EQ(page->selectingClicks, 1);
    EXPECT_EQ(host_.whatsThisHelpId, HelpId::View);
    EXPECT_EQ(host_.menus, QStringList{"menu 217 default 32776"});

    // The same event is sent again from inside the corner. The click count stays at 1, the help
    // changes to that of the corner, and a right click there does not turn the page.
    const Rect corner = page->CornerRect();
    event.x = corner.left + 1;
    event.y = corner.top + 1;
    page->OnContextMenu(event);
    EXPECT_EQ(page->selectingClicks, 1);
    EXPECT_EQ(host_.whatsThisHelpId, HelpId::PageCorner);
    EXPECT_EQ(pair->Spread(), "1|2");
}

// A move by mode leaves it to the section to name the position: Last leads to 3|div, and Natural
// back to 1|2.
TEST_F(PagePairTest, ModesComeFromTheSectionAndRebuildStartsAgainAtTheFirstPage) {
    auto pair = MakePair(1);
    pair->MoveToMode(PositionMode::Last);
    EXPECT_EQ(pair->Spread(), "3|div");
    pair->MoveToMode(PositionMode::Natural);
    EXPECT_EQ(pair->Spread(), "1|2");

    // Cleared after the two moves, so that the stack edge found below can only come from the
    // rebuild.
    host_.windowCalls.clear();
    pair->Rebuild();
    EXPECT_EQ(pair->Spread(), "div|0");
    EXPECT_FALSE(pair->Suppressed());
    // A rebuild paints everything: the stack edges too.
    EXPECT_TRUE(
        host_.windowCalls.contains(QStringLiteral("Polyline 26,15 26,411 319,411 pen solid #000000")));
}

TEST_F(PagePairTest, BaseStepsGoToTheEndOrBackToTheFirstPosition) {
    auto pair = MakePair(1);
    NumberPosition position(kSection, 99);
    // The qualified name calls the base version directly, past any override in NumberPair. The
    // start value 99 lies outside the section, so the results 3 and 1 must come from what the pair
    // shows.
    pair->PagePair::StepPosition(position, PositionStep::ToEnd);
    EXPECT_EQ(position.value, 3);
    pair->PagePair::StepPosition(position, PositionStep::ToFirst);
    EXPECT_EQ(position.value, 1);
    EXPECT_EQ(pair->CompareWithFirst(position), 0);
}

// Counts its own destruction through a pointer to a counter in the test, which must outlive the
// item.
class CountedItem : public CItem {
public:
    explicit CountedItem(int* destroyed) : destroyed_(destroyed) {}
    ~CountedItem() override { ++*destroyed_; }
    const char* ClassName() const override { return "CTask"; }
    std::unique_ptr<CItem> Clone() const override { return nullptr; }
    QString CopyAsText() const override { return {}; }

private:
    int* destroyed_;
};

TEST_F(PagePairTest, BaseOperationsRefusePastesAndOfferNoLayouts) {
    auto pair = MakePair(1);
    QStringList shown;
    int destroyed = 0;
    {
        // While the hook is in scope the message goes to this handler, which notes the text and
        // answers Ok, so no dialog waits for a user. The inner block ends the hook right after the
        // paste.
        ScopedHook<SetMessageHandlerForTesting> messageHandler{[&](const MessageRequest& request) {
            shown << request.text;
            return QMessageBox::Ok;
        }};
        pair->Paste(std::make_unique<CountedItem>(&destroyed));
    }
    EXPECT_EQ(shown, QStringList{LoadString(171)});
    // Paste takes ownership, so an item it refuses must still be destroyed, and exactly once.
    EXPECT_EQ(destroyed, 1);

    EXPECT_EQ(pair->GetRibbonId(), 219); // the ribbon of the pair's own section, Tasks
    EXPECT_EQ(pair->GetDeleteMessageId(), 142);
    EXPECT_TRUE(pair->CanPaste());
}

} // namespace
