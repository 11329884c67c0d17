// The supplement typesetter on the fixed-metric recording surface: every body font is 10 pixels high and
// every character 5 wide unless a test says otherwise, so the arithmetic of wrapping, columns, pages and
// drawing is checked exactly.
#include "binder/draw_context.h"
#include "content/supplement_layout.h"
#include "content/supplement_picture.h"
#include "support/recording_surface.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using S = SupplementStyle;

// Holds one supplement and what is needed to lay it out. Tests put text in with Load and then
// paginate or draw; the recording surface keeps the calls made, with their coordinates, for
// comparison.
class SupplementLayout : public ::testing::Test {
protected:
    void SetUp() override {
        // The fonts come first because the metrics are taken from them through the context, and
        // the surface must be attached before anything is measured or drawn.
        context_.CreateFonts(DrawContext::ScreenFontTable(), 100);
        context_.Attach(&surface_);
        metrics_.Prepare(context_);
    }
    // Lets go of the surface while it still exists; the members are destroyed only after this.
    void TearDown() override { context_.Detach(); }

    // A supplement whose text is `lines` (joined with CR LF), read by the file reader.
    SupplementContent& Load(const QStringList& lines) {
        // The content is filled in directly and marked as loaded, so the supplement's path need
        // not exist.
        SupplementContent& content = ContentOf(supplement_);
        content.paragraphs = ParseSupplementText(lines.join("\r\n").toUtf8());
        content.loaded = true;
        // No real width is -1, so a layout left from an earlier text cannot be taken for a layout
        // of this one. Tests that load several texts in a loop depend on this.
        content.laidWidth = -1;
        return content;
    }
    SupplementContent& Paginate(const Rect& rect, PageTarget target = PageTarget::Screen) {
        PaginateSupplement(supplement_, metrics_, rect, target, {});
        return ContentOf(supplement_);
    }
    // Draws one page and returns its texts as "x,y text" in drawing order. No Paginate call is
    // needed before it, as several tests go straight from Load to here. Clearing the surface first
    // leaves out what earlier pages drew.
    QStringList Drawn(const Rect& rect, int page) {
        surface_.Clear();
        DrawSupplementPage(supplement_, metrics_, rect, page, PageTarget::Screen, {});
        // The text is put in last, so that a percent sign and digit inside it would not be taken
        // for the place of a coordinate.
        QStringList out;
        for (const auto& t : surface_.texts)
            out << QString("%1,%2 %3").arg(t.x).arg(t.y).arg(t.text);
        return out;
    }

    RecordingSurface surface_;
    DrawContext context_;
    SupplementStyleMetrics metrics_;
    CSupplement supplement_{nullptr, "/nowhere/Group/Test.Sup"};
};

// Joins with single blanks, so a word of n letters takes n + 1 characters except at the end. Line
// counts in the tests rest on this: eight times "word" with its blank is 40 characters, or 200
// pixels.
QString Repeat(const QString& word, int count) {
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << word;
    return words.join(' ');
}

// Font scale and resolution act separately. Vertical spaces follow the scale alone: 16 becomes 24
// at 150 percent. Indents follow both: 20 hundredths of an inch become 30, which is 90 pixels at
// 300 per inch.
TEST_F(SupplementLayout, MetricsFollowTheStyleTableAndTheFontScale) {
    EXPECT_EQ(metrics_.Of(S::Heading1).lineHeight, 24);
    EXPECT_EQ(metrics_.Of(S::Heading2).spaceBefore, 16);
    EXPECT_EQ(metrics_.Of(S::List).indent, 19); // 0.20 inch at 96 pixels per inch
    EXPECT_EQ(metrics_.Of(S::List2).indent, 113);
    context_.CreateFonts(DrawContext::ScreenFontTable(), 150);
    SupplementStyleMetrics printed;
    printed.Prepare(context_, 300);
    EXPECT_EQ(printed.Of(S::Heading2).spaceBefore, 24);
    // Fractions are dropped: the 5 pixels after a Normal paragraph would be 7.5 at this scale.
    EXPECT_EQ(printed.Of(S::Normal).spaceAfter, 7);
    EXPECT_EQ(printed.Of(S::List).indent, 90); // 30 hundredths at 300 pixels per inch
    EXPECT_EQ(printed.TextWidth(S::Normal, u"ab\tc"), 3 * 7) << "a tab takes no width";
}

