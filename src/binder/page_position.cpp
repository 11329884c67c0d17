/*
 * Copies positions and orders them by section first, so that CompareData only meets data of its
 * own section.
 */
#include "binder/page_position.h"

void PagePosition::Assign(const PagePosition& other) {
    if (&other == this)
        return;
    m_section = other.m_section;
    CopyData(other);
}

int PagePosition::Compare(const PagePosition& other) const {
    if (m_section != other.m_section)
        return m_section < other.m_section ? -1 : 1;
    return CompareData(other);
}
