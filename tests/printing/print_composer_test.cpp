// How the composer lays a section's printed pages out on sheets: how many fit, when the paper turns, where
// the block of pages sits, and how the range runs over the sheets. On the fixed-metric recording surface.
#include "binder/item_selection.h"
#include "datetime/clock.h"
#include "platform/setting_entries.h"
#include "printing/fake_print_section.h"
#include "printing/print_composer.h"
#include "support/print_settings_reset.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

namespace {

// Page format numbers as they are stored in the settings. The tests also use 0 for Full page, and
// 17 and -1 as numbers outside the table.
constexpr int kStandardFilofax = 1;
constexpr int kFilofaxSystem = 4;
constexpr int kDayTimerPocket = 5;
constexpr int kTimeManagerA5 = 14;
// Upright paper. A composer that has turned its paper is given the same area with the sides
// swapped, 800 x 560, when it draws.
const Rect kPrintable(0, 0, 560, 800);

class PrintComposerTest : public ::testing::Test {
protected:
    // `section_` must be declared before `key_`, since members are initialised in that order and
    // the key is the section's name. Removing the stored print settings first makes a test that
    // sets no format get Full page.
    PrintComposerTest() : key_(section_.Name()) { RemovePrintSettings(key_, PrintLayoutKeys()); }
    // Call it before building the composer, which works out its cells and creates its page in the
    // constructor.
    void UseFormat(int format, bool wide = false) {
        Settings::WriteInt(Settings::kPageFormat, key_, format);
        Settings::WriteInt(Settings::kWidePageFormat, key_, wide ? 1 : 0);
    }
    // Draws every sheet of the range; the number of sheets.
    int PrintAll(PrintComposer& composer, const Rect& rect = kPrintable) {
        int sheets = 0;
        // The first sheet is drawn before the range is asked about, so the count is at least 1,
        // even for an empty range. The limit of 100 ends the loop if a range never finishes.
        do {
            composer.DrawSheet(printer_, rect);
            ++sheets;
        } while (composer.NextSheet() && sheets < 100);
        return sheets;
    }
    // The starting number of each page in the order drawn, across sheets, since the section's
    // records were last cleared.
    std::vector<int> PrintedNumbers() const {
        std::vector<int> numbers;
        for (const PrintedPlace& place : section_.printed)
            numbers.push_back(place.first);
        return numbers;
    }