// With 5 pixels to a character, a width of 20 holds four. A word too long for a line starts on a
// new one and is then cut, so "ab" stands alone before "cdef". The width of 2 is narrower than one
// character, yet "w" must still be placed, or wrapping would not come to an end.
TEST_F(SupplementLayout, WrapBreaksAtBlanksAndLongWordsWithoutLosingCharacters) {
    struct Case {
        QString text;
        int width;
        QStringList lines;
    } const cases[] = {
        {"aa bb cc", 25, {"aa", "bb cc"}},
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}},
        {"ab cdefghijk", 20, {"ab", "cdef", "ghij", "k"}},
        {"w", 2, {"w"}},
        {"tab\tgone", 100, {"tabgone"}},
    };
    for (const Case& c : cases) {
        surface_.Clear();
        context_.SelectFont(8);
        // The result is the height of the wrapped text, 10 for each line, which lets the test
        // count lines without looking at the surface. The origin 3,7 is not zero, so that a lost
        // offset would show.
        const int height = WrapText(metrics_, 3, 7, c.text, c.width, S::Normal, 1000, WrapMode::Draw);
        EXPECT_EQ(height, 10 * int(c.lines.size())) << c.text.toStdString();
        QStringList drawn;
        for (size_t i = 0; i < surface_.texts.size(); ++i) {
            drawn << surface_.texts[i].text;
            EXPECT_EQ(surface_.texts[i].y, 7 + 10 * int(i));
            EXPECT_EQ(surface_.texts[i].x, 3);
        }
        EXPECT_EQ(drawn, c.lines) << c.text.toStdString();
    }
    surface_.Clear();
    // Ten characters at four to a line need three lines, 30 pixels. The third would end below 25
    // and is not drawn, but the returned height still counts it, so a caller can tell that the
    // text did not fit.
    EXPECT_EQ(WrapText(metrics_, 0, 0, u"abcdefghij", 20, S::Normal, 25, WrapMode::Draw), 30);
    EXPECT_EQ(surface_.texts.size(), 2u) << "only the lines within the available height are drawn";
}

// At 300 the three columns are 100 each. With 30 pixels more the first two grow by 10 and the last
// stays at 100, so a table may end short of the given width. In the third case the bare texts
// alone measure 196 + 96 + 96 = 388, more than 350, so the columns must give way until their sum
// is exactly the width.
TEST_F(SupplementLayout, TableColumnsGrowOrShrinkToTheWidth) {
    surface_.SetCharWidth(U'a', 96);
    surface_.SetCharWidth(U'W', 196);
    context_.CreateFonts(DrawContext::ScreenFontTable(), 100); // forgets the widths measured before
    metrics_.Prepare(context_);
    struct Case {
        QString row;
        int width;
        std::vector<int> expected;
    } const cases[] = {
        {"a\ta\ta", 330, {110, 110, 100}},
        {"a\ta\ta", 300, {100, 100, 100}},
        {"W\ta\ta", 350, {}}, // shrinks to fit: checked by the sum below
    };
    for (const Case& c : cases) {
        // The second row has a single cell, so the count of three columns has to come from the
        // heading row and still hold for the whole table.
        std::vector<SupplementParagraph> rows(2);
        rows[0] = {S::TableHeading, c.row, {}, 0, -1};
        rows[1] = {S::TableText, "a", {}, 0, -1};
        ASSERT_EQ(FitTableColumns(rows, 0, c.width, metrics_), 3);
        const auto& widths = *rows[0].columnWidths;
        // This compares the holders and not the numbers in them: both rows must refer to the same
        // array, so a change of widths reaches the whole table.
        EXPECT_EQ(rows[1].columnWidths, rows[0].columnWidths) << "one array for the whole table";
        EXPECT_EQ(rows[1].tableFirstRow, 0);
        if (!c.expected.empty()) {
            EXPECT_EQ(widths, c.expected) << c.row.toStdString() << " in " << c.width;
        } else {
            EXPECT_EQ(widths[0] + widths[1] + widths[2], c.width);
            EXPECT_GT(widths[0], widths[1]) << "the widest column gives up the most";
        }
    }
    // A heading row with one cell and no rows below it makes no table, so it is to be laid out as
    // an ordinary paragraph.
    std::vector<SupplementParagraph> single(1);
    single[0] = {S::TableHeading, "alone", {}, 0, -1};
    EXPECT_EQ(FitTableColumns(single, 0, 300, metrics_), 1);
    EXPECT_FALSE(single[0].IsTableRow());
}

