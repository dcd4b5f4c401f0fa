// A list view places its items lazily; what a caller observes must be what
// placing them at every change gives. Each case runs its steps on two lists,
// one observed after every step (every item read, so placed each time) and
// one observed only at the checkpoints, which must agree exactly; and on a
// model of the placing rule, which both must match.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ScratchDir.h"
#include "engine/Engine.h"
#include "engine/ListView.h"

namespace {

using namespace engine;

// Appends an item. The anchor defaults to the centre, so the placed position is the middle of the
// box unless a step says otherwise.
struct Push {
    Size size;
    float scale = 1;
    Vec2 anchor{0.5f, 0.5f};
};
struct PushResizing {  // an item whose enter callback resizes an earlier one
    Size size;
    std::size_t index;
    Size to;
};
struct Insert {
    std::size_t index;
    Size size;
};
struct Remove {  // removeItem
    std::size_t index;
};
struct RemoveAll {};  // removeAllItems
struct Detach {  // the item's removeFromParent
    std::size_t index;
};
struct ClearInner {};  // the inner container's removeAllChildren
struct JumpTo {
    float percent;
};
struct Resize {  // an item's own size changes
    std::size_t index;
    Size size;
};
// Changes nothing in the lists or in the model; it marks a point where the lazy list is read and
// compared.
struct Check {};
using Step = std::variant<Push, PushResizing, Insert, Remove, RemoveAll, Detach, ClearInner, JumpTo, Resize, Check>;

// One scenario: the list's setup, which the model shares, and the steps run in order. An index in
// a step refers to the items as they stand when that step runs.
struct Case {
    const char* name;
    ListView::Direction direction;
    ListView::Gravity gravity;
    float margin;
    Size view;
    std::vector<Step> steps;
};

std::vector<Step> pushes(int count, Size size)
{
    return std::vector<Step>(static_cast<std::size_t>(count), Push{size});
}

// Items of random fractional sizes and anchors, every third one scaled.
std::vector<Step> randomPushes(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> length(20, 60);
    std::uniform_real_distribution<float> fraction(0, 1);
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) {
        const float scale = i % 3 == 0 ? 0.5f + fraction(random) : 1.0f;
        // Values inside braces are evaluated left to right, so the draws have a fixed order; as
        // function arguments they could come in another one.
        steps.push_back(Push{{length(random), length(random)}, scale, {fraction(random), fraction(random)}});
    }
    return steps;
}

