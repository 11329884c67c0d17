#pragma once

#include "data/item_store.h"
#include "data/supplement.h"

#include <functional>
#include <memory>
#include <vector>

// The supplements in use, by group name and title (compared character by character, case-sensitive),
// with the group records they share.
class SupplementStore : public ItemStore {
public:
    using IconLoader = std::function<void(SupplementGroup&)>;
    // A whole list of supplements in use with the group records they share.
    struct Contents {
        Items items;
        std::vector<std::unique_ptr<SupplementGroup>> groups;
    };

    // Supplements in use name files in the Supplements folder: a few dozen in practice.
    static constexpr int kMaxSupplements = 10000;

    SupplementStore() : ItemStore(1, kMaxSupplements) {}
    bool Accepts(const CItem& item) const override;
    CSupplement* SupplementAt(int index) const;

    const std::vector<std::unique_ptr<SupplementGroup>>& Groups() const { return groups_; }
    // Keeps a group record for the store's supplements to share.
    SupplementGroup* AdoptGroup(std::unique_ptr<SupplementGroup> group);
    // Puts a whole list (taken from a store of this kind) in place of the one held, which it returns.
    Contents Exchange(Contents contents);

    // After reading: derives every supplement's title and picture name from its path again and makes its
    // group from its folder; neighbours of the same group share one record. `loadIcon` (when given) runs
    // once for each group record made.
    void RebuildGroups(const IconLoader& loadIcon = {});

protected:
    bool Precedes(const CItem& a, const CItem& b) const override;
    void OnCleared() override { groups_.clear(); }

private:
    std::vector<std::unique_ptr<SupplementGroup>> groups_;
};