// The 30 words wrap at eight to a line into four lines, 40 pixels and 5 after them. From 70 they
// would end at 115, past the page of 100, and the heading must not stay behind alone.
TEST_F(SupplementLayout, AHeadingMovesWithTheParagraphThatDoesNotFit) {
    Load({"{NORMAL}one", "two", "{HEADING2}Heading", "{NORMAL}" + Repeat("word", 30)});
    // one and two need 15 each; the heading 40 ends at 70; four lines (45) do not fit below it.
    EXPECT_EQ(Paginate({0, 0, 200, 100}).pageStarts, std::vector<int>({0, 2}));
    const QStringList page = Drawn({0, 0, 200, 100}, 1);
    ASSERT_FALSE(page.isEmpty());
    // The heading is drawn at the very top: its space before, 16 pixels, is dropped when it opens
    // a page.
    EXPECT_EQ(page[0], "0,0 Heading");
}

// The body's 80 words make ten lines and need a page of their own. Taking both headings along
// would leave the first page with nothing on it, so here the rule that a heading follows its text
// gives way.
TEST_F(SupplementLayout, APageOfHeadingsOnlyKeepsThem) {
    Load({"{HEADING2}Part", "{HEADING3}Chapter", "{NORMAL}" + Repeat("word", 80)});
    EXPECT_EQ(Paginate({0, 0, 200, 100}).pageStarts, std::vector<int>({0, 2}));
}

TEST_F(SupplementLayout, ALongTableRepeatsItsHeadingRowOnTheNextPage) {
    // The heading is paragraph 0, so the number in a row's text equals its paragraph index. The
    // expected row at the top of the second page can therefore be named from pageStarts.
    QStringList lines{"{TABLEHEADING}City\tZone"};
    for (int i = 1; i < 40; ++i)
        lines << QString("{TABLETEXT}c%1\tz%1").arg(i);
    Load(lines);
    // The rectangle is 200 wide and 180 high with its corner at 10,20, so two equal columns start
    // at 10 and 110. Drawing must add the corner to every position.
    const SupplementContent& content = Paginate({10, 20, 210, 200});
    ASSERT_GE(content.pageStarts.size(), 2u);
    const int second = content.pageStarts[1];
    const QStringList page = Drawn({10, 20, 210, 200}, 1);
    ASSERT_GE(page.size(), 4);
    EXPECT_EQ(page[0], "10,20 City");
    EXPECT_EQ(page[1], "110,20 Zone");
    // Heading row: 10 + 3 after it; the continued row follows at 20 + 13.
    EXPECT_EQ(page[2], QString("10,33 c%1").arg(second));
    // Every row is drawn exactly once, and every continued page opens with the heading row.
    QStringList all;
    for (int p = 0; p < int(content.pageStarts.size()); ++p) {
        const QStringList drawn = Drawn({10, 20, 210, 200}, p);
        EXPECT_EQ(drawn.value(0), "10,20 City") << "page " << p;
        all += drawn;
    }
    // A match needs a blank and a small "c", so the first cells of the 39 body rows count, while
    // "City", repeated on every page, and the "z" cells do not.
    EXPECT_EQ(all.filter(" c").size(), 39);
}

// Five words of eight characters fill a line, so 45 make nine lines: 90 pixels and 5 after them. A
// page of 100 holds one such paragraph. Three pages on screen are rounded up to four, so that left
// and right sides pair up.
TEST_F(SupplementLayout, ScreenPagesFillWholeSpreadsAndPrintedOnesDoNot) {
    const QString nine = Repeat("abcdefg", 45); // nine lines of 40 characters: 95 pixels
    Load({nine, nine, nine});
    EXPECT_EQ(Paginate({0, 0, 200, 100}).pageStarts, std::vector<int>({0, 1, 2}));
    // The padding page is counted here but has no entry in pageStarts. Code that walks the shown
    // pages must not index pageStarts with the last of them.
    EXPECT_EQ(ContentOf(supplement_).shownPageCount, 4);
    EXPECT_TRUE(Drawn({0, 0, 200, 100}, 3).isEmpty()) << "the padding side is blank";
    // A layout of the same size is made again for the other target, both ways.
    EXPECT_EQ(Paginate({0, 0, 200, 100}, PageTarget::Printer).shownPageCount, 3);
    EXPECT_EQ(Paginate({0, 0, 200, 100}).shownPageCount, 4);
}

