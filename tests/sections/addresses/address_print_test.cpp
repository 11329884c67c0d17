// The printed Addresses pages: the range of the type filter or the selected address, the options a print
// page takes from the settings, and how consecutive pages lay the book out.
#include "../print_kit.h"
#include "address_fixture.h"

#include "sections/addresses/address_position.h"
#include "sections/addresses/address_print_page.h"

using namespace addresstest;
using printkit::PrintJob;

namespace {

// Drives printed Addresses pages through a print job and checks what comes out, either as page
// objects or as recorded drawing calls. A test fills the book, writes the settings, and only then
// builds a PrintJob, because the job has its range and its page's options as soon as it is
// constructed. Running the job hands its page to a callback once per printed page, so anything
// that differs between pages has to be read inside the callback. After a one-page run the tests
// still read that page through the job.
class AddressPrintTest : public AddressTest {
protected:
    // Adams | Baker (marked), Brown | Clark (marked) | 9lives, in book order.
    void AddSmallBook() {
        Add(QStringLiteral("Ann"), QStringLiteral("Adams"));
        Add(QStringLiteral("Bob"), QStringLiteral("Baker"))->SetMarked(true);
        Add(QStringLiteral("Bea"), QStringLiteral("Brown"));
        Add(QStringLiteral("Cy"), QStringLiteral("Clark"))->SetMarked(true);
        // A last name that starts with a digit falls in group 27, after Z, whose letter prints as
        // a star. It gives the range tests a group beyond the alphabet and keeps the marked
        // addresses from being the last in the book.
        Add(QStringLiteral("Nine"), QStringLiteral("9lives"));
    }
    // Every page's last names, page by page.
    QList<QStringList> PrintAll(PrintJob& job) {
        // Collect keeps one result per page, so the outer list shows where the pages break and the
        // inner lists show the order of the lines. Comparing the whole value checks both at once.
        return job.Collect<AddressPrintPage>(printer_.context, [](AddressPrintPage& page) {
            QStringList names;
            for (int i = 0; i < page.LineCount(); ++i)
                names << page.LineAt(i)->Address()->Text(AddressFields::LastName);
            return names;
        });
    }
    // The cast is unchecked, so the job must have been built from the Addresses section. The
    // reference is to the job's current page and must not outlive the job.
    AddressPrintPage& Page(PrintJob& job) { return static_cast<AddressPrintPage&>(*job.page); }

