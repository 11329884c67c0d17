#include "sections/tasks/task_page_starts.h"

#include <algorithm>

void TaskPageStarts::Forget() {
    starts_.assign(1, 0);
}

void TaskPageStarts::HoldFor(const TaskPageKey& key) {
    if (key == key_)
        return;
    Forget();
    key_ = key;
}

void TaskPageStarts::Follow(const TaskPageKey& was, const TaskPageKey& now, int index) {
    if (was != key_)
        return;
    while (starts_.size() > 1 && starts_.back() > index)
        starts_.pop_back();
    key_ = now;
}

int TaskPageStarts::PairPageOf(int index, int endIndex, const FillPage& fill) {
    index = std::max(0, index);
    while (starts_.back() <= index && starts_.back() < endIndex) {
        const int next = fill(starts_.back());
        // A fill always takes one line at least; guard against a fill that could not.
        starts_.push_back(std::max(next, starts_.back() + 1));
    }
    // The last page whose start is not past the index, among the pages whose end is known.
    const auto known = starts_.end() - 1;
    auto page = std::upper_bound(starts_.begin(), known, index);
    const int p = int(page - starts_.begin()) - 1;
    return std::max(0, p) & ~1;
}

int TaskPageStarts::PairStartOf(int index, int endIndex, const FillPage& fill) {
    return starts_[size_t(PairPageOf(index, endIndex, fill))];
}

int TaskPageStarts::PreviousPairStart(int index, int endIndex, const FillPage& fill) {
    const int page = PairPageOf(index, endIndex, fill);
    return page >= 2 ? starts_[size_t(page - 2)] : 0;
}
