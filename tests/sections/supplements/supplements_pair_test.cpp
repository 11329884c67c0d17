/*
 * Drives a pair of supplement pages through turning, jumping, commands, printing and resizing, and
 * compares what it shows as short strings. The tests fill the document's supplement list first and
 * then build the pair, mostly through Make, which also sizes and paints it. From then on they move
 * the pair and read the spread again. In "A1|A2" the letter is the supplement's title and the
 * number its page, counted from 0; places such as {0, 3} count supplements from 0 as well.
 */
#include "resources/commands.h"
#include "supplements_fixture.h"

namespace supplementstest {
namespace {

// A's page 0 stands on the right, so its odd pages fall on the left and B can only start on the
// right after an even number of sides. A's 3 pages are therefore padded to 4, while B's 2 need no
// padding.
TEST_F(SupplementsTest, EachSupplementStartsOnARightPageAndFillsWholeSpreads) {
    AddPages(QStringLiteral("A"), 3);
    AddPages(QStringLiteral("B"), 2);
    Make();
    const QStringList spreads{"card|A0", "A1|A2", "A3|B0", "B1|card"};
    QStringList forwards{Spread()};
    // TurnPage answers true when there is nothing left to turn to, which ends the loop on the last
    // spread. The backward walk starts from there and prepends, so both lists read in the same
    // order.
    while (!pair_->TurnPage(TurnDirection::Forwards))
        forwards << Spread();
    EXPECT_EQ(forwards, spreads);
    QStringList backwards{Spread()};
    while (!pair_->TurnPage(TurnDirection::Back))
        backwards.prepend(Spread());
    EXPECT_EQ(backwards, spreads);
    EXPECT_EQ(ContentOf(*doc_.Supplements().SupplementAt(0)).shownPageCount, 4) << "3 pages show 4 sides";
    EXPECT_EQ(ContentOf(*doc_.Supplements().SupplementAt(1)).shownPageCount, 2);

    // The padding side after A's third page is blank, under A's header.
    pair_->GoToPlace({0, 3});
    Paint();
    ASSERT_EQ(Spread(), "A3|B0");
    EXPECT_EQ(pair_->LeftPage()->GetHeaderText(), "A");
    EXPECT_EQ(pair_->LeftPage()->HeaderColour(), QColor(128, 0, 129));
    const Rect blank = pair_->LeftPage()->GetContentRect();
    // Text is judged by the point it is drawn at; the header lies outside the content rectangle
    // and may still appear.
    for (const auto& text : surface_.texts)
        EXPECT_FALSE(blank.Contains(text.x, text.y)) << text.text.toStdString();
}

// T's 8 pages run from T0 to T7, so from T3 there are two more spreads, the last with T7 facing
// the card.
TEST_F(SupplementsTest, TheLastSupplementEndsOnlyAtItsLastSpreadEvenBeforeItsPagesArePlaced) {
    AddPages(QStringLiteral("A"), 1);
    AddPages(QStringLiteral("T"), 8);
    // A pair opened where the reader left off, asked about its end (the Next Page command's state) before
    // its first layout gives the pages a size.
    const PageContext context = MakePageContext(&doc_, &host_, section_);
    const SupplementPosition start(SupplementPlace{1, 3});
    // Built by hand because Make would size and paint the pair at once, and the first check needs
    // it before that.
    pair_.reset(static_cast<SupplementsPagePair*>(section_.CreatePagePair(context, &start).release()));
    EXPECT_FALSE(pair_->IsAtEnd()) << "the pages' size is not known yet";
    pair_->SetRect(Rect(26, 11, 826, 611));
    Paint();
    QStringList spreads{Spread()};
    // The limit of 10 spreads ends the loop if the end is never reported.
    while (!pair_->IsAtEnd() && spreads.size() < 10) {
        EXPECT_FALSE(pair_->TurnPage(TurnDirection::Forwards));
        spreads << Spread();
    }
    EXPECT_EQ(spreads, QStringList({"T3|T4", "T5|T6", "T7|card"}));
    EXPECT_TRUE(pair_->TurnPage(TurnDirection::Forwards)) << "nothing after the last spread";
}

TEST_F(SupplementsTest, NextAndPreviousSupplementTurnToAStart) {
    AddPages(QStringLiteral("S1"), 2);
    AddPages(QStringLiteral("S2"), 4);
    AddPages(QStringLiteral("S3"), 4);
    AddPages(QStringLiteral("S4"), 2);
    Make();
    // Next goes by the supplement on the right page: from "card|S10" it turns to S2's start. Where
    // S4 already starts on the right no later start exists, and it shows S4's last spread.
    // Previous goes to the start of the supplement being read when inside it, and to the one
    // before when the right page is already a start.
    struct Case {
        SupplementPlace from;
        int command;
        QString before;
        QString after;
    } const cases[] = {
        {{1, 1}, Cmd::NextSupplement, "S21|S22", "S23|S30"},     // from the middle of S2
        {{0, 0}, Cmd::NextSupplement, "card|S10", "S11|S20"},    // from the first spread
        {{2, 3}, Cmd::NextSupplement, "S33|S40", "S41|card"},    // to the last supplement
        {{1, 3}, Cmd::PreviousSupplement, "S23|S30", "S11|S20"}, // right page is S3's first
        {{2, 1}, Cmd::PreviousSupplement, "S31|S32", "S23|S30"}, // inside S3
        {{0, 1}, Cmd::PreviousSupplement, "S11|S20", "card|S10"},
    };
    for (const Case& c : cases) {
        pair_->GoToPlace(c.from);
        EXPECT_EQ(Spread(), c.before);
        ASSERT_TRUE(pair_->OnCommand(c.command));
        EXPECT_EQ(Spread(), c.after) << c.before.toStdString() << " " << c.command;
    }
    // The commands are disabled only at the outer ends: Previous on the first spread, Next on the
    // last.
    struct Enabled {
        SupplementPlace at;
        bool next;
        bool previous;
    } const states[] = {{{0, 0}, true, false}, {{1, 1}, true, true}, {{3, 1}, false, true}};
    for (const Enabled& e : states) {
        pair_->GoToPlace(e.at);
        CommandState next, previous;
        ASSERT_TRUE(pair_->OnUpdateCommand(Cmd::NextSupplement, next));
        ASSERT_TRUE(pair_->OnUpdateCommand(Cmd::PreviousSupplement, previous));
        EXPECT_EQ(next.enabled, e.next) << Spread().toStdString();
        EXPECT_EQ(previous.enabled, e.previous) << Spread().toStdString();
    }
}

TEST_F(SupplementsTest, TheHeaderShowsTheGroupsIconWhenItHasOne) {
    CSupplement* supplement = AddPages(QStringLiteral("A"), 1);
    for (const bool withIcon : {false, true}) {
        if (withIcon) {
            auto icon = std::make_unique<SupplementGroupIcon>();
            icon->image = QImage(16, 16, QImage::Format_ARGB32);
            // The group takes over the icon, and the pair is made again afterwards so that its
            // header is drawn with it.
            supplement->Group()->icon = std::move(icon);
        }
        Make();
        EXPECT_EQ(pair_->RightPage()->GetHeaderText(), "A");
        EXPECT_EQ(surface_.CallsStartingWith(QStringLiteral("StretchBlt")).size(), withIcon ? 1 : 0);
    }
}

TEST_F(SupplementsTest, PrintedPagesAreNotPaddedToSpreads) {
    AddPages(QStringLiteral("A"), 3);
    AddPages(QStringLiteral("B"), 2);
    Make();
    // A single page outside any pair, reading the same book as the pair on screen. The page counts
    // there include padding, which must not reach the printer: A goes straight from A2 to B0.
    SupplementsPage page(QColor(0, 144, 0), PairSide::Right, pair_->Book());
    page.SetRect(Rect(0, 0, 400, 600));
    RecordingSurface printer;
    host_.context.Attach(&printer);
    page.Layout(host_.context, DrawFlag::Print);
    SupplementPosition position({0, 0});
    QStringList printed;
    // FillForPrint moves `position` on, so the header and page number read after it belong to the
    // page just filled.
    while (!SupplementPlaceOf(position).AtEnd() && printed.size() < 10) {
        page.FillForPrint(host_.context, position, SupplementPosition());
        printed << page.GetHeaderText() + QString::number(page.Place().page);
    }
    // `printer` is local and ends with this test, while the context belongs to the fixture, so it
    // has to let go of the surface here.
    host_.context.Detach();
    EXPECT_EQ(printed, QStringList({"A0", "A1", "A2", "B0", "B1"}));
}

TEST_F(SupplementsTest, WithNoSupplementsBothPagesAreBlankAndHeadedSupplements) {
    Make();
    // "none-1" is no supplement followed by page -1, the place of an empty book.
    EXPECT_EQ(Spread(), "none-1|none-1");
    for (PairSide side : {PairSide::Left, PairSide::Right})
        EXPECT_EQ(pair_->Page(side)->GetHeaderText(), "Supplements");
    EXPECT_TRUE(pair_->IsAtStart());
    EXPECT_TRUE(pair_->IsAtEnd());
    EXPECT_TRUE(pair_->TurnPage(TurnDirection::Forwards));
    EXPECT_EQ(Spread(), "none-1|none-1");
}

TEST_F(SupplementsTest, AResizeKeepsTheRightPagesFirstParagraphInView) {
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("Paragraph %1 of the supplement").arg(i);
    CSupplement* supplement = AddSupplement(QStringLiteral("Long"), lines);
    const Rect sizes[] = {Rect(26, 11, 626, 411), Rect(26, 11, 1226, 811), Rect(26, 11, 826, 311)};
    for (const Rect& size : sizes) {
        // Each size starts from a fresh pair at the default size, so one resize does not affect
        // the next.
        Make();
        pair_->GoToPlace({0, 5});
        ASSERT_EQ(Spread(), "Long5|Long6");
        // Page numbers change with the size, so the paragraph is what is remembered. Its new page
        // may be odd or even and so may stand on either side.
        const int paragraph = FirstParagraphOfPage(ContentOf(*supplement), 6);
        pair_->SetRect(size);
        Paint();
        const SupplementContent& content = ContentOf(*supplement);
        EXPECT_EQ(content.laidBottom, pair_->RightPage()->GetContentRect().bottom) << "laid out afresh";
        const int holding = PageOfParagraph(content, paragraph);
        EXPECT_TRUE(pair_->SupplementsPageAt(PairSide::Left)->Place().page == holding ||
                    pair_->SupplementsPageAt(PairSide::Right)->Place().page == holding)
            << Spread().toStdString() << " should show page " << holding;
        EXPECT_EQ(pair_->RightPlace().page % 2, 0) << "even pages stay on the right";
    }
}

} // namespace
} // namespace supplementstest
