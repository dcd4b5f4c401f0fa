#include "engine/ListView.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/Action.h"
#include "engine/Director.h"

namespace engine {

namespace {

// The item's bounding box in the inner container's space.
Size scaledSize(const Node& item)
{
    const Size s = item.getContentSize();
    return {s.width * std::abs(item.getScaleX()), s.height * std::abs(item.getScaleY())};
}

// Puts the item where its bounding box starts at `origin`: the position comes
// from the box the item has at its parent's origin, not from where it stands,
// so that every placement of the same list lands on the same bits.
void placeBox(Node& item, Vec2 origin)
{
    item.setPosition(0, 0);
    item.setPosition(origin - item.getBoundingBox().origin);
}

}  // namespace

std::shared_ptr<Layout> Layout::create(Director& director, Size size)
{
    auto layout = std::make_shared<Layout>();
    layout->setContentSize(size);
    layout->setUpTouch(director);
    return layout;
}

// The inner container; it places the list's items when a reader of their
// geometry needs them placed, and tells the list when items leave it.
class ListView::Inner final : public Node {
public:
    explicit Inner(ListView& list) : list_(&list) {}
    bool pending() const { return isChildLayoutPending(); }
    void setPending(bool pending) { setChildLayoutPending(pending); }
    void settle() { settleChildLayout(); }
    // The list goes: items held elsewhere keep the places it gives them.
    void detach()
    {
        settle();
        list_ = nullptr;
    }
    void setContentSize(Size size) override
    {
        // The pending placement is for the size the list gave it.
        settle();
        Node::setContentSize(size);
    }

private:
    void layOutChildren() override
    {
        if (list_) {
            list_->placeItems();
        }
    }
    void onChildrenRemoved() override
    {
        if (list_) {
            list_->forgetRemovedItems();
        }
    }

    ListView* list_;
};

ListView::ListView() : inner_(std::make_shared<Inner>(*this)) { setAnchorPoint({0, 0}); }

ListView::~ListView() { inner().detach(); }

ListView::Inner& ListView::inner() const { return static_cast<Inner&>(*inner_); }

std::shared_ptr<ListView> ListView::create(Director& director)
{
    auto list = std::make_shared<ListView>();
    list->addChild(list->inner_);
    list->setUpTouch(director);
    return list;
}

void ListView::setDirection(Direction direction)
{
    direction_ = direction;
    doLayout();
}

void ListView::setGravity(Gravity gravity)
{
    gravity_ = gravity;
    doLayout();
}

void ListView::setItemsMargin(float margin)
{
    margin_ = margin;
    doLayout();
}

void ListView::setContentSize(Size size)
{
    Widget::setContentSize(size);
    if (inner_) {
        doLayout();
    }
}

void ListView::pushBackCustomItem(const std::shared_ptr<Node>& item) { insertCustomItem(item, items_.size()); }

void ListView::insertCustomItem(const std::shared_ptr<Node>& item, std::size_t index)
{
    // The item's enter callback may drop the list; the list still takes it.
    const std::shared_ptr<Node> self = hold();
    if (index < items_.size()) {
        inner_->addChild(item);
        if (item->getParent() != inner_.get()) {
            return;  // it left as it entered
        }
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
        doLayout();
        return;
    }
    // An append: while the items wait to be placed their sizes are those the
    // last measure summed, so the new one adds to the total. Entering the
    // container may have settled them (an enter callback that resizes an item).
    inner_->addChild(item);
    if (item->getParent() != inner_.get()) {
        return;
    }
    items_.push_back(item);
    if (inner().pending()) {
        const Size s = scaledSize(*item);
        total_ += (direction_ == Direction::Vertical ? s.height : s.width) + (items_.size() > 1 ? margin_ : 0);
    } else {
        total_ = extentOfItems();
    }
    measure();
    inner().setPending(true);
}

void ListView::removeItem(std::size_t index)
{
    if (index < items_.size()) {
        // The inner container places the items before this one leaves, then
        // the list forgets it (forgetRemovedItems).
        items_[index]->removeFromParentAndCleanup();
    }
}

void ListView::removeLastItem()
{
    if (!items_.empty()) {
        removeItem(items_.size() - 1);
    }
}

void ListView::removeAllItems()
{
    // A cleanup or exit callback may drop the list.
    const std::shared_ptr<Node> self = hold();
    {
        // A copy: a cleanup callback may change the list.
        const std::vector<std::shared_ptr<Node>> leaving = items_;
        for (const auto& item : leaving) {
            item->cleanup();
        }
    }
    // Cleanup first, as removeFromParentAndCleanup does, so that the items go
    // within the inner container's one pass (it holds only the items), unless
    // held elsewhere.
    inner_->removeAllChildren();
}

void ListView::forgetRemovedItems()
{
    std::erase_if(items_, [this](const std::shared_ptr<Node>& item) { return item->getParent() != inner_.get(); });
    doLayout();
}

std::shared_ptr<Node> ListView::getItem(std::size_t index) const
{
    return index < items_.size() ? items_[index] : nullptr;
}

long ListView::getIndex(const std::shared_ptr<Node>& item) const
{
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
}

float ListView::extentOfItems() const
{
    const bool vertical = direction_ == Direction::Vertical;
    float total = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Size s = scaledSize(*items_[i]);
        total += (vertical ? s.height : s.width) + (i > 0 ? margin_ : 0);
    }
    return total;
}

void ListView::doLayout()
{
    total_ = extentOfItems();
    measure();
    inner().setPending(false);
    placeItems();
}

