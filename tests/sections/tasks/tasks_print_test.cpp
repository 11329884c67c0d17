// The printed Tasks pages: the "Status" filter's range, the pages a range prints into, and how they look.
#include "../print_kit.h"
#include "tasks_fixture.h"

#include "resources/strings.h"
#include "sections/tasks/tasks_print_page.h"

namespace taskstest {
namespace {

using printkit::PrintJob;

// Each test fills the document's task list, stores the print settings and only then builds a
// PrintJob, because the job's range can be read as soon as it exists. The tests compare that range
// with list indexes, then let PrintAll walk the pages and return the descriptions they hold, or
// run the job and look at what reached the printer's recording surface. Walking the pages uses the
// job up, so a changed end must be set before PrintAll. Today is 18 September 1996 here, and the
// due dates are chosen around it.
class TasksPrintTest : public TasksTest {
protected:
    // In list order: 0 completed, 1 overdue, 2 due later, 3 undated, 4 undated completed, 5 undated Lowest.
    void AddStatuses() {
        // Due before today but completed, so it must not count as overdue. That leaves "late" as
        // the only overdue task.
        AddTask(QStringLiteral("done early"), Day(1, 9, 1996), 0, true);
        AddTask(QStringLiteral("late"), Day(5, 9, 1996));
        AddTask(QStringLiteral("done ahead"), Day(25, 9, 1996), 0, true);
        AddTask(QStringLiteral("open"));
        AddTask(QStringLiteral("done open"), kNoDate, 0, true);
        AddTask(QStringLiteral("lowest"), kNoDate, 2);
    }
    // The descriptions printed over the whole range, page by page.
    QList<QStringList> PrintAll(PrintJob& job) {
        // The lambda turns one page into its descriptions, and Collect gathers one such list a
        // page, so tests can check page breaks as well as content.
        return job.Collect<TasksPrintPage>(printer_.context, [](TasksPrintPage& page) {
            QStringList lines;
            for (int i = 0; i < page.LineCount(); ++i)
                lines << page.Line(i)->Task()->Description();
            return lines;
        });
    }
    // Joins the pages in order, so a comparison with the expected tasks does not depend on where a
    // page breaks.
    static QStringList Flat(const QList<QStringList>& pages) {
        QStringList all;
        for (const QStringList& page : pages)
            all << page;
        return all;
    }

