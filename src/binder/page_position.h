#pragma once
// A place inside the planner: which section, and where in it. Each section derives its own kind (a date for
// the diary, an index for tasks...) and says how to copy and order that data.
#include "resources/sections.h"

#include <compare>
#include <memory>

class PagePosition {
public:
    explicit PagePosition(SectionId section) : section_(section) {}
    virtual ~PagePosition() = default;

    // Copies the section's own data from another position of the same kind.
    virtual void CopyData(const PagePosition& other) = 0;
    // -1, 0 or +1 as this position's section data lies before, at or after the other's.
    virtual int CompareData(const PagePosition& other) const = 0;

    void Assign(const PagePosition& other);
    // Orders by section first, so positions of different sections compare without looking at their data.
    int Compare(const PagePosition& other) const;
    SectionId Section() const { return section_; }

protected:
    PagePosition(const PagePosition&) = default;
    PagePosition& operator=(const PagePosition&) = default;

private:
    SectionId section_;
};

// A position whose data is one value that copies and orders by itself (a date, an index, a page number).
template <class T> class ValuePosition : public PagePosition {
public:
    explicit ValuePosition(SectionId section, T value = {}) : PagePosition(section), value(value) {}
    void CopyData(const PagePosition& other) override { value = Of(other).value; }
    int CompareData(const PagePosition& other) const override {
        const auto order = value <=> Of(other).value;
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
    static const ValuePosition& Of(const PagePosition& position) {
        return static_cast<const ValuePosition&>(position);
    }
    static ValuePosition& Of(PagePosition& position) { return static_cast<ValuePosition&>(position); }

    T value;
};
