/*
 * Turns presses on two strips into single steps of a position and repeats them while the button is
 * held. OnLButtonDown makes a Repeat, which filters the application's events and whose timers call
 * RepeatTick; that calls Step, which stores the position and tells the owner. A Repeat that ends
 * only marks itself finished and lives on until the next press, StopRepeat or destruction, so
 * ending it in its own event filter does not delete it. Layout must run before hit tests, because
 * it sets the strips.
 */
#include "binder/scroll_arrows.h"

#include "binder/draw_context.h"
#include "binder/view_host.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

// Watches the application's events while a button is held on a strip and paces the repeated steps.
class ScrollArrows::Repeat : public QObject {
public:
    Repeat(ScrollArrows& arrows, ViewHost* view, const Rect& strip, int direction, QPoint press)
        : arrows_(arrows), view_(view), strip_(strip), direction_(direction), press_(press) {
        first_.setSingleShot(true);
        // The first timeout makes no step itself; it starts the second timer, so with 200 and 100
        // ms the first repeated step comes about 300 ms after the press.
        QObject::connect(&first_, &QTimer::timeout, this, [this] { repeat_.start(kRepeatDelayMs); });
        QObject::connect(&repeat_, &QTimer::timeout, this, [this] { arrows_.RepeatTick(); });
        first_.start(kFirstDelayMs);
        StartWatching();
    }
    ~Repeat() override { StopWatching(); }

    int Direction() const { return direction_; }
    bool Finished() const { return finished_; }
    // Without a view the press point stands in for the cursor; it lies on the strip, so the repeat
    // goes on.
    bool CursorOnStrip() const { return strip_.Contains(view_ ? view_->CursorPos() : press_); }

    void Finish() {
        finished_ = true;
        first_.stop();
        repeat_.stop();
        swallowKey_ = 0;
        StopWatching();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A finished repeat still sees events only after a key ended it through ShortcutOverride,
        // until that key's press arrives or another key or mouse press comes first.
        if (finished_) {
            // Only the key press that ended the repeat is still to be used up.
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == swallowKey_) {
                swallowKey_ = 0;
                StopWatching();
                return true;
            }
            if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
                StopWatching();
            return false;
        }
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
            // The button message itself still goes where it was going.
            Finish();
            return false;
        case QEvent::ShortcutOverride: {
            // A key ends the repeat and is used up by it: accepting the override keeps it from triggering a
            // shortcut, and the key press that follows is swallowed too.
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Finish clears swallowKey_ and removes the filter, so the key is stored and the
            // filter put back after it, not before.
            Finish();
            event->accept();
            swallowKey_ = key;
            StartWatching();
            return true;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            Finish();
            return true;
        case QEvent::ApplicationDeactivate:
        case QEvent::WindowDeactivate:
            Finish();
            return false;
        default:
            return false;
        }
    }

private:
    void StartWatching() {
        if (!watching_)
            QCoreApplication::instance()->installEventFilter(this);
        watching_ = true;
    }
    void StopWatching() {
        if (watching_)
            if (QCoreApplication* app = QCoreApplication::instance())
                app->removeEventFilter(this);
        watching_ = false;
    }

private:
    ScrollArrows& arrows_;
    ViewHost* view_;
    Rect strip_;
    int direction_;
    QPoint press_;
    QTimer first_;  // the 200 ms before the first repeat
    QTimer repeat_; // every 100 ms after it
    bool finished_ = false;
    bool watching_ = false;
    int swallowKey_ = 0; // the key whose press is still to be swallowed
};

ScrollArrows::ScrollArrows(ScrollTarget* owner) : owner_(owner) {}

ScrollArrows::~ScrollArrows() = default;

void ScrollArrows::SetPosition(int position) {
    // std::clamp needs an upper bound no lower than 0, which std::max ensures for a negative
    // maximum.
    position_ = std::clamp(position, 0, std::max(0, maximum_));
}

void ScrollArrows::SetMaximum(int maximum) {
    maximum_ = maximum;
    if (position_ > maximum_)
        position_ = std::max(0, maximum_);
}

bool ScrollArrows::Step(int direction) {
    const int next = position_ + direction;
    if (next < 0 || next > maximum_)
        return false;
    // Stored before the owner is told, so the owner finds the new value if it reads it back. At
    // maximum 3, a step down from 3 has already been refused.
    position_ = next;
    if (owner_)
        owner_->ShowScrollPosition(next);
    return true;
}

bool ScrollArrows::IsRepeating() const {
    return repeat_ && !repeat_->Finished();
}

void ScrollArrows::StopRepeat() {
    repeat_.reset();
}

void ScrollArrows::RepeatTick() {
    if (!repeat_ || repeat_->Finished())
        return;
    if (repeat_->CursorOnStrip())
        Step(repeat_->Direction()); // last: the owner may redraw or even rebuild what holds these arrows
}

Element* ScrollArrows::HitTest(int x, int y) {
    // Disabled arrows claim no point, so the owner can test its own content there.
    if (!enabled_)
        return nullptr;
    return upStrip_.Contains(x, y) || downStrip_.Contains(x, y) ? this : nullptr;
}

Element* ScrollArrows::OnLButtonDown(MouseEvent& event) {
    int direction = 0;
    Rect strip;
    if (upStrip_.Contains(event.x, event.y)) {
        direction = -1;
        strip = upStrip_;
    } else if (downStrip_.Contains(event.x, event.y)) {
        direction = 1;
        strip = downStrip_;
    }
    if (!enabled_ || direction == 0)
        return this;
    // The old repeat goes first, so that two filters are not installed together; the new one
    // exists before the first step is made.
    repeat_.reset();
    repeat_ = std::make_unique<Repeat>(*this, event.view, strip, direction, QPoint(event.x, event.y));
    Step(direction);
    return this;
}

void ScrollArrows::Layout(DrawContext&, DrawFlag) {
    // Half the height is the upper limit, which keeps the strips from overlapping: height 14 gives
    // 7 each, height 30 gives 10.
    const int strip = std::min(height_ / 2, 10);
    upStrip_ = Rect(rect_.left, rect_.top, rect_.right, rect_.top + strip);
    downStrip_ = Rect(rect_.left, rect_.bottom - strip, rect_.right, rect_.bottom);
    needsLayout_ = false;
}

void ScrollArrows::Draw(DrawContext& context, DrawFlag) {
    if (!enabled_)
        return;
    (position_ == 0 ? upAtLimit_ : up_).Draw(context, rect_.left, rect_.top);
    (position_ == maximum_ ? downAtLimit_ : down_).Draw(context, rect_.left, rect_.bottom - 10);
}