// The dropped line takes no room either: the next one stands at height 0. The following line is at
// 14, one line of 10 and a space of 4, and each style keeps its own indent, 19 or 113.
TEST_F(SupplementLayout, AListLineWithoutATabIsNotShown) {
    Load({"{LIST}no tab here", "{LIST}a\titem", "{LIST2}Term\tMeaning"});
    const QStringList page = Drawn({0, 0, 300, 200}, 0);
    EXPECT_EQ(page, QStringList({"0,0 a", "19,0 item", "0,14 Term", "113,14 Meaning"}));
}

// Neighbouring lines of one list share a column, and a paragraph of another style ends the run:
// after "Body" the short term is back at the indent of 19. In a width of 100 the column is held to
// 50, so "Fire, police" wraps to two lines and pushes the next item down to 24.
TEST_F(SupplementLayout, AListsTermColumnClearsItsWidestTerm) {
    // Characters are 5 wide and a blank gap is two of them: a term of 12 needs 60 + 10.
    struct Case {
        const char* name;
        QStringList lines;
        int width;
        QStringList drawn;
    } const cases[] = {
        {"the run takes its widest term",
         {"{LIST}112\tEurope", "Fire, police\tUS", "{NORMAL}Body", "{LIST}1\tshort"},
         300,
         {"0,0 112", "70,0 Europe", "0,14 Fire, police", "70,14 US", "0,28 Body", "0,43 1", "19,43 short"}},
        {"at most half the width, a longer term wrapping within it",
         {"{LIST}Fire, police\tUS", "{LIST}112\tEU"},
         100,
         {"0,0 Fire,", "0,10 police", "50,0 US", "0,24 112", "50,24 EU"}},
        {"short terms keep the style's indent", {"{LIST2}Term\tMeaning"}, 300, {"0,0 Term", "113,0 Meaning"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.lines);
        EXPECT_EQ(Drawn({0, 0, c.width, 200}, 0), c.drawn);
    }
    // Pagination measures a wrapped term as drawing does: 24 for the first line leaves no room for the
    // second on a page of 30.
    Load({"{LIST}Fire, police\tUS", "{LIST}112\tEU"});
    // The second item would need 24 + 10 = 34 pixels. Had pagination counted the wrapped term as
    // one line, both items would have seemed to fit on the page.
    EXPECT_EQ(Paginate({0, 0, 100, 30}).pageStarts, (std::vector<int>{0, 1}));
}

// The markers "*" and "[ ]" become shapes, so they are absent from the recorded texts and have to
// be looked for among the other calls. "[x]" remains text: three characters and the gap make 15 +
// 10 = 25, wider than the style's 19.
TEST_F(SupplementLayout, BulletsAndBoxesAreDrawnNotWritten) {
    Load({"{LIST}*\tPassport", "[ ]\tTickets", "[x]\tDone"});
    const QStringList page = Drawn({0, 0, 300, 200}, 0);
    // The run's column clears its widest marker, "[x]", written as it is.
    EXPECT_EQ(page, QStringList({"25,0 Passport", "25,14 Tickets", "0,28 [x]", "25,28 Done"}));
    const QStringList bullets = surface_.CallsStartingWith("Polygon");
    ASSERT_EQ(bullets.size(), 1);
    EXPECT_TRUE(bullets[0].contains("brush solid #000000")) << bullets[0].toStdString();
    const QStringList boxes = surface_.CallsStartingWith("Rectangle");
    ASSERT_EQ(boxes.size(), 1);
    // A box of 6 in a line of 10, two down from the line's top.
    EXPECT_TRUE(boxes[0].startsWith("Rectangle 0,16,6,22 pen solid")) << boxes[0].toStdString();
}

// The picture is found beside the supplement, under the same base name with another extension, so
// the file has to exist before the page is drawn.
TEST_F(SupplementLayout, TheFirstHeadingHasItsPictureAndARule) {
    QTemporaryDir dir;
    QImage image(30, 40, QImage::Format_Indexed8);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(1);
    QFile file(dir.filePath("Group/Test.BMP"));
    QDir().mkpath(dir.filePath("Group"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(EncodePaletteBitmap(image));
    // Closing writes out buffered bytes; without it the drawing code could meet an incomplete
    // bitmap, as the file object lives on to the end of the test.
    file.close();
    supplement_.SetFilePath(dir.filePath("Group/Test.Sup"));
    Load({"{HEADING1}Title", "{NORMAL}Body"});
    surface_.Clear();
    DrawSupplementPage(supplement_, metrics_, {0, 0, 300, 200}, 0, PageTarget::Screen, {});
    ASSERT_EQ(ContentOf(supplement_).picture.size(), QSize(30, 40));
    ASSERT_EQ(surface_.texts.size(), 2u);
    // The title is centred beside the picture: (40 - 24) / 2 down.
    EXPECT_EQ(surface_.texts[0].x, 34);
    EXPECT_EQ(surface_.texts[0].y, 8);
    EXPECT_EQ(surface_.CallsStartingWith("BitBlt").size(), 1);
    // The rule is placed by the picture's height of 40, not by the shorter title: it runs at 41
    // over the full width, and the body begins two pixels below it.
    const QString rule = surface_.CallsStartingWith("Polyline").value(0);
    EXPECT_TRUE(rule.startsWith("Polyline 0,41 300,41 pen solid")) << rule.toStdString();
    EXPECT_EQ(surface_.texts[1].y, 43);
}

// Page numbers change their meaning when the size changes, so the place in the text is kept as a
// paragraph index and turned back into a page afterwards.
TEST_F(SupplementLayout, AParagraphStaysInViewAfterAResize) {
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << QString("Paragraph %1 ").arg(i) + Repeat("text", 12);
    Load(lines);
    // A reference, not a copy: after the second Paginate the same name shows the new page starts.
    const SupplementContent& content = Paginate({0, 0, 200, 100});
    const int kept = FirstParagraphOfPage(content, 3);
    EXPECT_EQ(PageOfParagraph(content, kept), 3);
    Paginate({0, 0, 320, 260});
    const int page = PageOfParagraph(content, kept);
    // The page found must begin at or before the kept paragraph, and the next page, if there is
    // one, after it. The paragraph need not be the first on its page any more.
    EXPECT_LE(FirstParagraphOfPage(content, page), kept);
    if (page + 1 < int(content.pageStarts.size())) {
        EXPECT_GT(FirstParagraphOfPage(content, page + 1), kept);
    }
    EXPECT_EQ(PageOfParagraph(content, 0), 0);
    // An index past the end gives the last page, so a place remembered from a longer text still
    // leads to a page.
    EXPECT_EQ(PageOfParagraph(content, 10000), int(content.pageStarts.size()) - 1);
}

// A width of 5 with one byte per pixel is not a multiple of four, so the bitmap rows carry
// padding. Reading the far corner pixel shows that the padding is stepped over and both ends of
// the image are reached.
TEST(SupplementPicture, OnlyPaletteBitmapsWithoutCompressionLoad) {
    QImage image(5, 3, QImage::Format_Indexed8);
    image.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 0)});
    image.fill(1);
    const QByteArray good = EncodePaletteBitmap(image);
    const QImage read = SupplementPictureFromBytes(good);
    ASSERT_EQ(read.size(), QSize(5, 3));
    EXPECT_EQ(read.pixel(4, 2), qRgb(200, 100, 0));

    // The older header form: 16-bit sizes, three-byte colours, here 1 bit per pixel.
    QByteArray core = QByteArray::fromHex("424d2800000000000000200000000c0000000400020001000100"
                                          "000000ffffff"
                                          "a000000050000000");
    const QImage small = SupplementPictureFromBytes(core);
    ASSERT_EQ(small.size(), QSize(4, 2));
    EXPECT_EQ(small.pixel(0, 1), qRgb(255, 255, 255)) << "rows run bottom up";
    EXPECT_EQ(small.pixel(1, 1), qRgb(0, 0, 0));

    // Changes one byte in a copy of the good file, so that each rejection has a single cause and
    // the good bytes stay as they are for the next case.
    auto patched = [&](int at, int value) {
        QByteArray b = good;
        b[at] = char(value);
        return b;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    } const rejected[] = {
        {"run-length compressed", patched(30, 1)},
        {"24 bits per pixel", patched(28, 24)},
        {"another header size", patched(14, 108)},
        {"truncated pixel rows", good.left(good.size() - 1)},
        {"not a bitmap", "GIF89a"},
        {"empty", ""},
    };
    for (const Case& c : rejected)
        EXPECT_TRUE(SupplementPictureFromBytes(c.bytes).isNull()) << c.name;
}

} // namespace
