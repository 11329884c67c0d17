#pragma once
// Scopes that put a test's replacement for a global hook in for their life and take it out again on leaving,
// so that a test stopped half-way by a failed assertion never hands its hook to the next test.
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
