#pragma once
// Base of the touchable widgets (buttons, check boxes, sliders, edit boxes).
//
// A widget owns a one-by-one touch listener, registered with the director's
// event dispatcher at scene-graph priority when the widget is made: it hears
// touches only while the widget is running, front-most widget first, and
// swallows the touches it claims unless told otherwise. A touch is claimed
// when it begins on the widget (Node::hitTest: the content rectangle, visible
// in the world, inside every clipping ancestor) while the widget is enabled
// and touch-enabled. A claimed touch that ends on the widget is a release
// (touch event Ended, then the click listener); one that ends elsewhere or is
// cancelled reports Canceled.
//
// Listeners get the widget as `sender`, kept alive for the call.

#include <functional>
#include <memory>

#include "engine/EventListenerTouch.h"
#include "engine/Node.h"

namespace engine {

class Director;

class Widget : public Node {
public:
    enum class TouchEventType { Began, Moved, Ended, Canceled };
    using TouchEventListener = std::function<void(const std::shared_ptr<Widget>& sender, TouchEventType type)>;
    using ClickListener = std::function<void(const std::shared_ptr<Widget>& sender)>;

    Widget() { setAnchorPoint({0.5f, 0.5f}); }
    ~Widget() override;
    const char* typeName() const override { return "Widget"; }

    // Disabling also turns the bright state off; enabling turns it on.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Bright off shows the disabled look; it does not stop touches.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    // True while a claimed touch is down on the widget.
    bool isHighlighted() const { return highlighted_; }

    void addTouchEventListener(TouchEventListener listener) { touchListener_ = std::move(listener); }
    void addClickEventListener(ClickListener listener) { clickListener_ = std::move(listener); }

    // The widget's own touch listener (null before the widget is set up).
    const std::shared_ptr<EventListenerTouchOneByOne>& getTouchListener() const { return listener_; }

protected:
    // Registers the touch listener; call once the widget is owned by a shared_ptr.
    void setUpTouch(Director& director);

    // Hooks for the kinds: a touch was claimed, moved, released on the widget,
    // or ended elsewhere / was cancelled. The touch events are sent around them.
    virtual void onPress(Touch& /*touch*/) {}
    virtual void onDrag(Touch& /*touch*/) {}
    virtual void onRelease(Touch& /*touch*/) {}
    virtual void onCancel() {}
    // Enabled, bright or highlighted changed.
    virtual void onStateChanged() {}

    // " enabled=false" and " dim" as the state asks.
    void describeState(std::string& line) const;

private:
    bool touchBegan(Touch& touch);
    void touchMoved(Touch& touch);
    void touchEnded(Touch& touch);
    void touchCancelled();
    void setHighlighted(bool on);
    void send(TouchEventType type);

    std::shared_ptr<EventListenerTouchOneByOne> listener_;
    TouchEventListener touchListener_;
    ClickListener clickListener_;
    bool enabled_ = true;
    bool bright_ = true;
    bool touchEnabled_ = true;
    bool highlighted_ = false;
    bool swallow_ = true;
};

}  // namespace engine