    printkit::PrintSettings settings_{QStringLiteral("Addresses")};
    printkit::Printer printer_;
};

TEST_F(AddressPrintTest, TheTypeOrTheSelectionGiveTheRange) {
    AddSmallBook();
    // Brown is unmarked and second among the B's, so its place is {2, 1}. This tells a selection
    // apart from the start of its group and from the Marked filter.
    CAddress* brown = doc_.Addresses().AddressAt(2);
    const AddressSelection selected(brown);
    struct Case {
        int type, printSelection;
        const ItemSelection* selection;
        bool found;
        AddressPlace first, end;
    };
    // A place is a group and an index within it, and the end is exclusive. It is the place of the
    // next address in the book even if that one fails the filter: with Marked, the last to pass is
    // Clark at {3, 0}, so the end is 9lives at {27, 0}. When the last address of the book passes,
    // there is no next one and the end is {AddressGroup::End, 0}.
    const Case cases[] = {
        {0, 0, nullptr, true, {1, 0}, {AddressGroup::End, 0}},
        {1, 0, nullptr, true, {2, 0}, {27, 0}},                // Baker to just after Clark
        {2, 0, nullptr, true, {1, 0}, {AddressGroup::End, 0}}, // Adams to 9lives
        {5, 0, nullptr, true, {1, 0}, {AddressGroup::End, 0}}, // outside the filters: all
        {1, 1, &selected, true, {2, 1}, {3, 0}},               // the selection, whatever the type
        {0, 1, nullptr, false, {}, {}},                        // nothing selected
    };
    // Both settings are written on each round, so no row depends on what the row before it left
    // behind.
    for (const Case& c : cases) {
        settings_.Set(Settings::kAddressType, c.type);
        settings_.Set(Settings::kPrintSelection, c.printSelection);
        PrintJob job(section_, settings_.key, printer_.context, c.selection);
        EXPECT_EQ(job.found, c.found) << c.type << " " << c.printSelection;
        // The row that finds nothing has default places only to fill the struct; they are not
        // expected values.
        if (!c.found)
            continue;
        EXPECT_EQ(AddressPlaceOf(*job.first), c.first) << c.type << " " << c.printSelection;
        EXPECT_EQ(AddressPlaceOf(*job.end), c.end) << c.type << " " << c.printSelection;
    }
    settings_.Set(Settings::kPrintSelection, 1);
    // The range alone would not show that printing stops in time, so the selection is also
    // printed: one page with Brown, without Clark, who stands at the exclusive end.
    PrintJob job(section_, settings_.key, printer_.context, &selected);
    EXPECT_EQ(PrintAll(job), QList<QStringList>{{"Brown"}});
}

TEST_F(AddressPrintTest, NonePassingGivesAnEmptyRange) {
    AddSmallBook();
    for (int i = 0; i < doc_.Addresses().size(); ++i)
        doc_.Addresses().AddressAt(i)->SetMarked(false);
    settings_.Set(Settings::kAddressType, 1);
    PrintJob job(section_, settings_.key, printer_.context, nullptr);
    EXPECT_FALSE(job.found);
    // An empty range still has both positions to dereference, and they are equal. That is why Done
    // holds before a single page has been printed.
    EXPECT_EQ(AddressPlaceOf(*job.end), AddressPlaceOf(*job.first));
    EXPECT_TRUE(job.Done());
}

TEST_F(AddressPrintTest, ThePrintPageTakesItsStyleTypeAndListPagesFromTheSettings) {
    AddSmallBook();
    // The selection goes to every job, including those with printSelection 0, so the rows also
    // show that a selection is ignored until the setting asks for it.
    const AddressSelection selected(doc_.Addresses().AddressAt(0));
    struct Case {
        int printSelection, type, style, separate;
        int expectedStyle;
        AddressTypeFilter expectedType;
        bool expectedSeparate;
    };
    // Values just outside the range on both sides, 3 and -1 for the type, 4 and -1 for the style,
    // fall back to 0 without touching the separate flag. In the last row the selection overrides
    // all three settings: Unmarked, Compact and not separate become All, Single and separate.
    const Case cases[] = {
        {0, 0, 0, 0, AddressLayout::Full, AddressTypeFilter::All, false},
        {0, 1, 1, 1, AddressLayout::Compact, AddressTypeFilter::Marked, true},
        {0, 2, 2, 0, AddressLayout::Telephone, AddressTypeFilter::Unmarked, false},
        {0, 0, 3, 0, AddressLayout::Single, AddressTypeFilter::All, true}, // Single page always separates
        {0, 3, 4, 0, AddressLayout::Full, AddressTypeFilter::All, false},  // out of range: 0
        {0, -1, -1, 1, AddressLayout::Full, AddressTypeFilter::All, true},
        {1, 2, 1, 0, AddressLayout::Single, AddressTypeFilter::All, true}, // the selection alone
    };
    for (const Case& c : cases) {
        settings_.Set(Settings::kPrintSelection, c.printSelection);
        settings_.Set(Settings::kAddressType, c.type);
        settings_.Set(Settings::kPrintStyle, c.style);
        settings_.Set(Settings::kSeparateListPages, c.separate);
        PrintJob job(section_, settings_.key, printer_.context, &selected);
        EXPECT_EQ(Page(job).Style(), c.expectedStyle) << c.style;
        EXPECT_EQ(Page(job).Filter(), c.expectedType) << c.type;
        EXPECT_EQ(Page(job).SeparateListPages(), c.expectedSeparate) << c.separate;
    }
}

TEST_F(AddressPrintTest, EachGroupsFirstAddressToPassGetsTheGroupHeading) {
    AddSmallBook();
    // Bull makes the B's marked, unmarked, marked. Filtering for Unmarked then drops the address
    // that had the heading and also the one after Brown, so the heading has to move to a line in
    // the middle of the group.
    Add(QStringLiteral("Bo"), QStringLiteral("Bull"))->SetMarked(true);
    settings_.Set(Settings::kPrintStyle, AddressLayout::Compact);
    PrintJob all(section_, settings_.key, printer_.context, nullptr);
    // This must stay an ASSERT: the heading loop reads the page left after the run, which holds
    // all six lines only if everything fitted on one page.
    ASSERT_EQ(PrintAll(all), (QList<QStringList>{{"Adams", "Baker", "Brown", "Bull", "Clark", "9lives"}}));
    std::vector<bool> headings;
    for (int i = 0; i < Page(all).LineCount(); ++i)
        headings.push_back(Page(all).HasHeading(i));
    EXPECT_EQ(headings, (std::vector<bool>{true, true, false, false, true, true}));
    // Unmarked: Brown is the first of the B's to pass.
    settings_.Set(Settings::kAddressType, 2);
    PrintJob unmarked(section_, settings_.key, printer_.context, nullptr);
    ASSERT_EQ(PrintAll(unmarked), (QList<QStringList>{{"Adams", "Brown", "9lives"}}));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Page(unmarked).HasHeading(i)) << i;
}

