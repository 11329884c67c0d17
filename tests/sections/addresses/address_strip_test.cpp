// The A-Z index strips: room beside the pages, cells that change sides as the pages turn (only those cells
// repainted), clicks that turn to a letter, and the strip drawn over a divider card.
#include "address_fixture.h"

#include "resources/help_ids.h"

#include <QRegularExpression>

using namespace addresstest;

namespace {

// The letters written inside a strip column, from recorded calls.
QStringList LettersIn(const QStringList& calls, const Rect& column) {
    static const QRegularExpression textOut(QStringLiteral("^TextOut (-?\\d+),(-?\\d+) (.*)$"));
    QStringList letters;
    for (const QString& call : calls) {
        const QRegularExpressionMatch match = textOut.match(call);
        if (match.hasMatch() && column.Contains(match.captured(1).toInt(), match.captured(2).toInt()))
            letters << match.captured(3);
    }
    return letters;
}

} // namespace

TEST_F(AddressTest, TheStripsStandInTheMarginsWithACellPerGroup) {
    Make(AddressLayout::Compact);
    // Three average characters of font 4 (5 wide each).
    EXPECT_EQ(pair_->MarginLeft(), 15);
    EXPECT_EQ(pair_->MarginRight(), 15);
    EXPECT_EQ(pair_->MarginTop(), 0);
    EXPECT_EQ(pair_->RightPage()->Right(), kPairRect.right - 3 - 15);
    const IndexStrips& strips = pair_->Strips();
    EXPECT_EQ(strips.top, kPairRect.top + 21);
    EXPECT_EQ(strips.cellHeight, (kPairRect.bottom - 3 - strips.top) / 28);
    EXPECT_EQ(strips.right,
              Rect(kPairRect.right - 18, kPairRect.top, kPairRect.right - 3, kPairRect.bottom - 3));
    for (int group = 1; group <= 27; ++group) {
        const Rect cell = strips.Cell(group);
        EXPECT_EQ(cell.top, strips.top + (group - 1) * strips.cellHeight);
        EXPECT_EQ(strips.GroupAt(cell.left + 1, cell.top + 1), group);
    }
    EXPECT_EQ(strips.GroupAt(strips.right.left + 1, strips.top + 27 * strips.cellHeight + 1), 0);
    // The full paint writes every letter on the right, the star last.
    const QStringList letters = LettersIn(surface_.calls, strips.right);
    ASSERT_EQ(letters.size(), 27);
    EXPECT_EQ(letters.front(), QStringLiteral("A"));
    EXPECT_EQ(letters.back(), QStringLiteral("*"));
}

TEST_F(AddressTest, CellsChangeSidesAsThePagesTurnAndOnlyThoseArePainted) {
    Make(AddressLayout::Compact); // an empty book: one page per letter, pair k shows letters 2k and 2k + 1
    struct Case {
        int group;    // the letter clicked
        int shown;    // the letter on the right page after the click
        QString left; // the letters painted on the left strip
        QString right;
        int cleared; // cells cleared where the moving cells stood
    } cases[] = {
        // From the divider card: the left strip is painted whole; on the right, the cell below the ones
        // that left is painted again for the line they shared.
        {5, 5, "ABCD", "E", 4},
        {9, 9, "EFGH", "I", 4},
        {4, 5, "D", "EFGH", 4},
        {1, 1, "", "ABCD", 0},
        {27, 27, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "*", 26},
    };
    for (const Case& c : cases) {
        const IndexStrips strips = pair_->Strips();
        host_.windowCalls.clear();
        const Rect cell = strips.Cell(c.group);
        MouseEvent click = Click(cell.left + 2, cell.top + 2);
        // The cell explains itself to What's This, and a click on it turns the pair.
        Element* hit = pair_->HitTest(click.x, click.y);
        ASSERT_NE(hit, nullptr) << c.group;
        EXPECT_EQ(hit->GetHelpId(), HelpId::AddressIndex) << c.group;
        EXPECT_EQ(hit->OnLButtonDown(click), pair_.get());
        EXPECT_EQ(pair_->AddressPageAt(PairSide::Right)->Group(), c.shown) << c.group;
        EXPECT_EQ(pair_->Strips().rightFirst, c.shown);
        EXPECT_EQ(LettersIn(host_.windowCalls, strips.left).join(QString()), c.left) << c.group;
        EXPECT_EQ(LettersIn(host_.windowCalls, strips.right).join(QString()), c.right) << c.group;
        // A cleared cell: its rectangle with the line under it, in the colour around the strips.
        static const QRegularExpression fill(QStringLiteral("^FillRect \\d+,(\\d+),\\d+,(\\d+) solid (.*)$"));
        int cleared = 0;
        for (const QString& call : host_.windowCalls) {
            const QRegularExpressionMatch match = fill.match(call);
            cleared += match.hasMatch() && match.captured(3) == PagePair::GutterColour().name() &&
                       match.captured(2).toInt() - match.captured(1).toInt() == strips.cellHeight + 1;
        }
        EXPECT_EQ(cleared, c.cleared) << c.group;
    }
}

TEST_F(AddressTest, OverADividerCardTheStripStandsOnTheCardsColour) {
    Make(AddressLayout::Compact);
    ASSERT_TRUE(pair_->Page(PairSide::Left)->IsDivider());
    const IndexStrips& strips = pair_->Strips();
    const QString card = QStringLiteral("Rectangle %1,%2,%3,%4 pen solid #000000 brush solid %5")
                             .arg(strips.left.left)
                             .arg(strips.left.top)
                             .arg(strips.left.right)
                             .arg(strips.left.bottom)
                             .arg(pair_->Page(PairSide::Left)->PaperColour().name());
    EXPECT_TRUE(surface_.calls.contains(card)) << card.toStdString();
    // Turning away from the card paints that side's column again, without it.
    host_.windowCalls.clear();
    pair_->TurnPage(TurnDirection::Forwards);
    EXPECT_FALSE(host_.windowCalls.contains(card));
    EXPECT_TRUE(host_.windowCalls.contains(QStringLiteral("FillRect %1,%2,%3,%4 solid %5")
                                               .arg(strips.left.left)
                                               .arg(strips.left.top)
                                               .arg(strips.left.right)
                                               .arg(strips.left.bottom)
                                               .arg(PagePair::GutterColour().name())));
}
