// Rows, layouts, headers, letter groups and page turning of the Addresses pages.
#include "address_fixture.h"

#include "resources/commands.h"

using namespace addresstest;

// Checks the arithmetic and the order behind the pages: how many rows a layout gets, where they
// stand, which group a name falls into and which page follows which. Groups run from 1 for A to 26
// for Z with one more for other names, and each has a page even when empty. The book opens with a
// divider card on the left and page 0 on the right, so pages with even numbers stand on the right.
// Layouts are chosen through the settings before the pair is made, or by SetLayout on an open
// pair.
TEST(AddressRowsPerPage, SizeRowsForTheirLinesWithAMinimum) {
    struct Case {
        int layout, height, line, rows;
    } cases[] = {
        {AddressLayout::Full, 555, 8, 3},       {AddressLayout::Compact, 555, 8, 11},
        {AddressLayout::Telephone, 555, 8, 69}, {AddressLayout::Full, 100, 8, 1},
        {AddressLayout::Compact, 40, 8, 2},     {AddressLayout::Telephone, 9, 8, 2},
        {AddressLayout::Telephone, 17, 8, 2},   {AddressLayout::Telephone, 25, 8, 3},
        {AddressLayout::Single, 555, 8, 1},
    };
    // Telephone gives each text line a row: 555 / 8 = 69, and 25 / 8 = 3. At a height of 9 the
    // division gives 1, which the minimum of 2 replaces. Compact still has 2 rows at a height of
    // 40, while Full may go down to 1.
    for (const Case& c : cases)
        EXPECT_EQ(AddressRowsPerPage(c.layout, c.height, c.line), c.rows) << c.layout << " " << c.height;
}

TEST_F(AddressTest, TheLayoutSettingIsLimitedAndWrittenBackWhenThePairGoes) {
    // A value out of range falls back to Compact and is not moved to the nearest end: 5 gives 1,
    // not 3. The layout 3 is valid but has no command among the three, so none is marked.
    struct Case {
        int setting, layout, marked; // marked: the command with the radio mark, 0 for none
    } cases[] = {{0, 0, Cmd::FullAddress},    {1, 1, Cmd::CompactAddress},
                 {2, 2, Cmd::TelephoneList},  {3, 3, 0},
                 {5, 1, Cmd::CompactAddress}, {-1, 1, Cmd::CompactAddress}};
    for (const Case& c : cases) {
        Make(c.setting);
        EXPECT_EQ(pair_->GetLayout(), c.layout) << c.setting;
        for (int id : {Cmd::FullAddress, Cmd::CompactAddress, Cmd::TelephoneList}) {
            CommandState state;
            ASSERT_TRUE(pair_->OnUpdateCommand(id, state));
            EXPECT_TRUE(state.radio);
            EXPECT_EQ(state.checked, id == c.marked) << c.setting << " command " << id;
        }
        pair_->SetLayout(Cmd::TelephoneList);
        // Destroying the pair writes its layout back, so the setting now holds the layout last
        // chosen.
        pair_.reset();
        EXPECT_EQ(ReadAddressLayoutSetting(), AddressLayout::Telephone) << c.setting;
    }
}

TEST_F(AddressTest, EachLayoutPlacesItsRowsWithGapsAndRules) {
    AddMany(u'A', 80);
    struct Case {
        int layout, rows;
        bool rules;
    } cases[] = {{0, 3, true}, {1, 11, true}, {2, 69, false}};
    for (const Case& c : cases) {
        Make(c.layout);
        AddressPage* page = pair_->AddressPageAt(PairSide::Right);
        ASSERT_EQ(pair_->RowsPerPage(), c.rows) << c.layout;
        ASSERT_EQ(page->ChildCount(), c.rows) << c.layout;
        const Rect content = page->GetContentRect();
        // Whole pixels only: 555 / 11 = 50 leaves 5 unused at the foot of a Compact page.
        const int rowHeight = content.Height() / c.rows;
        EXPECT_EQ(page->RowHeight(), rowHeight);
        for (int i = 0; i < c.rows; ++i) {
            // A rule keeps 2 pixels clear on both sides of a row boundary. Compact row 1 starts at
            // 50 + 2 = 52 below the content's top and ends by 100 - 2 = 98; the first row has no
            // rule above it and starts at the top.
            const int gap = c.rules && i > 0 ? 2 : 0;
            EXPECT_EQ(page->LineAt(i)->Top(), content.top + i * rowHeight + gap) << c.layout << " row " << i;
            EXPECT_LE(page->LineAt(i)->Bottom(), content.top + (i + 1) * rowHeight - (c.rules ? 2 : 0));
        }
        int rules = 0;
        for (const QString& call : surface_.CallsStartingWith(QStringLiteral("PatternFill")))
            rules += call.contains(QStringLiteral(",%1,").arg(content.top + rowHeight)) ? 1 : 0;
        EXPECT_EQ(rules, c.rules ? 1 : 0) << "the first rule on the right page, layout " << c.layout;
    }
}

