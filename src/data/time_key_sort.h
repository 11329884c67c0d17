#pragma once

#include "datetime/time_value.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Keys that put times earliest first or latest first when compared as unsigned numbers.
constexpr std::uint32_t EarliestFirst(TimeValue time) {
    return static_cast<std::uint32_t>(time) ^ 0x80000000u;
}
constexpr std::uint32_t LatestFirst(TimeValue time) {
    return ~EarliestFirst(time);
}

// Orders (key, value) pairs by key, keeping pairs with equal keys in the order they came. One counting
// pass per key byte, skipping a byte that every key shares: linear, where a comparison sort of 100,000
// shuffled times costs a quarter of reading the file they came from.
template <class Value>
void SortByTimeKey(std::vector<std::pair<std::uint32_t, Value>>& pairs) {
    constexpr int kBytes = 4;
    const auto byteOf = [](std::uint32_t key, int b) { return (key >> (8 * b)) & 0xFFu; };
    std::array<std::array<std::size_t, 256>, kBytes> counts{};
    for (const auto& pair : pairs) {
        for (int b = 0; b < kBytes; ++b)
            ++counts[b][byteOf(pair.first, b)];
    }
    std::vector<std::pair<std::uint32_t, Value>> moved;
    for (int b = 0; b < kBytes; ++b) {
        auto& count = counts[b];
        if (pairs.empty() || count[byteOf(pairs.front().first, b)] == pairs.size())
            continue;
        std::size_t start = 0;
        for (std::size_t& slot : count)
            start += std::exchange(slot, start);
        moved.resize(pairs.size());
        for (auto& pair : pairs)
            moved[count[byteOf(pair.first, b)]++] = std::move(pair);
        pairs.swap(moved);
    }
}