void ListView::measure()
{
    const Size view = getContentSize();
    resizeInner(direction_ == Direction::Vertical ? Size{view.width, total_} : Size{total_, view.height});
}

void ListView::placeItems()
{
    const bool vertical = direction_ == Direction::Vertical;
    const Size inner = getInnerContainerSize();
    float cursor = vertical ? inner.height : 0;
    for (const auto& item : items_) {
        const Size s = scaledSize(*item);
        if (vertical) {
            float x = 0;
            if (gravity_ == Gravity::Right) {
                x = inner.width - s.width;
            } else if (gravity_ == Gravity::CenterHorizontal) {
                x = (inner.width - s.width) / 2;
            }
            placeBox(*item, {x, cursor - s.height});
            cursor -= s.height + margin_;
        } else {
            float y = (inner.height - s.height) / 2;
            if (gravity_ == Gravity::Top) {
                y = inner.height - s.height;
            } else if (gravity_ == Gravity::Bottom) {
                y = 0;
            }
            placeBox(*item, {cursor, y});
            cursor += s.width + margin_;
        }
    }
}

void ListView::setInnerContainerSize(Size size)
{
    inner().settle();
    resizeInner(size);
}

void ListView::resizeInner(Size size)
{
    const Size view = getContentSize();
    const Size old = inner_->getContentSize();
    const Vec2 pos = inner_->getPosition();
    // Scrolled distance from the top edge and from the left edge, as they
    // stood for the view's size of the last layout.
    const float fromTop = pos.y + old.height - viewAtLayout_.height;
    const float fromLeft = -pos.x;
    viewAtLayout_ = view;
    const Size grown{std::max(size.width, view.width), std::max(size.height, view.height)};
    inner_->Node::setContentSize(grown);
    inner_->setPosition(-fromLeft, view.height - grown.height + fromTop);
    clampInner();
}

void ListView::clampInner()
{
    const Size view = getContentSize();
    const Size inner = inner_->getContentSize();
    const float minY = std::min(0.0f, view.height - inner.height);
    const float minX = std::min(0.0f, view.width - inner.width);
    const Vec2 pos = inner_->getPosition();
    inner_->setPosition(std::clamp(pos.x, minX, 0.0f), std::clamp(pos.y, minY, 0.0f));
}

float ListView::innerYFor(float percent) const
{
    const float minY = getContentSize().height - inner_->getContentSize().height;
    return minY * (1 - std::clamp(percent, 0.0f, 100.0f) / 100);
}

float ListView::innerXFor(float percent) const
{
    const float minX = getContentSize().width - inner_->getContentSize().width;
    return minX * std::clamp(percent, 0.0f, 100.0f) / 100;
}

void ListView::stopScrolling() { inner_->stopActionByTag(kScrollActionTag); }

void ListView::jumpToPercentVertical(float percent)
{
    stopScrolling();
    inner_->setPositionY(innerYFor(percent));
}

void ListView::jumpToPercentHorizontal(float percent)
{
    stopScrolling();
    inner_->setPositionX(innerXFor(percent));
}

void ListView::scrollToPercentVertical(float percent, float seconds, bool attenuated)
{
    if (seconds <= 0) {
        jumpToPercentVertical(percent);
        return;
    }
    stopScrolling();
    ActionPtr move = MoveTo::create(seconds, {inner_->getPositionX(), innerYFor(percent)});
    if (attenuated) {
        move = EaseOut::create(move, 2);
    }
    move->setTag(kScrollActionTag);
    inner_->runAction(move);
}

void ListView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated)
{
    if (seconds <= 0) {
        jumpToPercentHorizontal(percent);
        return;
    }
    stopScrolling();
    ActionPtr move = MoveTo::create(seconds, {innerXFor(percent), inner_->getPositionY()});
    if (attenuated) {
        move = EaseOut::create(move, 2);
    }
    move->setTag(kScrollActionTag);
    inner_->runAction(move);
}

float ListView::getScrolledPercentVertical() const
{
    const float minY = getContentSize().height - inner_->getContentSize().height;
    return minY < 0 ? (1 - inner_->getPositionY() / minY) * 100 : 0;
}

float ListView::getScrolledPercentHorizontal() const
{
    const float minX = getContentSize().width - inner_->getContentSize().width;
    return minX < 0 ? inner_->getPositionX() / minX * 100 : 0;
}

void ListView::onDrag(Touch& touch)
{
    stopScrolling();
    const Vec2 before = convertToNodeSpace(touch.getPreviousLocation());
    const Vec2 now = convertToNodeSpace(touch.getLocation());
    const Vec2 pos = inner_->getPosition();
    if (direction_ == Direction::Vertical) {
        inner_->setPositionY(pos.y + (now.y - before.y));
    } else {
        inner_->setPositionX(pos.x + (now.x - before.x));
    }
    clampInner();
}

bool ListView::clipContains(Vec2 world) const
{
    return !clipping_ || Rect({0, 0}, getContentSize()).containsPoint(convertToNodeSpace(world));
}

std::string ListView::describe() const
{
    std::string line = Widget::describe();
    const Size inner = getInnerContainerSize();
    const Vec2 pos = inner_->getPosition();
    char extra[192];
    std::snprintf(extra, sizeof extra, " %s items=%zu inner=(%g,%g) innerPos=(%g,%g)",
                  direction_ == Direction::Vertical ? "vertical" : "horizontal", items_.size(),
                  static_cast<double>(inner.width), static_cast<double>(inner.height), static_cast<double>(pos.x),
                  static_cast<double>(pos.y));
    line += extra;
    describeState(line);
    return line;
}

}  // namespace engine
