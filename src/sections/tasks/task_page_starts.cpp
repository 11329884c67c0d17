#include "sections/tasks/task_page_starts.h"

#include <algorithm>

void TaskPageStarts::Forget() {
    mStarts_.assign(1, 0);
}

void TaskPageStarts::ForgetAfter(int index) {
    while (mStarts_.size() > 1 && mStarts_.back() > index)
        mStarts_.pop_back();
}

int TaskPageStarts::PairPageOf(int index, int endIndex, const FillPage& fill) {
    index = std::max(0, index);
    while (mStarts_.back() <= index && mStarts_.back() < endIndex) {
        const int next = fill(mStarts_.back());
        // A fill always takes one line at least; guard against a fill that could not.
        mStarts_.push_back(std::max(next, mStarts_.back() + 1));
    }
    // The last page whose start is not past the index, among the pages whose end is known.
    const auto known = mStarts_.end() - 1;
    auto page = std::upper_bound(mStarts_.begin(), known, index);
    const int p = int(page - mStarts_.begin()) - 1;
    return std::max(0, p) & ~1;
}

int TaskPageStarts::PairStartOf(int index, int endIndex, const FillPage& fill) {
    return mStarts_[size_t(PairPageOf(index, endIndex, fill))];
}

int TaskPageStarts::PreviousPairStart(int index, int endIndex, const FillPage& fill) {
    const int page = PairPageOf(index, endIndex, fill);
    return page >= 2 ? mStarts_[size_t(page - 2)] : 0;
}