std::vector<Step> join(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What a caller sees: every item's position, the positions the removed items
// left at, the inner container's size and position.
struct Observed {
    std::vector<Vec2> items;
    // Kept apart from the items because a removed item can no longer be read through the list; the
    // caller collects these in order of removal.
    std::vector<Vec2> removed;
    Size inner;
    Vec2 innerAt;
};

// Each observed value by name, for an exact comparison.
std::vector<std::pair<std::string, float>> fields(const Observed& o)
{
    std::vector<std::pair<std::string, float>> out;
    const auto points = [&](const std::string& title, const std::vector<Vec2>& ps) {
        for (std::size_t i = 0; i < ps.size(); ++i) {
            out.emplace_back(title + "[" + std::to_string(i) + "].x", ps[i].x);
            out.emplace_back(title + "[" + std::to_string(i) + "].y", ps[i].y);
        }
    };
    points("item", o.items);
    points("removed", o.removed);
    out.emplace_back("inner width", o.inner.width);
    out.emplace_back("inner height", o.inner.height);
    out.emplace_back("inner x", o.innerAt.x);
    out.emplace_back("inner y", o.innerAt.y);
    return out;
}

// Empty when both hold exactly the same values, else the first that differs.
std::string firstDifference(const Observed& a, const Observed& b)
{
    const auto fa = fields(a);
    const auto fb = fields(b);
    // Equal totals do not prove equal shapes: 3 items and 1 removed give as many fields as 2 and
    // 2. The names settle that in the loop below, where item[2].x meets removed[0].x and the pairs
    // differ.
    if (fa.size() != fb.size())
        return std::to_string(a.items.size()) + "+" + std::to_string(a.removed.size()) + " items against "
            + std::to_string(b.items.size()) + "+" + std::to_string(b.removed.size());
    for (std::size_t i = 0; i < fa.size(); ++i) {
        if (fa[i] != fb[i]) {
            char values[80];
            // Nine significant digits tell two different float values apart, where fewer could
            // print both sides alike.
            std::snprintf(values, sizeof values, ": %.9g against %.9g", static_cast<double>(fa[i].second),
                          static_cast<double>(fb[i].second));
            return fa[i].first + values;
        }
    }
    return "";
}

// The placing rule, in double: items stacked from the top (vertical) or the
// left (horizontal) of the inner container, `margin` apart, each by its box
// (content size times scale) with its anchor inside the box; the inner
// container as large as the items, at least the view; the scrolled distance
// from the top or left kept within bounds at every layout. An item's own
// resize moves nothing until the next layout; a removed item leaves where it
// was placed.
class PlacingRule {
public:
    explicit PlacingRule(const Case& c)
        : vertical_(c.direction == ListView::Direction::Vertical),
          gravity_(c.gravity),
          margin_(c.margin),
          viewW_(c.view.width),
          viewH_(c.view.height)
    {
        layOut();
    }

    void apply(const Step& step)
    {
        if (const auto* push = std::get_if<Push>(&step)) {
            append({push->size.width, push->size.height, push->scale, push->anchor.x, push->anchor.y});
        } else if (const auto* resizing = std::get_if<PushResizing>(&step)) {
            // The callback runs as the item joins; the append's layout follows.
            resize(resizing->index, resizing->to);
            append({resizing->size.width, resizing->size.height, 1, 0.5, 0.5});
        } else if (const auto* insert = std::get_if<Insert>(&step)) {
            const auto at = items_.begin() + static_cast<std::ptrdiff_t>(std::min(insert->index, items_.size()));
            items_.insert(at, Item{insert->size.width, insert->size.height, 1, 0, 0});
            layOut();
        } else if (const auto* remove = std::get_if<Remove>(&step)) {
            removeAt(remove->index);
        } else if (const auto* detach = std::get_if<Detach>(&step)) {
            removeAt(detach->index);
        } else if (std::holds_alternative<RemoveAll>(step) || std::holds_alternative<ClearInner>(step)) {
            // The positions are recorded before the items go, since an item leaves where it was
            // last placed. The empty layout afterwards brings the scrolled distance back to 0.
            for (const Item& item : items_)
                removed_.push_back(item.at);
            items_.clear();
            layOut();
        } else if (const auto* jump = std::get_if<JumpTo>(&step)) {
            // Stored as a distance, not a percentage, so later layouts can keep it while the range
            // changes. With ten rows of 30 in a view of 100 the range is 200, and a jump to 40
            // gives 80.
            scrolled_ = std::clamp<double>(jump->percent, 0, 100) / 100 * scrollRange();
        } else if (const auto* resize = std::get_if<Resize>(&step)) {
            this->resize(resize->index, resize->size);
        }
    }

    // The rounding a float layout may add: a running sum over every item, each
    // term off by at most a unit in the last place of the largest extent.
    double slack() const { return (appended_ + 2) * largest_ * FLT_EPSILON; }

    void expectMatches(const Observed& o, const char* list) const
    {
        SCOPED_TRACE(list);
        // For eight rows of 33.3 with margins of 1.7 the extent is 278.3 and the slack (8 + 2) *
        // 278.3 * FLT_EPSILON, about 0.0003: room for rounding, but not for a misplaced row.
        const double slack = this->slack();
        // Stops here if the counts differ, since the loop could read past the shorter side. The
        // assertion leaves just this function; the caller goes on with the next step.
        ASSERT_EQ(o.items.size(), items_.size());
        for (std::size_t i = 0; i < items_.size(); ++i) {
            EXPECT_NEAR(o.items[i].x, items_[i].at.x, slack) << "item " << i;
            EXPECT_NEAR(o.items[i].y, items_[i].at.y, slack) << "item " << i;
        }
        ASSERT_EQ(o.removed.size(), removed_.size());
        for (std::size_t i = 0; i < removed_.size(); ++i) {
            EXPECT_NEAR(o.removed[i].x, removed_[i].x, slack) << "removed " << i;
            EXPECT_NEAR(o.removed[i].y, removed_[i].y, slack) << "removed " << i;
        }
        EXPECT_NEAR(o.inner.width, innerW_, slack);
        EXPECT_NEAR(o.inner.height, innerH_, slack);
        EXPECT_NEAR(o.innerAt.x, vertical_ ? 0 : -scrolled_, slack);
        // With nothing scrolled the two top edges meet, at viewH_ - innerH_. Ten rows of 30 in a
        // view of 100, scrolled by the full 200, give 100 - 300 + 200 = 0, where the bottom edges
        // meet.
        EXPECT_NEAR(o.innerAt.y, vertical_ ? viewH_ - innerH_ + scrolled_ : 0, slack);
    }

private:
    struct Point {
        double x = 0, y = 0;
    };
    struct Item {
        double w, h, scale, ax, ay;
        // Where the last layout put the anchor; a resize leaves it as it was.
        Point at{};
    };

    void append(const Item& item)
    {
        items_.push_back(item);
        ++appended_;
        layOut();
    }
    void resize(std::size_t index, Size size)
    {
        items_[index].w = size.width;
        items_[index].h = size.height;
    }
    // The position is read before the erase, which destroys it, and before the layout, which
    // covers just the items still there. `index` must be below the item count.
    void removeAt(std::size_t index)
    {
        removed_.push_back(items_[index].at);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        layOut();
    }
    // At least 0, because the layout makes the inner container no smaller than the view;
    // std::clamp relies on that, as its upper bound must not be below the lower.
    double scrollRange() const { return vertical_ ? innerH_ - viewH_ : innerW_ - viewW_; }

    // Runs in four steps that depend on each other: the sum of scaled sizes and margins, the inner
    // size taken from it, the scrolled distance fitted to the new range, and one pass that places
    // the boxes along the list. Positions are worked out anew from the items, so earlier ones do
    // not affect the result; the scrolled distance is what carries over.
    void layOut()
    {
        using G = ListView::Gravity;
        double extent = 0;
        for (const Item& item : items_)
            extent += (vertical_ ? item.h : item.w) * item.scale;
        // On an empty list size() - 1 would wrap around to a huge unsigned number.
        if (!items_.empty())
            extent += margin_ * static_cast<double>(items_.size() - 1);
        innerW_ = vertical_ ? viewW_ : std::max(viewW_, extent);
        innerH_ = vertical_ ? std::max(viewH_, extent) : viewH_;
        // Keeps the largest extent so far, since positions recorded by removals in an earlier,
        // longer layout are still compared.
        largest_ = std::max({largest_, innerW_, innerH_});
        // Six columns of 40 with margins of 2 in a view of 100 have a range of 250 - 100 = 150.
        // After one leaves, the range is 208 - 100 = 108, and a list scrolled to the end is pulled
        // back to 108.
        scrolled_ = std::clamp(scrolled_, 0.0, scrollRange());
        double along = vertical_ ? innerH_ : 0;  // the top edge left, or the left edge taken
        for (Item& item : items_) {
            const double boxW = item.w * item.scale;
            const double boxH = item.h * item.scale;
            double left = 0;
            double bottom = 0;
            if (vertical_) {
                // Three rows of 30 in a view of 100 get their bottoms at 70, 40 and 10: `along`
                // starts at the container's top, and the row and then the margin are taken off it.
                bottom = along - boxH;
                along = bottom - margin_;
                if (gravity_ == G::Right)
                    left = innerW_ - boxW;
                else if (gravity_ == G::CenterHorizontal)
                    left = (innerW_ - boxW) / 2;
            } else {
                left = along;
                along += boxW + margin_;
                if (gravity_ == G::Top)
                    bottom = innerH_ - boxH;
                else if (gravity_ != G::Bottom)
                    bottom = (innerH_ - boxH) / 2;
            }
            // A position is where the anchor sits, not the corner. A 100 by 20 item at scale 2
            // with a centred anchor, aligned right in a width of 300, has its left edge at 100 and
            // its x at 100 + 0.5 * 200 = 200.
            item.at = {left + item.ax * boxW, bottom + item.ay * boxH};
        }
    }

    bool vertical_;
    ListView::Gravity gravity_;
    double margin_;
    double viewW_, viewH_;
    std::vector<Item> items_;
    std::vector<Point> removed_;
    double innerW_ = 0, innerH_ = 0;
    double scrolled_ = 0;
    double largest_ = 0;
    // Counts appends over the whole case and is not reduced by removals, so the slack also covers
    // sums built up over items that have since gone.
    int appended_ = 0;
};

class ListViewLayout : public ::testing::Test {
protected:
    ListViewLayout() { eng.director().runWithScene(scene); }

    std::shared_ptr<ListView> makeList(const Case& c)
    {
        auto list = ListView::create(eng.director());
        list->setDirection(c.direction);
        list->setGravity(c.gravity);
        list->setItemsMargin(c.margin);
        list->setContentSize(c.view);
        scene->addChild(list);
        return list;
    }

    std::shared_ptr<Layout> item(Size size) { return Layout::create(eng.director(), size); }

    // Runs a step; the positions the removed items left at go to `removed`.
    void apply(ListView& list, const Step& step, std::vector<Vec2>& removed)
    {
        // Reads the positions right after the removal, with the shared pointers keeping the items
        // alive. This happens on the lazy list too, so a removal has to leave its items placed
        // even when nothing was read before it.
        const auto left = [&](const std::vector<std::shared_ptr<Node>>& items) {
            for (const auto& gone : items)
                removed.push_back(gone->getPosition());
        };
        if (const auto* push = std::get_if<Push>(&step)) {
            auto row = item(push->size);
            row->setAnchorPoint(push->anchor);
            row->setScale(push->scale);
            list.pushBackCustomItem(row);
        } else if (const auto* resizing = std::get_if<PushResizing>(&step)) {
            auto row = item(resizing->size);
            row->setAnchorPoint({0.5f, 0.5f});
            const std::shared_ptr<Node> earlier = list.getItem(resizing->index);
            // Runs inside pushBackCustomItem, as the row enters the running scene, and so before
            // the layout that the append brings. It resizes an item appended earlier, so a list
            // that placed just the new row would be wrong about the old one.
            row->setOnEnterCallback([earlier, to = resizing->to] { earlier->setContentSize(to); });
            list.pushBackCustomItem(row);
        } else if (const auto* insert = std::get_if<Insert>(&step)) {
            list.insertCustomItem(item(insert->size), insert->index);
        } else if (const auto* remove = std::get_if<Remove>(&step)) {
            const auto gone = list.getItem(remove->index);
            list.removeItem(remove->index);
            left({gone});
        } else if (const auto* detach = std::get_if<Detach>(&step)) {
            const auto gone = list.getItem(detach->index);
            gone->removeFromParent();
            left({gone});
        } else if (std::holds_alternative<RemoveAll>(step)) {
            // `auto` makes a copy here, so the vector and its items survive the emptying of the
            // list.
            const auto gone = list.getItems();
            list.removeAllItems();
            left(gone);
        } else if (std::holds_alternative<ClearInner>(step)) {
            const auto gone = list.getItems();
            list.getInnerContainer()->removeAllChildren();
            left(gone);
        } else if (const auto* jump = std::get_if<JumpTo>(&step)) {
            if (list.getDirection() == ListView::Direction::Vertical)
                list.jumpToPercentVertical(jump->percent);
            else
                list.jumpToPercentHorizontal(jump->percent);
        } else if (const auto* resize = std::get_if<Resize>(&step)) {
            list.getItem(resize->index)->setContentSize(resize->size);
        }
    }

    // Reading is what makes a list place its items, so a call here affects when that work is done,
    // although the list is const.
    static Observed observe(const ListView& list, const std::vector<Vec2>& removed)
    {
        Observed o;
        for (const auto& row : list.getItems())
            o.items.push_back(row->getPosition());
        o.removed = removed;
        o.inner = list.getInnerContainerSize();
        o.innerAt = list.getInnerContainerPosition();
        return o;
    }

    engine_test::ScratchDir dir;
    Engine eng{{dir.path() / "writable", dir.path(), {1280, 720}}};
    std::shared_ptr<Scene> scene = Scene::create();
};

TEST_F(ListViewLayout, ObservedPlacementFollowsThePlacingRule)
{
    using D = ListView::Direction;
    using G = ListView::Gravity;
    // The scenarios mix appends with steps that could upset placing put off until later:
    // insertions, removals, jumps, resizes and a callback. In the one scrolled to the bottom, ten
    // rows of 30 in a view of 100 give a distance of 200; six more rows make the content 480 high,
    // the distance stays 200, and the container stands at 100 - 480 + 200 = -180.
    const std::vector<Case> cases{
        {"vertical rows under the view", D::Vertical, G::Left, 0, {200, 300}, join({pushes(3, {200, 40}), {Check{}}})},
        {"vertical rows past the view, margin",
         D::Vertical,
         G::Left,
         5,
         {200, 100},
         join({pushes(30, {150, 30}), {Check{}}, pushes(5, {100, 10})})},
        {"right and centre gravity, scaled items",
         D::Vertical,
         G::Right,
         2,
         {300, 120},
         {Push{{100, 20}, 2}, Push{{50, 20}}, Push{{80, 20}, 0.5f}, Check{}, Push{{10, 90}}}},
        {"centred", D::Vertical, G::CenterHorizontal, 3, {300, 50}, pushes(12, {70, 25})},
        {"horizontal, margin, centred vertically",
         D::Horizontal,
         G::CenterVertical,
         4,
         {300, 100},
         join({pushes(20, {50, 60}), {Check{}}, pushes(3, {25, 100})})},
        {"horizontal at the top", D::Horizontal, G::Top, 0, {100, 80}, pushes(9, {30, 20})},
        {"an insertion in the middle",
         D::Vertical,
         G::Left,
         1,
         {100, 100},
         join({pushes(10, {100, 30}), {Insert{4, {100, 55}}}, pushes(4, {100, 30}), {Insert{0, {100, 5}}}})},
        {"a removal, then appends",
         D::Vertical,
         G::Left,
         2,
         {100, 90},
         join({pushes(8, {100, 30}), {Remove{3}, Remove{0}}, pushes(3, {100, 30}), {Remove{7}}})},
        {"removed right after appends", D::Vertical, G::Left, 0, {100, 100}, join({pushes(3, {100, 30}), {Remove{2}}})},
        {"all removed right after appends",
         D::Vertical,
         G::Left,
         0,
         {100, 100},
         join({pushes(3, {100, 30}), {RemoveAll{}}, pushes(2, {100, 30})})},
        {"taken out of the container, one and all",
         D::Vertical,
         G::Left,
         3,
         {100, 100},
         join({pushes(5, {100, 30}), {Detach{1}}, pushes(2, {100, 30}), {ClearInner{}}, pushes(4, {100, 30})})},
        {"horizontal, taken out while scrolled",
         D::Horizontal,
         G::CenterVertical,
         2,
         {100, 60},
         join({pushes(6, {40, 30}), {JumpTo{100}, Detach{5}}, pushes(2, {40, 30}), {Detach{0}}})},
        {"scrolled to the bottom, appends keep the distance",
         D::Vertical,
         G::Left,
         0,
         {100, 100},
         join({pushes(10, {100, 30}),
               {JumpTo{100}},
               pushes(6, {100, 30}),
               {JumpTo{40}, Check{}},
               pushes(2, {100, 30})})},
        {"rebuilt after a tab switch while scrolled",
         D::Vertical,
         G::Left,
         4,
         {100, 100},
         join({pushes(20, {100, 30}),
               {JumpTo{100}, RemoveAll{}},
               pushes(2, {100, 30}),
               {Check{}},
               pushes(20, {100, 30})})},
        {"horizontal scrolled right, then rebuilt",
         D::Horizontal,
         G::Bottom,
         0,
         {100, 50},
         join({pushes(8, {40, 20}), {JumpTo{100}}, pushes(3, {40, 20}), {RemoveAll{}}, pushes(5, {40, 20})})},
        {"an item resized between appends",
         D::Vertical,
         G::Left,
         0,
         {100, 60},
         join({pushes(4, {100, 30}), {Resize{1, {100, 70}}}, pushes(3, {100, 30}), {Resize{6, {100, 5}}}})},
        {"a row resized, then one appended",
         D::Vertical,
         G::Left,
         10,
         {200, 100},
         join({pushes(3, {200, 40}), {Resize{1, {200, 70}}}, pushes(1, {200, 40})})},
        {"an enter callback resizes an earlier row",
         D::Vertical,
         G::Left,
         0,
         {100, 50},
         {Push{{100, 30}}, PushResizing{{100, 30}, 0, {100, 60}}}},
        {"fractional rows and margin", D::Vertical, G::CenterHorizontal, 1.7f, {100, 100}, pushes(8, {100, 33.3f})},
        {"random rows",
         D::Vertical,
         G::Right,
         1.3f,
         {200, 300},
         join({randomPushes(150, 1), {Check{}, Remove{70}}, randomPushes(150, 2)})},
        {"random columns",
         D::Horizontal,
         G::CenterVertical,
         0.7f,
         {300, 80},
         join({randomPushes(150, 3), {JumpTo{33}, Check{}}, randomPushes(150, 4)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto eager = makeList(c);
        auto lazy = makeList(c);
        PlacingRule rule(c);
        std::vector<Vec2> eagerRemoved;
        std::vector<Vec2> lazyRemoved;
        for (const Step& step : c.steps) {
            apply(*eager, step, eagerRemoved);
            apply(*lazy, step, lazyRemoved);
            rule.apply(step);
            // The eager list is read after each step, whatever it was, so at most one step of
            // placing is put off.
            const Observed expected = observe(*eager, eagerRemoved);
            rule.expectMatches(expected, "observed at every step");
            if (std::holds_alternative<Check>(step)) {
                // An exact match is asked for here, while the model is allowed the rounding slack:
                // both lists compute in float and must reach the same values by different routes.
                EXPECT_EQ(firstDifference(observe(*lazy, lazyRemoved), expected), "");
            }
        }
        // Covers the steps after the last Check, and the whole case where there is none.
        const Observed o = observe(*lazy, lazyRemoved);
        rule.expectMatches(o, "observed at the checkpoints");
        EXPECT_EQ(firstDifference(o, observe(*eager, eagerRemoved)), "");
    }
}

TEST_F(ListViewLayout, ItemsOutlivingTheirListKeepThePlacesItGaveThem)
{
    // Three rows of 30 in a view of 100, stacked from the top: 70, 40 and 10.
    const float placedY[] = {70, 40, 10};
    for (const bool holdInner : {false, true}) {
        SCOPED_TRACE(holdInner ? "the inner container held" : "the rows held");
        auto list = makeList({"", ListView::Direction::Vertical, ListView::Gravity::Left, 0, {100, 100}, {}});
        std::vector<std::shared_ptr<Node>> rows;
        for (int i = 0; i < 3; ++i) {
            rows.push_back(item({100, 30}));
            // No position is read while the list exists, so nothing here prompts it to place the
            // rows before it goes.
            list->pushBackCustomItem(rows.back());
        }
        const std::shared_ptr<Node> inner = holdInner ? list->getInnerContainer() : nullptr;
        if (holdInner)
            rows.clear();
        list->removeFromParent();
        // The scene has let go of the list and this drops the test's own pointer, so the rows are
        // read after the list's end.
        list.reset();
        const auto& held = holdInner ? inner->getChildren() : rows;
        ASSERT_EQ(held.size(), 3u);
        for (std::size_t i = 0; i < held.size(); ++i) {
            EXPECT_EQ(held[i]->getPositionX(), 0) << i;
            EXPECT_EQ(held[i]->getPositionY(), placedY[i]) << i;
        }
    }
}

TEST_F(ListViewLayout, AppendedRowsArePlacedFromTheTopWhenObserved)
{
    const Case c{"", ListView::Direction::Vertical, ListView::Gravity::Left, 10, {200, 100}, {}};
    auto list = makeList(c);
    std::vector<std::shared_ptr<Node>> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(Layout::create(eng.director(), {200, 40}));
        list->pushBackCustomItem(rows.back());
    }
    // 4 rows of 40, 3 margins of 10: 190 high, the top row at 150.
    EXPECT_EQ(list->getInnerContainerSize().height, 190);
    // The checks go through getPositionX, getPositionY and getPosition in turn, since each is a
    // way to observe a row and must find it placed.
    EXPECT_EQ(rows[0]->getPositionY(), 150);
    EXPECT_EQ(rows[3]->getPosition().y, 0);
    // A row moved by its caller stays where it was put until the next layout.
    rows[2]->setPosition(5, 5);
    EXPECT_EQ(rows[2]->getPositionX(), 5);
    // Five rows and four margins make 240, so the row in the middle goes to 240 - 3 * 40 - 2 * 10
    // = 100 and loses the place it was given by hand.
    list->pushBackCustomItem(Layout::create(eng.director(), {200, 40}));
    EXPECT_EQ(rows[2]->getPositionX(), 0);
    EXPECT_EQ(rows[2]->getPositionY(), 100);
    // The dump shows the placed rows.
    EXPECT_NE(list->dump().find("pos=(0,200)"), std::string::npos);
}

}  // namespace
