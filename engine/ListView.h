#pragma once
// Container widgets and the list view.
//
// Layout: a plain container widget, anchored at its lower-left corner; it
// takes no touches until touch is enabled (then it claims, and by default
// swallows, touches on its rectangle, and reports clicks like any widget).
//
// ListView: a scrolling list of items (any nodes) in an inner container.
// Layout (whenever items, margin, gravity, direction or size change, and
// again by doLayout / refreshView for items whose size changed):
//   - vertical: items stacked from the top of the inner container in order,
//     `itemsMargin` apart; the inner container is as wide as the view and as
//     high as the items and margins, at least as high as the view. Items sit
//     at the left edge (gravity Left, the default), the right edge or centred.
//   - horizontal: items side by side from the left; the inner container is as
//     high as the view and at least as wide. Items are centred vertically by
//     default (or at the top or bottom edge).
//   Each item is placed by its bounding box (content size, scale, anchor),
//   its position computed from that target alone.
//   An appended item resizes the inner container at once; the items are
//   placed when next observed (an item's geometry read or changed, a touch,
//   the dump, a removal, the list's destruction), so n appends cost O(n).
//   What is observed is what placing them at every append would give.
// Scroll position: the vertical percent is 0 when the inner container's top
// edge is at the view's top and 100 when its bottom edge is at the view's
// bottom; the horizontal percent is 0 at the left edge and 100 at the right.
// When the inner container is no larger than the view there is nothing to
// scroll: the position stays at 0. A relayout keeps the scrolled distance from
// the top (vertical) or left (horizontal), within bounds.
// Touch: a drag that begins on the view scrolls it by the finger's movement,
// within bounds (bounce is recorded, not animated). Items that should let a
// drag through must not swallow touches. Clipping (on by default) limits what
// the items show, and where they can be hit, to the view's rectangle.
// Scrolling over time runs a MoveTo (eased out with rate 2 when attenuated)
// on the inner container; a jump or a new scroll stops it.

#include <memory>
#include <string>
#include <vector>

#include "engine/Widget.h"

namespace engine {

class Director;

class Layout : public Widget {
public:
    static std::shared_ptr<Layout> create(Director& director, Size size = {});
    Layout()
    {
        setAnchorPoint({0, 0});
        setTouchEnabled(false);
    }
    const char* typeName() const override { return "Layout"; }
};

class ListView : public Widget {
public:
    enum class Direction { Vertical, Horizontal };
    enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };
    enum class ClippingType { Stencil, Scissor };
    static constexpr int kScrollActionTag = 0x5C01;

    static std::shared_ptr<ListView> create(Director& director);
    ListView();
    ~ListView() override;
    const char* typeName() const override { return "ListView"; }

    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }
    void setClippingType(ClippingType type) { clippingType_ = type; }
    ClippingType getClippingType() const { return clippingType_; }
    void setContentSize(Size size) override;

    // Items. A null item, or one that already has a parent, fails like addChild.
    void pushBackCustomItem(const std::shared_ptr<Node>& item);
    // At `index` (from 0); past the end appends.
    void insertCustomItem(const std::shared_ptr<Node>& item, std::size_t index);
    // Removal with cleanup, as removeFromParentAndCleanup. An item taken out of
    // the inner container in any other way (removeFromParent, the container's
    // removeAllChildren) leaves the list too. Either way it leaves where the
    // layout puts it, and the rest are laid out at once.
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    const std::vector<std::shared_ptr<Node>>& getItems() const { return items_; }
    // Null past the end.
    std::shared_ptr<Node> getItem(std::size_t index) const;
    // The index of an item, or -1.
    long getIndex(const std::shared_ptr<Node>& item) const;

    void doLayout();
    void refreshView() { doLayout(); }

    const std::shared_ptr<Node>& getInnerContainer() const { return inner_; }
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    // Grows to at least the view's size; keeps the scrolled distance.
    void setInnerContainerSize(Size size);
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }

    // Without animation; the percent is clamped to 0..100.
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void jumpToLeft() { jumpToPercentHorizontal(0); }
    void jumpToRight() { jumpToPercentHorizontal(100); }
    // Over `seconds` (at once when 0 or less).
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToTop(float seconds, bool attenuated) { scrollToPercentVertical(0, seconds, attenuated); }
    void scrollToBottom(float seconds, bool attenuated) { scrollToPercentVertical(100, seconds, attenuated); }
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;

    bool clipContains(Vec2 world) const override;
    // Adds the direction, the item count, the inner size and the scroll position.
    std::string describe() const override;

protected:
    void onDrag(Touch& touch) override;

private:
    class Inner;
    Inner& inner() const;
    // The items' extent along the direction, margins included.
    float extentOfItems() const;
    void resizeInner(Size size);
    // Sizes the inner container for `total_`.
    void measure();
    void placeItems();
    // Drops the items that are no longer in the inner container; lays out.
    void forgetRemovedItems();

    // The inner container's position for a percent (vertical y, horizontal x).
    float innerYFor(float percent) const;
    float innerXFor(float percent) const;
    void stopScrolling();
    void clampInner();

    std::shared_ptr<Node> inner_;
    std::vector<std::shared_ptr<Node>> items_;
    Size viewAtLayout_;
    float total_ = 0;  // extentOfItems() as of the last measure
    Direction direction_ = Direction::Vertical;
    Gravity gravity_ = Gravity::Left;
    float margin_ = 0;
    bool bounce_ = false;
    bool scrollBar_ = true;
    bool clipping_ = true;
    ClippingType clippingType_ = ClippingType::Stencil;
};

}  // namespace engine
