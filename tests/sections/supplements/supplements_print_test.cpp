// The printed Supplements pages: the range "AllButton", a supplement or a whole group gives, and pages laid
// out with the printer's metrics, one after another over that range.
#include "../print_kit.h"
#include "supplements_fixture.h"

namespace supplementstest {
namespace {

using printkit::PrintJob;

class SupplementsPrintTest : public SupplementsTest {
protected:
    // Supplement `title` of `pages` pages in group folder `group`.
    CSupplement* AddIn(const QString& group, const QString& title, int pages) {
        QDir().mkpath(folder_.filePath(group));
        const QString path = folder_.filePath(group + u'/' + title + QStringLiteral(".Sup"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QStringList lines;
        for (int i = 0; i < pages; ++i)
            lines << LongParagraph(i);
        file.write(lines.join(QStringLiteral("\r\n")).toUtf8());
        file.close();
        SupplementStore& list = doc_.Supplements();
        SupplementGroup* owner = nullptr;
        for (const auto& known : list.Groups())
            if (known->name == group)
                owner = known.get();
        if (!owner)
            owner = list.AdoptGroup(SupplementGroup::ForFolder(CSupplement::FolderOf(path)));
        return static_cast<CSupplement*>(list.Insert(std::make_unique<CSupplement>(owner, path)));
    }
    // Group "Garden": Herbs (2 pages), Roses (3); group "Kitchen": Bread (1), Soup (2).
    void AddTwoGroups() {
        AddIn(QStringLiteral("Garden"), QStringLiteral("Herbs"), 2);
        AddIn(QStringLiteral("Garden"), QStringLiteral("Roses"), 3);
        AddIn(QStringLiteral("Kitchen"), QStringLiteral("Bread"), 1);
        AddIn(QStringLiteral("Kitchen"), QStringLiteral("Soup"), 2);
    }
    // Title and page of every page printed.
    QStringList PrintAll(PrintJob& job) {
        return job.Collect<SupplementsPage>(printer_.context, [](SupplementsPage& page) {
            return page.GetHeaderText() + QString::number(page.Place().page);
        });
    }

    printkit::PrintSettings settings_{QStringLiteral("Supplements")};
    printkit::Printer printer_;
};

TEST_F(SupplementsPrintTest, AllOrOneSupplementOrAWholeGroupPrints) {
    AddTwoGroups();
    struct Case {
        int all;
        QString group, title;
        bool found;
        QStringList printed;
    };
    const Case cases[] = {
        {1, {}, {}, true, {"Herbs0", "Herbs1", "Roses0", "Roses1", "Roses2", "Bread0", "Soup0", "Soup1"}},
        {1,
         "Nowhere",
         "Nothing",
         true,
         {"Herbs0", "Herbs1", "Roses0", "Roses1", "Roses2", "Bread0", "Soup0", "Soup1"}},
        {0, "Garden", "Roses", true, {"Roses0", "Roses1", "Roses2"}},
        {0, "kitchen", "bread", true, {"Bread0"}}, // names match whatever their case
        {0, "Kitchen", "Soup", true, {"Soup0", "Soup1"}},
        {0, "Garden", {}, true, {"Herbs0", "Herbs1", "Roses0", "Roses1", "Roses2"}}, // stops at Kitchen
        {0, "Kitchen", {}, true, {"Bread0", "Soup0", "Soup1"}},
        {0, "Garden", "Soup", false, {}},
        {0, {}, {}, false, {}},
    };
    for (const Case& c : cases) {
        settings_.Set(Settings::kAllButton, c.all);
        settings_.Set(Settings::kSupplementGroup, c.group);
        settings_.Set(Settings::kSupplement, c.title);
        PrintJob job(section_, settings_.key, printer_.context, nullptr);
        const std::string label = (c.group + u'/' + c.title).toStdString();
        EXPECT_EQ(job.found, c.found) << label;
        if (!c.found)
            continue;
        EXPECT_EQ(PrintAll(job), c.printed) << label;
        // At the end a fill shows nothing and moves nowhere.
        job.page->FillForPrint(printer_.context, *job.current, *job.end);
        EXPECT_EQ(job.current->Compare(*job.end), 0) << label;
        EXPECT_EQ(job.page->GetHeaderText(), "Supplements") << label;
    }
}

TEST_F(SupplementsPrintTest, AnEmptySectionPrintsNothing) {
    settings_.Set(Settings::kAllButton, 1);
    PrintJob job(section_, settings_.key, printer_.context, nullptr);
    EXPECT_FALSE(job.found);
    ASSERT_NE(job.page, nullptr);
    EXPECT_EQ(job.page->GetHeaderText(), "Supplements");
}

TEST_F(SupplementsPrintTest, ThePrintPageLaysSupplementsOutWithThePrintersMetrics) {
    QStringList lines;
    for (int i = 0; i < 120; ++i)
        lines << QStringLiteral("Paragraph %1 of the supplement").arg(i);
    CSupplement* supplement = AddSupplement(QStringLiteral("Long"), lines);
    settings_.Set(Settings::kAllButton, 1);
    settings_.Set(Settings::kPageFormat, 2); // Filofax Pocket
    QList<int> counts;
    for (int size : {FontSize::Small, FontSize::Large}) {
        settings_.Set(Settings::kFontSize, size);
        PrintJob job(section_, settings_.key, printer_.context, nullptr);
        const QStringList printed = PrintAll(job);
        // Laid out for the printed page's own content, and not padded to spreads.
        const SupplementContent& content = ContentOf(*supplement);
        EXPECT_EQ(content.laidBottom, job.page->GetContentRect().bottom);
        EXPECT_EQ(printed.size(), int(content.pageStarts.size()));
        for (int i = 0; i < printed.size(); ++i)
            EXPECT_EQ(printed[i], QStringLiteral("Long%1").arg(i));
        counts << printed.size();
    }
    // Larger printer fonts take more pages.
    EXPECT_GT(counts[1], counts[0]);

    // A layout of the same size made with other metrics is not taken for the printer's.
    PrintJob again(section_, settings_.key, printer_.context, nullptr);
    again.page->FillForPrint(printer_.context, *again.current, *again.end);
    ContentOf(*supplement).pageStarts.assign(1, 0);
    ContentOf(*supplement).shownPageCount = 1;
    again.current->Assign(*again.first);
    EXPECT_EQ(PrintAll(again).size(), counts[1]);
}

} // namespace
} // namespace supplementstest