    printkit::PrintSettings settings_{QStringLiteral("Tasks")};
    printkit::Printer printer_;
};

TEST_F(TasksPrintTest, TheStatusChoosesTheRangeAndTheTasksPrinted) {
    AddStatuses();
    struct Case {
        int status;
        // List indexes, with `end` one past the last task: the single overdue task at index 1
        // gives 1 and 2.
        int first, end;
        QStringList printed;
    };
    const QStringList all{"done early", "late", "done ahead", "open", "done open", "lowest"};
    // The range runs from the first matching task to just past the last. Uncompleted skips the
    // completed task at 0 and gives 1 to 6, with the completed ones at 2 and 4 still inside it;
    // Completed ends at 5, just after "done open" at 4.
    const Case cases[] = {
        {0, 0, 6, all},
        {1, 1, 6, {"late", "open", "lowest"}},
        {2, 0, 5, {"done early", "done ahead", "done open"}},
        {3, 1, 2, {"late"}},
        {4, 0, 6, all},  // no filter of its own
        {9, 0, 6, all},  // above the last counts as it
        {-3, 0, 6, all}, // negative counts as All
    };
    for (const Case& c : cases) {
        settings_.Set(Settings::kTaskStatus, c.status);
        PrintJob job(section_, settings_.key, printer_.context, nullptr);
        EXPECT_TRUE(job.found) << c.status;
        EXPECT_EQ(IndexOfPosition(*job.first), c.first) << c.status;
        EXPECT_EQ(IndexOfPosition(*job.end), c.end) << c.status;
        // Tasks inside the range that fail the filter are not printed.
        EXPECT_EQ(Flat(PrintAll(job)), c.printed) << c.status;
    }
}

TEST_F(TasksPrintTest, OverdueWithNoOverdueTaskGivesAnEmptyRange) {
    AddTask(QStringLiteral("done"), Day(1, 9, 1996), 0, true);
    // Due on the current day itself, which is not overdue yet.
    AddTask(QStringLiteral("due today"), Day(18, 9, 1996));
    AddTask(QStringLiteral("undated"));
    settings_.Set(Settings::kTaskStatus, 3);
    PrintJob job(section_, settings_.key, printer_.context, nullptr);
    EXPECT_FALSE(job.found);
    // With nothing to print both ends fall back to index 0, and the job is done before a page is
    // printed.
    EXPECT_EQ(IndexOfPosition(*job.first), 0);
    EXPECT_EQ(IndexOfPosition(*job.end), 0);
    EXPECT_TRUE(job.Done());
}

TEST_F(TasksPrintTest, ConsecutivePagesCoverTheRangeOnceAndStopAtItsEnd) {
    AddMixed(60);
    // Completes 15 tasks, at 0, 4 and so on up to 56, so both filters have tasks to pass over
    // throughout the list.
    for (int i = 0; i < 60; i += 4)
        static_cast<CTask*>(doc_.Tasks().TaskAt(i))->SetCompleted(true);
    struct Case {
        int status;
        int format; // planner formats hold fewer lines a page
        int endAt;  // -1: the range's own end
    };
    // The last two cases cut the range short, at 17 and 30, to show that printing stops there
    // although more tasks follow.
    const Case cases[] = {{0, 0, -1}, {0, 2, -1}, {1, 6, -1}, {2, 1, -1}, {0, 2, 17}, {1, 2, 30}};
    for (const Case& c : cases) {
        settings_.Set(Settings::kTaskStatus, c.status);
        settings_.Set(Settings::kPageFormat, c.format);
        PrintJob job(section_, settings_.key, printer_.context, nullptr);
        if (c.endAt >= 0)
            SetIndexOfPosition(*job.end, c.endAt);
        // Read after the end may have been moved, so the expected list stops where the job must.
        const int end = IndexOfPosition(*job.end);
        QStringList expected;
        // Works out the expected tasks from the document alone: status 1 drops the completed ones,
        // status 2 keeps only those, and status 0 passes both conditions.
        for (int i = IndexOfPosition(*job.first); i < std::min(end, doc_.Tasks().size()); ++i)
            if (c.status != 1 || !doc_.Tasks().TaskAt(i)->IsCompleted())
                if (c.status != 2 || doc_.Tasks().TaskAt(i)->IsCompleted())
                    expected << doc_.Tasks().TaskAt(i)->Description();
        const QList<QStringList> pages = PrintAll(job);
        // With a single page the checks below would say nothing about how one page carries on from
        // another.
        EXPECT_GT(pages.size(), 1) << c.status << " " << c.format;
        for (const QStringList& page : pages)
            EXPECT_FALSE(page.isEmpty()) << "a page that prints nothing";
        // Order and number both count, so a task repeated or lost at a page break fails here.
        EXPECT_EQ(Flat(pages), expected) << c.status << " " << c.format << " " << c.endAt;
        EXPECT_TRUE(job.Done());
    }
}

TEST_F(TasksPrintTest, APrintedPageIsBlackWithItsStatusAndTodayInTheHeader) {
    AddTask(QStringLiteral("late"), Day(5, 9, 1996));
    AddTask(QStringLiteral("open"), Day(30, 9, 1996));
    settings_.Set(Settings::kTaskStatus, 1);
    settings_.Set(Settings::kPageFormat, 1);
    PrintJob job(section_, settings_.key, printer_.context, nullptr);
    // Taken before the job runs: the size, border and header below must already be set once the
    // job is built.
    BinderPage& page = *job.page;
    // Prepared for Standard Filofax and laid out at once for the printer.
    EXPECT_EQ(page.GetRect().Width(), 270);
    EXPECT_EQ(page.GetRect().Height(), 485);
    EXPECT_TRUE(page.HasBorder());
    EXPECT_GT(page.HeaderHeight(), 0);
    EXPECT_EQ(page.GetHeaderText(), "Uncompleted Tasks, 18 September 96");

    // Drops what was recorded so far, so the texts and calls checked below come from the run
    // alone.
    printer_.surface.Clear();
    EXPECT_EQ(job.Run(printer_.context, {}), 1);
    auto& tasks = static_cast<TasksPrintPage&>(page);
    // Stops the test if the lines are missing, since Line(0) is used next.
    ASSERT_EQ(tasks.LineCount(), 2);
    EXPECT_TRUE(tasks.Line(0)->IsOverdue());
    bool footer = false;
    for (const RecordingSurface::TextCall& text : printer_.surface.texts) {
        // Matches on part of the text, as a drawn line may hold more than the description.
        if (text.text.contains(QStringLiteral("late")) || text.text.contains(QStringLiteral("open"))) {
            EXPECT_EQ(text.colour, QColor(0, 0, 0)) << text.text.toStdString();
        }
        footer = footer || text.text == LoadString(StringId::PrintFooter);
    }
    // The footer must be drawn as a text of its own, equal to the whole resource string.
    EXPECT_TRUE(footer);
    // The printer's checkboxes, not the screen's.
    EXPECT_EQ(printer_.surface.CallsStartingWith(QStringLiteral("StretchBlt")).size(), 2)
        << printer_.surface.calls.join(u'\n').toStdString();
    EXPECT_TRUE(printer_.surface.CallsStartingWith(QStringLiteral("BitBlt")).isEmpty());
}

} // namespace
} // namespace taskstest
