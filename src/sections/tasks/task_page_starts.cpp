#include "sections/tasks/task_page_starts.h"

#include <algorithm>

void TaskPageStarts::Forget() {
    m_starts.assign(1, 0);
}

void TaskPageStarts::ForgetAfter(int index) {
    while (m_starts.size() > 1 && m_starts.back() > index)
        m_starts.pop_back();
}

int TaskPageStarts::PairPageOf(int index, int endIndex, const FillPage& fill) {
    index = std::max(0, index);
    while (m_starts.back() <= index && m_starts.back() < endIndex) {
        const int next = fill(m_starts.back());
        // A fill always takes one line at least; guard against a fill that could not.
        m_starts.push_back(std::max(next, m_starts.back() + 1));
    }
    // The last page whose start is not past the index, among the pages whose end is known.
    const auto known = m_starts.end() - 1;
    auto page = std::upper_bound(m_starts.begin(), known, index);
    const int p = int(page - m_starts.begin()) - 1;
    return std::max(0, p) & ~1;
}

int TaskPageStarts::PairStartOf(int index, int endIndex, const FillPage& fill) {
    return m_starts[size_t(PairPageOf(index, endIndex, fill))];
}

int TaskPageStarts::PreviousPairStart(int index, int endIndex, const FillPage& fill) {
    const int page = PairPageOf(index, endIndex, fill);
    return page >= 2 ? m_starts[size_t(page - 2)] : 0;
}
