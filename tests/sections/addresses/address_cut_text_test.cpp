// An address whose text is longer than its room says how much is left out, "+N more lines", on the last row
// of its room, on the screen and on paper.
#include "../print_kit.h"
#include "address_fixture.h"

#include "sections/addresses/address_position.h"
#include "sections/addresses/address_print_page.h"

using namespace addresstest;

namespace {

// Builds an address whose notes outgrow their row or printed page and checks that the rows drawn
// and the rows counted add up to what the text takes with no limit on its height. AllRows measures
// a second line of the same width for that total, and ExpectCounted compares it with the line on
// the page and with the text calls a recording surface has kept. The page has to be drawn on that
// surface first, and the context must still be able to measure when the check runs.
QString More(int rows) {
    return QStringLiteral("+%1 more lines").arg(rows);
}

class AddressCutTextTest : public AddressTest {
protected:
    // Adams with forty lines of notes, and Adler with none.
    CAddress* AddLongNotes() {
        AddressFields fields = Person(QStringLiteral("Ann"), QStringLiteral("Adams"));
        QStringList notes;
        for (int i = 1; i <= 40; ++i)
            notes << QStringLiteral("Note %1").arg(i);
        // A line break between the notes puts each on a row of its own, so 40 notes need at least
        // 40 rows at any width.
        fields.texts[AddressFields::Notes] = notes.join(QStringLiteral("\r\n"));
        auto* adams =
            static_cast<CAddress*>(doc_.Addresses().Insert(std::make_unique<CAddress>(std::move(fields))));
        Add(QStringLiteral("Bob"), QStringLiteral("Adler"));
        return adams;
    }
    // The rows `line`'s whole text takes in its width.
    static int AllRows(DrawContext& context, const AddressLine& line) {
        // A second line is measured because the one on the page is const and has to keep its cut
        // height. Tab mode, tab stop and width are carried over, since a difference in any of them
        // could wrap the text differently.
        AddressLine whole(line.Address(), line.Text(), false, false, AddressMarker(), nullptr);
        whole.SetTabMode(line.TabMode());
        whole.SetTabStop(line.TabStop());
        // A height of 1048576 pixels leaves nothing to cut.
        whole.Measure(context, Rect(line.Left(), 0, line.Right(), 1 << 20));
        return whole.Height() / context.FontHeight(0);
    }
    // Checks that `line` shows what fits and counts the rest on the row below, written on `surface`.
    static void ExpectCounted(DrawContext& context, const AddressLine& line, const Rect& room,
                              const RecordingSurface& surface) {
        const int unit = context.FontHeight(0);
        const int shown = line.Height() / unit;
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_GT(line.MoreRows(), 0);
        EXPECT_EQ(shown + line.MoreRows(), AllRows(context, line)) << "every row shown or counted";
        EXPECT_LE(line.Top() + (shown + 1) * unit, room.bottom) << "the count stays in the room";
        bool counted = false;
        // The count has to stand just below the last shown row: with the top at 50, five rows
        // shown and a unit of 8, at y 90.
        for (const auto& text : surface.texts)
            counted |= text.text == More(line.MoreRows()) && text.y == line.Top() + shown * unit;
        EXPECT_TRUE(counted);
    }
};

TEST_F(AddressCutTextTest, AScreenRowCountsTheTextItCutsOff) {
    CAddress* adams = AddLongNotes();
    for (int layout : {AddressLayout::Full, AddressLayout::Compact}) {
        SCOPED_TRACE(layout);
        Make(layout);
        AddressPage* page = pair_->AddressPageAt(PairSide::Right);
        ASSERT_GE(page->ChildCount(), 2);
        ASSERT_EQ(page->LineAt(0)->Address(), adams);
        const Rect content = page->GetContentRect();
        // The room is one row less the 2 pixels kept clear above the next rule.
        const Rect room(content.left, content.top, content.right, content.top + page->RowHeight() - 2);
        if (layout == AddressLayout::Full) {
            host_.context.Attach(&surface_);
            ExpectCounted(host_.context, *page->LineAt(0), room, surface_);
            host_.context.Detach();
        } else {
            EXPECT_EQ(page->LineAt(0)->MoreRows(), 0) << "the compact text leaves out the notes";
        }
        EXPECT_EQ(page->LineAt(1)->MoreRows(), 0) << "a text that fits says nothing more";
    }
}

TEST_F(AddressCutTextTest, TheCompactRowShowsAllFourNumbers) {
    AddressFields fields = Person(QStringLiteral("Ann"), QStringLiteral("Adams"));
    fields.texts[AddressFields::PostalAddress] = QStringLiteral("1 High Street\r\nLeeds");
    fields.texts[AddressFields::Company] = QStringLiteral("Hive");
    const char* numbers[] = {"0113 496 0000", "07700 900123", "0113 496 0999", "ann@hive"};
    for (int n = 0; n < AddressFields::kNumberCount; ++n)
        fields.texts[AddressFields::Number1 + n] = QString::fromLatin1(numbers[n]);
    fields.labels = {1, 4, 5, 6};
    doc_.Addresses().Insert(std::make_unique<CAddress>(std::move(fields)));
    Make(AddressLayout::Compact);
    AddressLine* line = pair_->AddressPageAt(PairSide::Right)->LineAt(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->MoreRows(), 0);
    host_.context.Attach(&surface_);
    line->Draw(host_.context, DrawFlag::Full);
    host_.context.Detach();
    QString drawn;
    for (const auto& text : surface_.texts)
        drawn += text.text;
    // The drawn numbers hold no-break spaces, which keep a number from being split between rows,
    // so the plain spaces are exchanged before the search.
    for (const char* number : numbers)
        EXPECT_TRUE(drawn.contains(QString::fromLatin1(number).replace(u' ', QChar(0x00A0)))) << number;
}

TEST_F(AddressCutTextTest, APrintedAddressTallerThanThePageCountsWhatItLeavesOut) {
    AddLongNotes();
    printkit::PrintSettings settings(QStringLiteral("Addresses"));
    printkit::Printer printer;
    settings.Set(Settings::kPrintStyle, AddressLayout::Full);
    settings.Set(Settings::kPageFormat, 6); // Day-Timer J Size: a small page
    printkit::PrintJob job(section_, settings.key, printer.context, nullptr);
    ASSERT_TRUE(job.page);
    job.page->FillForPrint(printer.context, *job.current, *job.end);
    job.page->PrintUpdate(printer.context);
    auto& page = static_cast<AddressPrintPage&>(*job.page);
    ASSERT_GE(page.LineCount(), 1);
    // On paper the room is the whole content area, not one row of it.
    ExpectCounted(printer.context, *page.LineAt(0), page.GetContentRect(), printer.surface);
}

} // namespace
