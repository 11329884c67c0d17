#pragma once
// Scopes that put a test's replacement for a global hook in for their life and take it out again on leaving,
// so that a test stopped half-way by a failed assertion never hands its hook to the next test.
#include <type_traits>
#include <utility>

// For a hook set through its Set...ForTesting function, which is empty outside tests:
//     ScopedHook<SetHelpPopupForTesting> popup{[&](const QString& text, QPoint) { shown << text; }};
template <auto Install> class ScopedHook {
public:
    template <class Hook> explicit ScopedHook(Hook&& hook) { Install(std::forward<Hook>(hook)); }
    ~ScopedHook() { Install({}); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;
};

// For a hook the program itself fills (a section's sheet), put back as it was found:
//     ScopedReplacement<SetTaskSheet, CurrentTaskSheet> sheet{TaskSheet{}};
template <auto Install, auto Current> class ScopedReplacement {
public:
    template <class Hook> explicit ScopedReplacement(Hook&& hook) : m_previous(Current()) {
        Install(std::forward<Hook>(hook));
    }
    ~ScopedReplacement() { Install(std::move(m_previous)); }
    ScopedReplacement(const ScopedReplacement&) = delete;
    ScopedReplacement& operator=(const ScopedReplacement&) = delete;

private:
    std::remove_cvref_t<decltype(Current())> m_previous;
};
