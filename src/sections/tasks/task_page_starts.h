#pragma once
// Where the Tasks pages begin. Lines differ in height, so the only way to know where a page pair starts is
// to fill pages from the first task on; the starts found are kept, so that turning back or going to a task
// deep in a long list measures each line once, not at every turn. They are forgotten from the place where
// the list changes, and entirely when the page geometry changes.
#include <functional>
#include <vector>

class TaskPageStarts {
public:
    // The index after one page filled from `from` (one past the end of the list when the list ran out).
    using FillPage = std::function<int(int from)>;

    // Forgets every start (the pages have another size).
    void Forget();
    // Forgets the starts after `index`: the list changed there, and a page that begins at or before it
    // was found from the tasks before it, which did not change.
    void ForgetAfter(int index);
    // The first index of the page pair that holds `index`; an index at or past `endIndex` (one past the
    // last task) gives the last pair.
    int PairStartOf(int index, int endIndex, const FillPage& fill);
    // The first index of the pair before the one that holds `index`; 0 from the first pair.
    int PreviousPairStart(int index, int endIndex, const FillPage& fill);
    // The pages whose starts are known.
    int KnownStarts() const { return int(starts_.size()); }

private:
    // The page (an even number: pairs begin on left pages) of the pair that holds `index`.
    int PairPageOf(int index, int endIndex, const FillPage& fill);

    std::vector<int> starts_{0};
};