TEST_F(AddressPrintTest, AGroupContinuedOnTheNextPageHasNoHeading) {
    // Thirty A's followed by three B's put the first A at index 0 and the first B at index 30, the
    // two addresses looked up below.
    AddMany(u'A', 30);
    AddMany(u'B', 3);
    settings_.Set(Settings::kPrintStyle, AddressLayout::Compact);
    settings_.Set(Settings::kPageFormat, 2); // Filofax Pocket
    PrintJob job(section_, settings_.key, printer_.context, nullptr);
    int pages = 0;
    job.Run(printer_.context, [&pages, this](BinderPage& page) {
        auto& addresses = static_cast<AddressPrintPage&>(page);
        // A failed ASSERT inside the lambda leaves only the callback, not the test. The run goes
        // on to the next page and this one is not counted.
        ASSERT_GT(addresses.LineCount(), 0);
        // Only the very first A and the first B carry a heading, wherever they fall.
        for (int i = 0; i < addresses.LineCount(); ++i) {
            const bool firstOfGroup = addresses.LineAt(i)->Address() == doc_.Addresses().AddressAt(0) ||
                                      addresses.LineAt(i)->Address() == doc_.Addresses().AddressAt(30);
            EXPECT_EQ(addresses.HasHeading(i), firstOfGroup) << "page " << pages << " line " << i;
        }
        ++pages;
    });
    // Without enough page breaks, the case of a group continuing on a new page might never occur
    // and the test would pass without proving it.
    EXPECT_GT(pages, 2);
}

// The printed Telephone List: a long name is cut before the numbers, every number is listed, and a
// number is never split between lines.
TEST_F(AddressPrintTest, TelephoneListCutsLongNamesAndListsEveryNumberWhole) {
    AddressFields fields = Person(QStringLiteral("Anna-Lena"),
                                  QStringLiteral("Achterberg-M\u00fcller-L\u00fcdenscheidt-Oberhausen"));
    fields.texts[AddressFields::Salutation] = QStringLiteral("Dr");
    const QStringList numbers{QStringLiteral("+49 40 1234567"), QStringLiteral("+49 170 9876543"),
                              QStringLiteral("+49 40 7654321"), QStringLiteral("anna@example.de")};
    // The number fields follow one another from Number1, so the four texts can be filled by
    // offset. The labels are matched to them by position.
    for (int n = 0; n < 4; ++n)
        fields.texts[AddressFields::Number1 + n] = numbers[n];
    fields.labels = {4, 5, 2, 6};
    doc_.Addresses().Insert(std::make_unique<CAddress>(fields));
    settings_.Set(Settings::kPrintStyle, AddressLayout::Telephone);
    PrintJob job(section_, settings_.key, printer_.context, nullptr);
    ASSERT_TRUE(job.found);
    QStringList shown;
    job.Run(printer_.context, [&](BinderPage& page) {
        auto& print = static_cast<AddressPrintPage&>(page);
        ASSERT_EQ(print.LineCount(), 1);
        const AddressLine* line = print.LineAt(0);
        // The column where the numbers start, in page coordinates. Text left of it belongs to the
        // name and must end before it; text from it onwards is read as numbers.
        const int numbersLeft = line->GetRect().left + line->Indent() + line->TabStop();
        // Clearing just before an explicit Draw leaves only this drawing in the record. Otherwise
        // earlier calls could add the same numbers a second time.
        printer_.surface.Clear();
        page.Draw(printer_.context, DrawFlag::Print);
        // The width is worked out from the character count: 12 characters in a font 10 high take
        // 12 * 5 = 60, so a name drawn at x 20 ends at 80 and the numbers must start beyond 80.
        // Number text is split at three plain spaces, the gap between two numbers on one row.
        for (const auto& call : printer_.surface.texts) {
            if (call.y < line->GetRect().top || call.y >= line->GetRect().bottom)
                continue; // the header and the group's letter
            // Every character of the fixed-metric fonts is half as wide as the font is high.
            if (call.x < numbersLeft)
                EXPECT_LT(call.x + int(call.text.size()) * std::max(1, call.fontHeight / 2), numbersLeft)
                    << call.text.toStdString();
            else
                for (const QString& piece : call.text.split(QStringLiteral("   "), Qt::SkipEmptyParts))
                    shown << piece.trimmed();
        }
    });
    const QString letters = QStringLiteral("WMFE");
    QStringList expected;
    // Each number is joined to its letter by two spaces, and every space becomes a no-break space,
    // as in "+49 40 1234567  W". Splitting at plain spaces therefore cannot cut an entry, and a
    // number broken across rows would show up as two pieces and fail the comparison.
    for (int n = 0; n < 4; ++n)
        expected << QString(numbers[n] + QStringLiteral("  ") + letters[n]).replace(u' ', QChar(0x00A0));
    EXPECT_EQ(shown, expected);
}

