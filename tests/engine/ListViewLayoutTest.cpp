// A list view places its items lazily; what a caller observes must be what
// placing them at every change gives. Each case runs its steps on two lists:
// one observed after every step (every item read, so placed each time), one
// observed only at the checkpoints.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ScratchDir.h"
#include "engine/Engine.h"
#include "engine/ListView.h"

namespace {

using namespace engine;

struct Push {
    Size size;
    float scale = 1;
};
struct Insert {
    std::size_t index;
    Size size;
};
struct Remove {
    std::size_t index;
};
struct RemoveAll {};
struct JumpTo {
    float percent;
};
struct Resize {  // an item's own size changes
    std::size_t index;
    Size size;
};
struct Check {};
using Step = std::variant<Push, Insert, Remove, RemoveAll, JumpTo, Resize, Check>;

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

std::vector<Step> join(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Every item's position, the inner container's size and position, the scroll percent.
std::string observe(const ListView& list)
{
    std::string out;
    for (const auto& item : list.getItems()) {
        const Vec2 p = item->getPosition();
        out += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    }
    const Size inner = list.getInnerContainerSize();
    const Vec2 at = list.getInnerContainerPosition();
    out += " inner=" + std::to_string(inner.width) + "x" + std::to_string(inner.height) + " at=" + std::to_string(at.x)
        + "," + std::to_string(at.y);
    return out;
}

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

    void apply(ListView& list, const Step& step, bool vertical)
    {
        if (const auto* push = std::get_if<Push>(&step)) {
            auto item = Layout::create(eng.director(), push->size);
            item->setAnchorPoint({0.5f, 0.5f});
            item->setScale(push->scale);
            list.pushBackCustomItem(item);
        } else if (const auto* insert = std::get_if<Insert>(&step)) {
            list.insertCustomItem(Layout::create(eng.director(), insert->size), insert->index);
        } else if (const auto* remove = std::get_if<Remove>(&step)) {
            list.removeItem(remove->index);
        } else if (std::holds_alternative<RemoveAll>(step)) {
            list.removeAllItems();
        } else if (const auto* jump = std::get_if<JumpTo>(&step)) {
            vertical ? list.jumpToPercentVertical(jump->percent) : list.jumpToPercentHorizontal(jump->percent);
        } else if (const auto* resize = std::get_if<Resize>(&step)) {
            list.getItem(resize->index)->setContentSize(resize->size);
        }
    }

    engine_test::ScratchDir dir;
    Engine eng{{dir.path() / "writable", dir.path(), {1280, 720}}};
    std::shared_ptr<Scene> scene = Scene::create();
};

TEST_F(ListViewLayout, ObservedPlacementMatchesPlacingAtEveryChange)
{
    using D = ListView::Direction;
    using G = ListView::Gravity;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool vertical = c.direction == ListView::Direction::Vertical;
        auto eager = makeList(c);
        auto lazy = makeList(c);
        for (const Step& step : c.steps) {
            apply(*eager, step, vertical);
            const std::string expected = observe(*eager);
            apply(*lazy, step, vertical);
            if (std::holds_alternative<Check>(step)) {
                EXPECT_EQ(observe(*lazy), expected);
            }
        }
        EXPECT_EQ(observe(*lazy), observe(*eager));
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
    EXPECT_EQ(rows[0]->getPositionY(), 150);
    EXPECT_EQ(rows[3]->getPosition().y, 0);
    // A row moved by its caller stays where it was put until the next layout.
    rows[2]->setPosition(5, 5);
    EXPECT_EQ(rows[2]->getPositionX(), 5);
    list->pushBackCustomItem(Layout::create(eng.director(), {200, 40}));
    EXPECT_EQ(rows[2]->getPositionX(), 0);
    EXPECT_EQ(rows[2]->getPositionY(), 100);
    // The dump shows the placed rows.
    EXPECT_NE(list->dump().find("pos=(0,200)"), std::string::npos);
}

}  // namespace