TEST_F(AddressTest, OddNamesComeUnderTheStarAfterZ) {
    Add(QStringLiteral("Zoe"), QStringLiteral("Zeta"));
    Add(QStringLiteral("Ann"), QStringLiteral("Able"));
    Add(QString(), QStringLiteral("3M"));
    Add(QString(), QStringLiteral("'Quote"));
    Add(QString(), QStringLiteral("\u0416ukov"));
    Make(AddressLayout::Compact);
    pair_->GoToGroup(AddressGroup::Other);
    EXPECT_EQ(Shown(PairSide::Left), QStringList{QStringLiteral("Zeta Zoe")});
    const QStringList shown = Shown(PairSide::Right);
    ASSERT_EQ(shown.size(), 3) << shown.join(u',').toStdString();
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(doc_.Addresses().AddressAt(i)->SortLetter(), AddressGroup::Other) << i;
    EXPECT_EQ(doc_.Addresses().AddressAt(0)->DisplayName(), QStringLiteral("Able Ann"));
    EXPECT_EQ(doc_.Addresses().AddressAt(1)->DisplayName(), QStringLiteral("Zeta Zoe"));
    EXPECT_TRUE(pair_->IsAtEnd()) << "the star's page is the book's last";
}

TEST_F(AddressTest, AccentedNamesStandOnTheirBaseLettersPage) {
    Add(QStringLiteral("Paul"), QStringLiteral("\u00C9luard"));
    Add(QStringLiteral("Hans"), QStringLiteral("\u00D8rsted"));
    Add(QStringLiteral("Ann"), QStringLiteral("Ewing"));
    Add(QString(), QStringLiteral("123 Ltd"));
    Make(AddressLayout::Compact);
    pair_->GoToGroup(5);
    QStringList onE = Shown(PairSide::Right);
    onE.sort(); // the order within the group is the locale's
    EXPECT_EQ(onE, (QStringList{QStringLiteral("Ewing Ann"), QStringLiteral("\u00C9luard Paul")}));
    pair_->GoToGroup(15);
    EXPECT_EQ(Shown(PairSide::Right), QStringList{QStringLiteral("\u00D8rsted Hans")});
    pair_->GoToGroup(AddressGroup::Other);
    // The blank at the end is the one between last and first name, which stays when the first name
    // is empty.
    EXPECT_EQ(Shown(PairSide::Right), QStringList{QStringLiteral("123 Ltd ")});
}

