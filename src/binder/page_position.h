#pragma once
// A place inside the planner: which section, and where in it. Each section derives its own kind (a date for
// the diary, an index for tasks...) and says how to copy and order that data.
#include <memory>

class PagePosition {
public:
    explicit PagePosition(int section) : m_section(section) {}
    virtual ~PagePosition() = default;

    // Copies the section's own data from another position of the same kind.
    virtual void CopyData(const PagePosition& other) = 0;
    // -1, 0 or +1 as this position's section data lies before, at or after the other's.
    virtual int CompareData(const PagePosition& other) const = 0;

    void Assign(const PagePosition& other);
    // Orders by section first, so positions of different sections compare without looking at their data.
    int Compare(const PagePosition& other) const;
    int Section() const { return m_section; }

protected:
    PagePosition(const PagePosition&) = default;
    PagePosition& operator=(const PagePosition&) = default;

private:
    int m_section;
};