TEST_F(AddressPrintTest, SeparateListPagesStartEveryGroupOnAPageOfItsOwn) {
    AddMany(u'A', 5);
    AddMany(u'B', 2);
    AddMany(u'C', 1);
    settings_.Set(Settings::kPrintStyle, AddressLayout::Telephone);
    settings_.Set(Settings::kSeparateListPages, 1);
    PrintJob job(section_, settings_.key, printer_.context, nullptr);
    EXPECT_EQ(
        PrintAll(job),
        (QList<QStringList>{{"Aname", "Aname", "Aname", "Aname", "Aname"}, {"Bname", "Bname"}, {"Cname"}}));
    // Single page: one address a page, named with its initial.
    settings_.Set(Settings::kPrintStyle, AddressLayout::Single);
    // Switched off on purpose: the Single style has to give one address a page by itself, 5 + 2 +
    // 1 = 8 pages.
    settings_.Set(Settings::kSeparateListPages, 0);
    PrintJob single(section_, settings_.key, printer_.context, nullptr);
    QStringList headers;
    single.Run(printer_.context, [&headers](BinderPage& page) { headers << page.GetHeaderText(); });
    ASSERT_EQ(headers.size(), 8);
    EXPECT_EQ(headers[0], doc_.Addresses().AddressAt(0)->ShortName(true));
    EXPECT_EQ(headers[7], doc_.Addresses().AddressAt(7)->ShortName(true));
}