TEST_F(AddressTest, PagesRunGroupAfterGroupAndTurnBackIntoThePreviousGroupsLastPair) {
    AddMany(u'A', 30); // Compact: 11 rows, so A takes pages 0-2
    AddMany(u'B', 12); // B pages 3-4, C page 5, ...
    Make(AddressLayout::Compact);
    EXPECT_TRUE(pair_->Page(PairSide::Left)->IsDivider());
    EXPECT_EQ(pair_->AddressPageAt(PairSide::Right)->Group(), 1);
    EXPECT_TRUE(pair_->IsAtStart());
    pair_->TurnPage(TurnDirection::Forwards); // pages 1 and 2: A's last rows
    EXPECT_EQ(Shown(PairSide::Left).size(), 11);
    EXPECT_EQ(Shown(PairSide::Right).size(), 8);
    pair_->TurnPage(TurnDirection::Forwards); // pages 3 and 4: B
    // A place is a group and the first row on view: B's page 3 holds rows 0 to 10, and the twelfth
    // B is alone on page 4.
    EXPECT_EQ(AddressPlaceOf(pair_->FirstPosition()), (AddressPlace{2, 0}));
    EXPECT_EQ(Shown(PairSide::Right).size(), 1);
    pair_->TurnPage(TurnDirection::Back);
    EXPECT_EQ(AddressPlaceOf(pair_->FirstPosition()), (AddressPlace{1, 11})) << "A's last pair";
    EXPECT_EQ(Shown(PairSide::Right).first(), QStringLiteral("Aname P022"));
    pair_->TurnPage(TurnDirection::Back);
    EXPECT_TRUE(pair_->IsAtStart());
    // At either end of the book TurnPage returns true and the pages stay.
    EXPECT_TRUE(pair_->TurnPage(TurnDirection::Back)) << "nothing before the start";

    // To the end: the divider card stands on the right once the star's page is shown.
    int turns = 0;
    // The limit of 40 ends the loop even if the end is never reported.
    while (!pair_->IsAtEnd() && turns < 40) {
        pair_->TurnPage(TurnDirection::Forwards);
        ++turns;
    }
    // A has 3 pages, B 2, C to Z 24 and the star 1, together 30. The opening pair shows one of
    // them and each turn two more, so after 15 turns the last stands on the left.
    EXPECT_EQ(turns, (3 + 2 + 24 + 1) / 2);
    EXPECT_TRUE(pair_->TurnPage(TurnDirection::Forwards));
    EXPECT_EQ(pair_->AddressPageAt(PairSide::Left)->Group(), AddressGroup::Other);
    EXPECT_TRUE(pair_->Page(PairSide::Right)->IsDivider());
}

