/*
 * Copies and orders positions: the section id is settled here, everything else by the derived
 * kind's virtual methods.
 */
#include "binder/page_position.h"

void PagePosition::Assign(const PagePosition& other) {
    if (&other == this)
        return;
    section_ = other.section_;
    CopyData(other);
}

int PagePosition::Compare(const PagePosition& other) const {
    if (section_ != other.section_)
        return section_ < other.section_ ? -1 : 1;
    return CompareData(other);
}