// Whatever the style, filter, list pages and page size, the pages print each address of the range that
// passes the filter exactly once, in book order, and stop at the range's end.
TEST_F(AddressPrintTest, ConsecutivePagesCoverTheRangeOnce) {
    // The letters leave gaps, so the layout has to step over empty groups, and 40 M's make one
    // group much longer than the others. With 9lives the book holds 4 * 7 + 40 + 1 = 69 addresses.
    for (QChar letter : {u'A', u'B', u'D', u'M', u'Z'})
        AddMany(letter, letter == u'M' ? 40 : 7);
    Add(QStringLiteral("Nine"), QStringLiteral("9lives"));
    // Marks indexes 0, 3 and so on up to 66. That mixes addresses that pass and fail within each
    // long group, so filtered pages have to skip lines and still go on from the right place.
    for (int i = 0; i < doc_.Addresses().size(); i += 3)
        doc_.Addresses().AddressAt(i)->SetMarked(true);
    struct Case {
        int style, type, separate, format;
    };
    // The first four rows take each style with nothing else set; the rest mix filters, separate
    // pages and page formats.
    const Case cases[] = {
        {0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {1, 1, 0, 2}, {2, 2, 1, 2},
        {0, 1, 1, 6}, {1, 2, 1, 1}, {2, 1, 0, 6}, {3, 2, 0, 2}, {1, 0, 1, 5},
    };
    for (const Case& c : cases) {
        settings_.Set(Settings::kPrintStyle, c.style);
        settings_.Set(Settings::kAddressType, c.type);
        settings_.Set(Settings::kSeparateListPages, c.separate);
        settings_.Set(Settings::kPageFormat, c.format);
        PrintJob job(section_, settings_.key, printer_.context, nullptr);
        QList<const CAddress*> printed;
        const int pages = job.Run(printer_.context, [&printed](BinderPage& page) {
            auto& addresses = static_cast<AddressPrintPage&>(page);
            EXPECT_GT(addresses.LineCount(), 0) << "a page that prints nothing";
            for (int i = 0; i < addresses.LineCount(); ++i)
                printed << addresses.LineAt(i)->Address();
        });
        QList<const CAddress*> expected;
        const AddressTypeFilter filter = AddressTypeFilter(c.type);
        // The expected list comes from a plain walk through the book, independent of the paging.
        // Comparing ordered lists of pointers catches an address that is missing, repeated at a
        // page break or out of order.
        for (int i = 0; i < doc_.Addresses().size(); ++i)
            if (PassesAddressFilter(*doc_.Addresses().AddressAt(i), filter))
                expected << doc_.Addresses().AddressAt(i);
        const std::string label = QStringLiteral("style %1 type %2 separate %3 format %4")
                                      .arg(c.style)
                                      .arg(c.type)
                                      .arg(c.separate)
                                      .arg(c.format)
                                      .toStdString();
        EXPECT_EQ(printed, expected) << label;
        EXPECT_TRUE(job.Done()) << label;
        if (c.style == AddressLayout::Single) {
            EXPECT_EQ(pages, expected.size()) << label;
        }
    }
}

TEST_F(AddressPrintTest, APrintedPageDrawsLettersWithBlackRulesAndGreyRulesBetween) {
    AddSmallBook();
    struct Case {
        int style;
        int dotted; // grey rules: between lines of a group, none in the Telephone List
    };
    // Only the B's have two lines in this book, so Compact draws exactly one grey rule, between
    // Baker and Brown.
    for (const Case& c : {Case{AddressLayout::Compact, 1}, Case{AddressLayout::Telephone, 0}}) {
        settings_.Set(Settings::kPrintStyle, c.style);
        PrintJob job(section_, settings_.key, printer_.context, nullptr);
        printer_.surface.Clear();
        // Needs no callback, as the drawing is recorded on the surface. The result must be 1,
        // since the checks below compare the whole record with the lines of the one page still
        // held by the job.
        ASSERT_EQ(job.Run(printer_.context, {}), 1);
        AddressPrintPage& page = Page(job);
        // The space between a group's letter and the rule under it. With a line top of 100 and a
        // font 20 high, the letter stands at 100 - 8 - 4 - 20 = 68 in Compact and at 76 in the
        // Telephone List, with the rule at 96 in both.
        const int gap = c.style == AddressLayout::Telephone ? 0 : 8;
        const int h3 = printer_.context.FontHeight(3);
        for (const QString& letter :
             {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("*")}) {
            int line = -1;
            for (int i = 0; i < page.LineCount(); ++i)
                if (page.HasHeading(i) && GroupLetter(page.LineAt(i)->Address()->SortLetter()) == letter)
                    line = i;
            // Stops here if no heading has this letter, because LineAt would otherwise be called
            // with -1.
            ASSERT_GE(line, 0) << letter.toStdString();
            const int top = page.LineAt(line)->Top();
            const QString at = QStringLiteral("TextOut %1,%2 %3")
                                   .arg(page.GetContentRect().left)
                                   .arg(top - gap - 4 - h3)
                                   .arg(letter);
            EXPECT_TRUE(printer_.surface.calls.contains(at)) << at.toStdString();
            // Across the whole page: a Full page has no border to keep clear of.
            const QString fullRule = QStringLiteral("Polyline %1,%2 %3,%2 pen solid #000000")
                                         .arg(page.GetRect().left)
                                         .arg(top - 4)
                                         .arg(page.GetRect().right);
            // The marker %2 appears twice and arg fills both with top - 4, which makes the rule
            // horizontal. The match is on the exact recorded text, so position, pen style and
            // colour are all checked together.
            EXPECT_TRUE(printer_.surface.calls.contains(fullRule)) << fullRule.toStdString();
        }
        EXPECT_EQ(printer_.surface.CallsStartingWith(QStringLiteral("Polyline"))
                      .filter(QStringLiteral("dot #808080"))
                      .size(),
                  c.dotted);
        // Leaves out the "Printed with" line and whatever stands at or above the top of the
        // content, so the colour check covers the letters and the address text.
        for (const RecordingSurface::TextCall& text : printer_.surface.texts)
            if (!text.text.startsWith(QStringLiteral("Printed with")) && text.y > page.GetContentRect().top) {
                EXPECT_EQ(text.colour, QColor(0, 0, 0)) << text.text.toStdString();
            }
    }
}

} // namespace
