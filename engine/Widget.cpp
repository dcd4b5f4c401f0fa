/*
 * Turns the touches the dispatcher delivers into widget events. setUpTouch ties the listener's
 * four callbacks to touchBegan, touchMoved, touchEnded and touchCancelled. These update the
 * highlight, call the hook of the derived kind and send the event to the touch listener.
 */
#include "engine/Widget.h"

#include "engine/Director.h"

namespace engine {

Widget::~Widget()
{
    // The dispatcher drops listeners of destroyed nodes; make sure none runs.
    if (listener_) {
        listener_->setEnabled(false);
    }
}

void Widget::setUpTouch(Director& director)
{
    if (listener_) {
        return;
    }
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(swallow_);
    // The widget owns the listener, so a shared pointer captured in its callbacks would form a
    // cycle and keep both alive.
    const std::weak_ptr<Node> weak = weak_from_this();
    auto self = [weak]() { return std::static_pointer_cast<Widget>(weak.lock()); };
    listener_->onTouchBegan = [self](Touch& touch, Event&) {
        auto widget = self();
        return widget && widget->touchBegan(touch);
    };
    listener_->onTouchMoved = [self](Touch& touch, Event&) {
        if (auto widget = self()) {
            widget->touchMoved(touch);
        }
    };
    listener_->onTouchEnded = [self](Touch& touch, Event&) {
        if (auto widget = self()) {
            widget->touchEnded(touch);
        }
    };
    listener_->onTouchCancelled = [self](Touch&, Event&) {
        if (auto widget = self()) {
            widget->touchCancelled();
        }
    };
    // shared_from_this throws unless a shared_ptr already owns the widget.
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, shared_from_this());
}

void Widget::setEnabled(bool enabled)
{
    enabled_ = enabled;
    bright_ = enabled;
    if (!enabled) {
        // Set directly, not through setHighlighted, so that onStateChanged runs once.
        highlighted_ = false;
    }
    onStateChanged();
}

void Widget::setBright(bool bright)
{
    bright_ = bright;
    onStateChanged();
}

void Widget::setSwallowTouches(bool swallow)
{
    swallow_ = swallow;
    if (listener_) {
        listener_->setSwallowTouches(swallow);
    }
}

bool Widget::isSwallowTouches() const { return swallow_; }

void Widget::setHighlighted(bool on)
{
    if (highlighted_ != on) {
        highlighted_ = on;
        onStateChanged();
    }
}

void Widget::send(TouchEventType type)
{
    if (touchListener_) {
        // A copy: the listener may replace itself.
        const TouchEventListener listener = touchListener_;
        listener(std::static_pointer_cast<Widget>(shared_from_this()), type);
    }
}

bool Widget::touchBegan(Touch& touch)
{
    if (!enabled_ || !touchEnabled_ || !hitTest(touch.getLocation())) {
        return false;
    }
    // A hook or listener may drop the last other reference; this one keeps the widget alive until
    // the method returns.
    const auto keep = shared_from_this();
    setHighlighted(true);
    onPress(touch);
    send(TouchEventType::Began);
    return true;
}

void Widget::touchMoved(Touch& touch)
{
    const auto keep = shared_from_this();
    // Sliding off the widget clears the highlight, sliding back restores it.
    setHighlighted(enabled_ && hitTest(touch.getLocation()));
    onDrag(touch);
    send(TouchEventType::Moved);
}

void Widget::touchEnded(Touch& touch)
{
    const auto keep = std::static_pointer_cast<Widget>(shared_from_this());
    // Decided before any listener runs, so a listener that disables or moves the widget cannot
    // turn this release into a cancel.
    const bool inside = enabled_ && hitTest(touch.getLocation());
    setHighlighted(false);
    if (!inside) {
        onCancel();
        send(TouchEventType::Canceled);
        return;
    }
    send(TouchEventType::Ended);
    if (clickListener_) {
        const ClickListener listener = clickListener_;
        listener(keep);
    }
    // Runs last, so a derived kind acts after the Ended and click listeners; on a cancel the hook
    // comes before the event.
    onRelease(touch);
}

void Widget::touchCancelled()
{
    const auto keep = shared_from_this();
    setHighlighted(false);
    onCancel();
    send(TouchEventType::Canceled);
}

void Widget::describeState(std::string& line) const
{
    if (!enabled_) {
        // setEnabled(false) clears bright too, so dim is named only for an enabled widget.
        line += " enabled=false";
    } else if (!bright_) {
        line += " dim";
    }
}

}  // namespace engine
