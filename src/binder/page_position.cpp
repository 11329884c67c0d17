#include "binder/page_position.h"

void PagePosition::Assign(const PagePosition& other) {
    if (&other == this)
        return;
    mSection_ = other.mSection_;
    CopyData(other);
}

int PagePosition::Compare(const PagePosition& other) const {
    if (mSection_ != other.mSection_)
        return mSection_ < other.mSection_ ? -1 : 1;
    return CompareData(other);
}
