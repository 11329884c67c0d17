/*
 * Keeps supplements sorted by group name and title, and owns the group records that the
 * supplements refer to by plain pointer. Because of those pointers, items and groups have to be
 * swapped or rebuilt together. A supplement just read from a file has no group until RebuildGroups
 * has run.
 */
#include "data/supplement_store.h"

#include <algorithm>

bool SupplementStore::Accepts(const CItem& item) const {
    return item.Kind() == ItemKind::Supplement;
}

CSupplement* SupplementStore::SupplementAt(int index) const {
    return static_cast<CSupplement*>(at(index));
}

SupplementGroup* SupplementStore::AdoptGroup(std::unique_ptr<SupplementGroup> group) {
    groups_.push_back(std::move(group));
    return groups_.back().get();
}

bool SupplementStore::Precedes(const CItem& a, const CItem& b) const {
    return static_cast<const CSupplement&>(a).SortKey() < static_cast<const CSupplement&>(b).SortKey();
}

void SupplementStore::RebuildGroups(const IconLoader& loadIcon) {
    // The names come from the paths again. When a file's stored names disagree with its paths, the store
    // would be out of its order, and every later save would write the supplements in another order.
    std::vector<std::unique_ptr<SupplementGroup>> derived;
    derived.reserve(items_.size());
    for (const auto& item : items_) {
        auto& supplement = static_cast<CSupplement&>(*item);
        supplement.SetFilePath(supplement.FilePath());
        // The sort key reads the group's name through the pointer, so each item gets a temporary
        // group before sorting; `derived` keeps these alive until the second loop has set the
        // final records.
        derived.push_back(SupplementGroup::ForFolder(CSupplement::FolderOf(supplement.FilePath())));
        supplement.SetGroup(derived.back().get());
    }
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const auto& a, const auto& b) { return Precedes(*a, *b); });
    NoteChanged();

    std::vector<std::unique_ptr<SupplementGroup>> groups;
    SupplementGroup* previous = nullptr;
    for (const auto& item : items_) {
        auto& supplement = static_cast<CSupplement&>(*item);
        auto group = SupplementGroup::ForFolder(CSupplement::FolderOf(supplement.FilePath()));
        // Names stop at the first ".", so folders "Travel" and "Travel.old" are both named
        // "Travel"; comparing the icon path as well keeps their records apart.
        if (previous && previous->name == group->name && previous->iconPath == group->iconPath) {
            supplement.SetGroup(previous);
            continue;
        }
        if (loadIcon)
            loadIcon(*group);
        previous = group.get();
        supplement.SetGroup(previous);
        groups.push_back(std::move(group));
    }
    // Comes last because it destroys the old records; by now each item points into the new list.
    groups_ = std::move(groups);
}

SupplementStore::Contents SupplementStore::Exchange(Contents contents) {
    // Moving the owning pointers leaves the records where they are, so the group pointers inside
    // the items stay valid on both sides.
    Contents held{std::move(items_), std::move(groups_)};
    items_ = std::move(contents.items);
    NoteChanged();
    groups_ = std::move(contents.groups);
    return held;
}