TEST_F(AddressTest, HeadersNameTheEndsOfThePageOrItsLetter) {
    CAddress* smithJohn = Add(QStringLiteral("John"), QStringLiteral("Smith"));
    CAddress* smithJane = Add(QStringLiteral("Jane"), QStringLiteral("Smith"));
    CAddress* stone = Add(QStringLiteral("Sam"), QStringLiteral("Stone"));
    CAddress* acme = static_cast<CAddress*>(doc_.Addresses().Insert(std::make_unique<CAddress>([] {
        AddressFields fields;
        fields.texts[AddressFields::Company] = QStringLiteral("Acme Tools Ltd");
        fields.showAs = CAddress::ByCompany;
        return fields;
    }())));
    using Shown = std::vector<const CAddress*>;
    // With one row to a page or equal last names at both ends the initial is added; different last
    // names stand alone, and a page whose ends are the same address shows it once. An empty page
    // falls back on its group: 2 gives B, 27 gives 123.
    struct Case {
        Shown shown;
        int rows, group;
        const char* text;
    } cases[] = {
        {{smithJane}, 1, 19, "Smith J"},
        {{smithJane, smithJohn}, 11, 19, "Smith J - Smith J"},
        {{smithJane, stone}, 11, 19, "Smith - Stone"},
        {{smithJohn, smithJohn}, 11, 19, "Smith"},
        {{acme}, 11, 1, "Acme"},
        {{}, 11, 2, "B"},
        {{}, 11, 27, "123"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddressHeaderText(c.shown, c.rows, c.group), QString::fromUtf8(c.text)) << c.text;

    // On the pages: a single row shows the short name with its initial.
    Make(AddressLayout::Single);
    EXPECT_EQ(pair_->RowsPerPage(), 1);
    // One row a page: Acme is page 0, B to R follow as pages 1 to 17, and Jane Smith, sorted
    // before John, comes on page 18 at the right.
    pair_->GoToGroup(19); // R's empty page, then the first Smith
    EXPECT_EQ(pair_->Page(PairSide::Left)->GetHeaderText(), QStringLiteral("R"));
    EXPECT_EQ(pair_->Page(PairSide::Right)->GetHeaderText(), QStringLiteral("Smith J"));
    pair_->TurnPage(TurnDirection::Forwards);
    EXPECT_EQ(pair_->Page(PairSide::Left)->GetHeaderText(), QStringLiteral("Smith J"));
    EXPECT_EQ(pair_->Page(PairSide::Right)->GetHeaderText(), QStringLiteral("Stone S"));
}

// On the screen a row of the Telephone List is one line: the number column moves left, as far as a quarter
// of the row, for the page's numbers to stand beside the names, and the names are cut before them.
TEST_F(AddressTest, OnTheScreenTheTelephoneListMakesRoomForTheNumbersBesideTheName) {
    const struct {
        const char* name;
        QStringList numbers;
        bool oneLine; // every number on the row's one line
    } cases[] = {
        {"one number", {QStringLiteral("+49 40 1234567")}, true},
        {"the mobile beside the first, wider than the row leaves at two fifths",
         {QStringLiteral("+49 (0)40 123456789-012"), QStringLiteral("+49 (0)170 98765432-109")},
         true},
        {"more than a row holds", QStringList(4, QStringLiteral("+49 40 1234567890")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc_.Addresses().Clear();
        AddressFields fields =
            Person(QStringLiteral("Anna-Lena"), QStringLiteral("Achterberg-M\u00fcller-L\u00fcdenscheidt"));
        for (int n = 0; n < int(c.numbers.size()); ++n) {
            fields.texts[AddressFields::Number1 + n] = c.numbers[n];
            fields.labels[n] = 1 + n;
        }
        doc_.Addresses().Insert(std::make_unique<CAddress>(fields));
        Make(AddressLayout::Telephone);
        AddressLine* line = pair_->AddressPageAt(PairSide::Right)->LineAt(0);
        const Rect row = line->GetRect();
        const int width = pair_->AddressPageAt(PairSide::Right)->GetContentRect().Width() - line->Indent();
        EXPECT_GE(line->TabStop(), width / 4);
        EXPECT_LE(line->TabStop(), width * 2 / 5);
        // Make has painted already; clearing leaves just the calls of this one line to sort
        // through.
        surface_.Clear();
        host_.context.Attach(&surface_);
        line->Draw(host_.context, DrawFlag::Full);
        host_.context.Detach();
        QString numbersShown;
        for (const auto& call : surface_.texts) {
            if (call.x >= row.left + line->TabStop() && call.y == row.top) {
                numbersShown += call.text;
            } else if (call.x < row.left + line->TabStop()) {
                // The recorded width is not used here; it is reckoned as half the font height per
                // character, at least 1: a font 11 high counts 5.
                EXPECT_LT(call.x + int(call.text.size()) * std::max(1, call.fontHeight / 2),
                          row.left + line->TabStop());
            }
        }
        // Each number starts with a plus and has no other, so counting them counts the numbers
        // drawn on the first line.
        if (c.oneLine)
            EXPECT_EQ(numbersShown.count(u'+'), int(c.numbers.size())) << numbersShown.toStdString();
        else
            EXPECT_LT(numbersShown.count(u'+'), int(c.numbers.size())) << numbersShown.toStdString();
    }
}

TEST_F(AddressTest, ChangingTheLayoutKeepsTheSelectionInView) {
    AddMany(u'A', 40);
    AddMany(u'M', 40);
    Make(AddressLayout::Telephone);
    pair_->GoToGroup(13);
    // The 40 A's come first, so this is row 35 of M. All 40 M's fit on one Telephone page, but at
    // 3 rows a page Full shows it on M's twelfth.
    CAddress* chosen = doc_.Addresses().AddressAt(40 + 35);
    pair_->Select(AddressSelection(chosen));
    for (int command : {Cmd::FullAddress, Cmd::CompactAddress, Cmd::TelephoneList, Cmd::FullAddress}) {
        pair_->SetLayout(command);
        // The three commands are numbered in the order of the layouts they choose.
        EXPECT_EQ(pair_->GetLayout(), command - Cmd::FullAddress);
        EXPECT_TRUE(pair_->IsItemShown(chosen)) << command;
        const QStringList shown = Shown(PairSide::Left) + Shown(PairSide::Right);
        EXPECT_TRUE(shown.contains(chosen->DisplayName())) << command;
    }
    // Without a selection on view the pair stays where it is.
    pair_->Select(AddressSelection());
    const AddressPlace before = AddressPlaceOf(pair_->FirstPosition());
    pair_->SetLayout(Cmd::FullAddress);
    EXPECT_EQ(AddressPlaceOf(pair_->FirstPosition()), before);
}