    FakePrintSection section_;
    QString key_;
    RecordingSurface printer_{true};
};

TEST_F(PrintComposerTest, PagesFitAcrossAndDownAndThePaperTurnsOnlyWhenThatHoldsMore) {
    struct Case {
        const char* name;
        int format;
        bool wide;
        Rect printable;
        // A cell is the step from one page to the next, one less than the page's size because
        // neighbours share a line. Full page is 448 x 736 on the usual paper, so its cell is 447 x
        // 735; with no paper the size is 0 and the cell -1.
        int cellWidth, cellHeight, columns, rows;
        bool turns;
        // The counts after the attempt to turn. Day-Timer Pocket goes from 560 / 252 = 2 across to
        // 800 / 252 = 3, with one row either way, so it turns. Standard Filofax holds 2 x 1 both
        // ways, and a tie leaves the paper as it is.
        int turnedColumns, turnedRows;
    } const cases[] = {
        {"Day-Timer Pocket", kDayTimerPocket, false, kPrintable, 252, 467, 2, 1, true, 3, 1},
        {"Standard Filofax", kStandardFilofax, false, kPrintable, 269, 484, 2, 1, false, 2, 1},
        {"Standard Filofax wide", kStandardFilofax, true, kPrintable, 484, 269, 1, 2, false, 1, 2},
        // Two A5 pages, sharing their cutting line, on a whole A4 sheet turned.
        {"Time Manager A5 on A4", kTimeManagerA5, false, Rect(0, 0, 595, 842), 419, 594, 1, 1, true, 2, 1},
        // Exactly the paper's size: one page, though (paper - 1) / cell would give none.
        {"a page the size of the paper", kStandardFilofax, false, Rect(0, 0, 269, 484), 269, 484, 1, 1, false,
         1, 1},
        {"too big either way", kFilofaxSystem, false, Rect(0, 0, 200, 300), 396, 612, 0, 0, false, 0, 0},
        {"Full page", 0, false, kPrintable, 447, 735, 1, 1, false, 1, 1},
        // The miniature with no printer installed: no paper at all.
        {"no paper", 0, false, Rect(0, 0, 0, 0), -1, -1, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseFormat(c.format, c.wide);
        int turned = 0;
        PrintComposer composer(printer_, section_, nullptr, c.printable);
        EXPECT_EQ(composer.CellWidth(), c.cellWidth);
        EXPECT_EQ(composer.CellHeight(), c.cellHeight);
        EXPECT_EQ(composer.Columns(), c.columns);
        EXPECT_EQ(composer.Rows(), c.rows);
        // The callback is where the caller turns the real printer, so it must run once when the
        // paper turns and not at all otherwise.
        EXPECT_EQ(composer.TryOtherOrientation([&turned] { ++turned; }), c.turns);
        EXPECT_EQ(turned, c.turns ? 1 : 0);
        EXPECT_EQ(composer.Columns(), c.turnedColumns);
        EXPECT_EQ(composer.Rows(), c.turnedRows);
        // Turning swaps the composer's own idea of the paper's sides; the printable rectangle
        // passed in stays as it was.
        EXPECT_EQ(composer.PaperWidth(), c.turns ? c.printable.Height() : c.printable.Width());
        EXPECT_EQ(composer.PaperHeight(), c.turns ? c.printable.Width() : c.printable.Height());
    }
}

TEST_F(PrintComposerTest, TheMiniatureTurnsItsOwnPaperButNeverThePrinter) {
    UseFormat(kDayTimerPocket);
    int turned = 0;
    LayoutComposer composer(printer_, section_, nullptr, kPrintable);
    EXPECT_TRUE(composer.TryOtherOrientation([&turned] { ++turned; }));
    // The result is true and the paper is now 800 wide, yet the callback was not run: a preview
    // must not change the printer's orientation.
    EXPECT_EQ(turned, 0);
    EXPECT_EQ(composer.Columns(), 3);
    EXPECT_EQ(composer.PaperWidth(), 800);
}

TEST_F(PrintComposerTest, AFullPageIsCentredWithATenthAndATwentyFifthAsMargins) {
    section_.rangeEnd = 1;
    PrintComposer composer(printer_, section_, nullptr, kPrintable);
    // A tenth of 560 is 56 and a twenty-fifth of 800 is 32, taken off both sides: 560 - 56 = 504
    // and 800 - 32 = 768. The section already has this rectangle before any sheet is drawn,
    // because the constructor creates the page.
    EXPECT_EQ(section_.fullPage, Rect(56, 32, 504, 768));
    EXPECT_EQ(PrintAll(composer), 1);
    ASSERT_EQ(section_.printed.size(), 1u);
    EXPECT_EQ(section_.printed[0].rect, Rect(56, 32, 504, 768));
    // The page has no outline: Full page is not cut out.
    EXPECT_TRUE(printer_.CallsStartingWith("Rectangle 56,32,504,768 pen solid #ffffff").size() == 1)
        << printer_.calls.join('\n').toStdString();
}

TEST_F(PrintComposerTest, PageFormatsOutsideTheTablePrintAsFullPage) {
    for (int format : {17, -1}) {
        SCOPED_TRACE(format);
        // Wide is switched on as well, to show that it has no effect once the format falls back to
        // Full page: the cell stays upright.
        UseFormat(format, true);
        PrintComposer composer(printer_, section_, nullptr, kPrintable);
        EXPECT_EQ(composer.CellWidth(), 447);
        EXPECT_EQ(composer.CellHeight(), 735);
    }
}

TEST_F(PrintComposerTest, ARangeEndingInTheMiddleOfASheetLeavesItsOtherPlacesBlank) {
    UseFormat(kDayTimerPocket);
    // Four pages, 10 to 13, since the end is exclusive. The turned paper holds three, so the
    // second sheet gets only number 13.
    section_.rangeFirst = 10;
    section_.rangeEnd = 14;
    PrintComposer composer(printer_, section_, nullptr, kPrintable);
    ASSERT_TRUE(composer.TryOtherOrientation());
    const Rect turned(0, 0, 800, 560);
    composer.DrawSheet(printer_, turned);
    ASSERT_TRUE(composer.NextSheet());
    EXPECT_EQ(composer.SheetNumber(), 2);
    composer.DrawSheet(printer_, turned);
    // A refused step leaves the sheet number alone, so it still names the last sheet drawn.
    EXPECT_FALSE(composer.NextSheet());
    EXPECT_EQ(composer.SheetNumber(), 2);
    EXPECT_EQ(PrintedNumbers(), (std::vector<int>{10, 11, 12, 13}));
    // The second sheet holds one page, at the first place.
    EXPECT_EQ(section_.printed[3].rect.TopLeft(), section_.printed[0].rect.TopLeft());
    // Each printed page ends with the footer.
    EXPECT_EQ(printer_.CallsStartingWith("TextOut").filter("Printed with Zemrik").size(), 4);
}

TEST_F(PrintComposerTest, PageNumbersAndTheDateGoAtTheRightOfTheFooterWhenAskedFor) {
    // The footer prints the current date, so the clock is fixed to keep the expected text
    // constant.
    const ScopedTestClock clock(MakeTime(18, 9, 1996, 10, 0));
    for (const bool numbers : {false, true}) {
        SCOPED_TRACE(numbers);
        UseFormat(kDayTimerPocket);
        Settings::WriteInt(Settings::kPageNumbers, key_, numbers ? 1 : 0);
        // Section and surface serve both rounds, so their records are emptied; otherwise the
        // second round would also find the first one's pages and texts.
        section_.printed.clear();
        section_.rangeFirst = 10;
        section_.rangeEnd = 14;
        printer_.Clear();
        PrintComposer composer(printer_, section_, nullptr, kPrintable);
        ASSERT_TRUE(composer.TryOtherOrientation());
        // Four pages on two sheets of three: the numbers run on over the sheets.
        EXPECT_EQ(PrintAll(composer, Rect(0, 0, 800, 560)), 2);
        QStringList notes;
        for (const auto& text : printer_.texts)
            if (text.text.startsWith(QStringLiteral("Page ")))
                notes << text.text;
        const QStringList expected{"Page 1   18 September 1996", "Page 2   18 September 1996",
                                   "Page 3   18 September 1996", "Page 4   18 September 1996"};
        EXPECT_EQ(notes, numbers ? expected : QStringList());
        if (numbers) {
            // On the footer's line, ending at the page's right margin.
            const PrintedPlace& last = section_.printed.back();
            // Searched from the back, to compare the note and the footer of the last page: the
            // footer text appears on each of the four pages, and a forward search would find the
            // first page's.
            const auto note = std::find_if(printer_.texts.rbegin(), printer_.texts.rend(),
                                           [](const auto& text) { return text.text.startsWith("Page 4"); });
            const auto footer =
                std::find_if(printer_.texts.rbegin(), printer_.texts.rend(),
                             [](const auto& text) { return text.text.startsWith("Printed with"); });
            EXPECT_EQ(note->y, footer->y);
            EXPECT_LT(note->x, last.rect.right);
            EXPECT_GT(note->x, footer->x);
        }
    }
}

TEST_F(PrintComposerTest, NeighbouringPagesShareTheirCuttingLine) {
    UseFormat(kDayTimerPocket);
    section_.rangeEnd = 3;
    PrintComposer composer(printer_, section_, nullptr, kPrintable);
    // Needed for three across; upright, the paper holds two and the third page would go to a
    // second sheet.
    composer.TryOtherOrientation();
    EXPECT_EQ(PrintAll(composer, Rect(0, 0, 800, 560)), 1);
    ASSERT_EQ(section_.printed.size(), 3u);
    // (800 - 3 x 252) / 2 = 22 and (560 - 467) / 2 = 46; each page is 253 wide and steps on by 252.
    EXPECT_EQ(section_.printed[0].rect, Rect(22, 46, 275, 514));
    // Right edges are exclusive: the first page ends at 275, so its last column is 274, and that
    // is where this page begins. Both outlines fall on that column, and one cut separates the
    // pages.
    EXPECT_EQ(section_.printed[1].rect, Rect(274, 46, 527, 514));
    EXPECT_EQ(section_.printed[2].rect, Rect(526, 46, 779, 514));
    EXPECT_EQ(printer_.CallsStartingWith("Rectangle 274,46,527,514 pen solid #000000").size(), 1);
}

TEST_F(PrintComposerTest, TheBlockOfPagesIsCentredInTheDrawingRectangle) {
    struct Case {
        const char* name;
        int format;
        Rect printable, rect;
        QPoint first;
    } const cases[] = {
        // Standard Filofax, 2 x 1: (560 - 538) / 2 = 11, (800 - 484) / 2 = 158.
        {"at the origin", kStandardFilofax, kPrintable, kPrintable, {11, 158}},
        // An odd remainder is truncated; a rectangle away from the origin moves the block with it.
        {"away from the origin", kStandardFilofax, kPrintable, Rect(100, 50, 661, 851), {111, 208}},
        // Nothing fits: the page is printed at the corner, cut off by the paper edge.
        {"too big", kFilofaxSystem, Rect(0, 0, 200, 300), Rect(10, 20, 210, 320), {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseFormat(c.format);
        section_.printed.clear();
        // One page is enough, as only the first place shows where the block starts.
        section_.rangeEnd = 1;
        PrintComposer composer(printer_, section_, nullptr, c.printable);
        composer.DrawSheet(printer_, c.rect);
        ASSERT_EQ(section_.printed.size(), 1u);
        EXPECT_EQ(section_.printed[0].rect.TopLeft(), c.first);
    }
}

// The layout has 0 columns and 0 rows here, but a sheet still takes one page. Without that minimum
// the range would never advance and nothing would be printed.
TEST_F(PrintComposerTest, APageTooBigForThePaperIsPrintedOncePerSheet) {
    UseFormat(kFilofaxSystem);
    section_.rangeEnd = 3;
    PrintComposer composer(printer_, section_, nullptr, Rect(0, 0, 200, 300));
    EXPECT_EQ(PrintAll(composer, Rect(0, 0, 200, 300)), 3);
    EXPECT_EQ(PrintedNumbers(), (std::vector<int>{0, 1, 2}));
}

TEST_F(PrintComposerTest, RestartReadsTheRangeAgainFromTheFirstSheet) {
    UseFormat(kStandardFilofax); // 2 a sheet
    section_.rangeEnd = 8;
    PrintComposer composer(printer_, section_, nullptr, kPrintable);
    // Building the composer reads the range once, and the sheets that follow work from that
    // reading.
    EXPECT_EQ(section_.rangeReads, 1);
    for (int sheet = 1; sheet < 3; ++sheet) {
        composer.DrawSheet(printer_, kPrintable);
        ASSERT_TRUE(composer.NextSheet());
    }
    composer.DrawSheet(printer_, kPrintable);
    EXPECT_EQ(composer.SheetNumber(), 3);
    // Two pages a sheet: the third sheet holds 4 and 5.
    EXPECT_EQ(PrintedNumbers().back(), 5);

    // A record added since: the range is read again rather than stepped back.
    section_.rangeEnd = 9;
    section_.printed.clear();
    composer.Restart();
    EXPECT_EQ(section_.rangeReads, 2);
    EXPECT_EQ(composer.SheetNumber(), 1);
    // Nine pages at two a sheet take five sheets, the last with one page. The new end of 9 is
    // honoured only because the restart asked the section again.
    EXPECT_EQ(PrintAll(composer), 5);
    EXPECT_EQ(PrintedNumbers(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// Three ways to have nothing to print, all known as soon as the composer is built. The range 5 to
// 2 shows that the end test cannot be plain equality: counting up from 5 would never meet 2.
TEST_F(PrintComposerTest, NothingFoundOrNoPrintPageIsAnEmptyRange) {
    struct Case {
        const char* name;
        bool found, hasPage;
        int first, end;
    } const cases[] = {
        {"nothing found", false, true, 0, 5},
        {"an end before the first", true, true, 5, 2},
        {"a section without print pages", true, false, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        section_.rangeFound = c.found;
        section_.hasPage = c.hasPage;
        section_.rangeFirst = c.first;
        section_.rangeEnd = c.end;
        section_.printed.clear();
        PrintComposer composer(printer_, section_, nullptr, kPrintable);
        EXPECT_TRUE(composer.IsRangeDone());
        // Drawing anyway must put no page on the sheet, because a print loop draws before it asks
        // for the next sheet.
        composer.DrawSheet(printer_, kPrintable);
        EXPECT_FALSE(composer.NextSheet());
        EXPECT_TRUE(section_.printed.empty());
    }
}

TEST_F(PrintComposerTest, APageThatShowsNothingNewEndsTheJob) {
    UseFormat(kStandardFilofax);
    // Filling a page leaves the position at 0, so the end of 5 is never reached. The composer has
    // to notice the lack of progress: it stops after one page, leaves the sheet's second place
    // blank and reports no further sheet.
    section_.perPage = 0;
    section_.rangeEnd = 5;
    PrintComposer composer(printer_, section_, nullptr, kPrintable);
    EXPECT_EQ(PrintAll(composer), 1);
    EXPECT_EQ(section_.printed.size(), 1u);
}

// The preview shows the layout and not the records, so it is not done even though the section
// found no range, and both places of the 2 x 1 sheet are filled.
TEST_F(PrintComposerTest, TheMiniatureFillsEveryPlaceWhateverTheRange) {
    UseFormat(kStandardFilofax);
    section_.rangeFound = false;
    LayoutComposer composer(printer_, section_, nullptr, kPrintable);
    EXPECT_FALSE(composer.IsRangeDone());
    composer.DrawSheet(printer_, kPrintable);
    EXPECT_EQ(section_.printed.size(), 2u);
}

TEST_F(PrintComposerTest, ThePrinterFontsTakeTheStoredFontSize) {
    struct Case {
        // Stored sizes 0, 1 and 2 select 75, 100 and 150 percent; 7 is not a known size and gives
        // 100.
        int fontSize, percent;
    } const cases[] = {{0, 75}, {1, 100}, {2, 150}, {7, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fontSize);
        Settings::WriteInt(Settings::kFontSize, key_, c.fontSize);
        section_.printed.clear();
        section_.rangeEnd = 1;
        PrintComposer composer(printer_, section_, nullptr, kPrintable);
        // Already at that size when the section builds its page.
        EXPECT_EQ(section_.fontScaleAtCreate, c.percent);
        composer.DrawSheet(printer_, kPrintable);
        ASSERT_EQ(section_.printed.size(), 1u);
        // Font 20 is Arial 6: 4 at 75 percent (truncated), 9 at 150.
        EXPECT_EQ(section_.printed[0].fontHeight, DrawContext::PrintFontTable()[20].height * c.percent / 100);
    }
}

// The section's name serves both as the settings key and as the key for the range. The selection
// is compared by address: the section must receive the caller's own object.
TEST_F(PrintComposerTest, TheRangeIsAskedUnderTheSectionsKeyWithTheSelection) {
    ItemSelection selection;
    PrintComposer composer(printer_, section_, &selection, kPrintable);
    EXPECT_EQ(section_.lastKey, "Tasks");
    EXPECT_EQ(composer.SettingsKey(), "Tasks");
    EXPECT_EQ(section_.lastSelection, &selection);
}

TEST_F(PrintComposerTest, WhatTheSectionThrowsWhileBuildingPassesThrough) {
    section_.throwOnCreate = true;
    // The page is created inside the constructor, so the exception leaves from there and the
    // caller gets no composer at all.
    EXPECT_THROW(PrintComposer(printer_, section_, nullptr, kPrintable), std::runtime_error);
}

} // namespace
