#pragma once
// An up arrow strip at the top and a down arrow strip at the bottom that scroll their owner one step at a
// time. Holding the button down repeats the step (first after 200 ms, then every 100 ms while the cursor is
// on the strip) until the button is released, another mouse button is pressed, a key is pressed, or the
// application loses the focus. The repeat runs on timers: nothing blocks and no event loop is nested.
#include "binder/element.h"
#include "binder/masked_bitmap.h"
#include "resources/artwork/artwork.h"

#include <memory>

// The element the arrows scroll.
class ScrollTarget {
public:
    virtual ~ScrollTarget() = default;
    // Shows the given position (the arrows have stored it already); the target redraws itself.
    virtual void ShowScrollPosition(int position) = 0;
};

class ScrollArrows : public Element {
public:
    static constexpr int kFirstDelayMs = 200;
    static constexpr int kRepeatDelayMs = 100;

    explicit ScrollArrows(ScrollTarget* owner = nullptr);
    ~ScrollArrows() override;

    void SetOwner(ScrollTarget* owner) { owner_ = owner; }
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    int Position() const { return position_; }
    // Stores the position, limited to 0..maximum.
    void SetPosition(int position);
    int Maximum() const { return maximum_; }
    // Sets the maximum and moves the position down to it when it lies beyond.
    void SetMaximum(int maximum);

    // The two strips (valid after Layout).
    const Rect& UpStrip() const { return upStrip_; }
    const Rect& DownStrip() const { return downStrip_; }

    // One step: -1 up, +1 down. Nothing happens past either end; otherwise the position is stored and the
    // owner shows it. Returns whether the position changed.
    bool Step(int direction);
    // Whether a held button is repeating the step now.
    bool IsRepeating() const;
    // Ends a repeat early (the owner goes away, the window closes).
    void StopRepeat();

    Element* HitTest(int x, int y) override;
    Element* OnLButtonDown(MouseEvent& event) override;
    void Layout(DrawContext& context, DrawFlag flag) override;
    void Draw(DrawContext& context, DrawFlag flag) override;

private:
    class Repeat;
    void RepeatTick();

    ScrollTarget* owner_ = nullptr;
    bool enabled_ = false;
    int position_ = 0;
    int maximum_ = 0;
    Rect upStrip_;
    Rect downStrip_;
    MaskedBitmap up_{ArtworkId::ArrowUp, ArtworkId::ArrowUpMask};
    MaskedBitmap upAtLimit_{ArtworkId::ArrowUpAtLimit, ArtworkId::ArrowUpMask};
    MaskedBitmap down_{ArtworkId::ArrowDown, ArtworkId::ArrowDownMask};
    MaskedBitmap downAtLimit_{ArtworkId::ArrowDownAtLimit, ArtworkId::ArrowDownMask};
    std::unique_ptr<Repeat> repeat_;
};
