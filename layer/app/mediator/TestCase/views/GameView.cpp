/*
 * Each frame step counts down to the next bug, moves the live ones and passes those that arrive to
 * bugEnterHole, while the beginning of a touch goes through onTouch to bugDead. Both ends take the
 * bug out of bugs_, so a bug that costs a life can no longer be killed by a touch, though its
 * sprite plays on in bugsLayer_. onCreate must run first, because it makes the layer and the label
 * the other methods use; it does not start the frames, which is left to start.
 */
#include "app/mediator/TestCase/views/GameView.h"

#include <algorithm>
#include <string>

#include "app/managers/ComponentSupport.h"
#include "app/managers/ProxyManager.h"
#include "app/proxy/TestCase/ExampleProxy.h"
#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/LayerColor.h"
#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr const char* kOwner = "GameView";
constexpr const char* kModule = "app.mediator.TestCase.views.GameView";
constexpr float kEnterHoleSeconds = 0.5f;
constexpr float kEnterHoleScale = 0.3f;
// Degrees added to the bug's own rotation when its dead sprite is laid down.
constexpr float kDeadBugTurn = 120;
constexpr float kDeadBugDelay = 0.5f;
constexpr float kDeadBugFade = 2.0f;
constexpr float kCornerMargin = 40;

// Caches the walking animation of a bug image under its name: frames 1 and 2.
void cacheWalk(engine::Director& director, const GameView::BugLook& look)
{
    // Without the texture no animation is cached for this look, and the other look is still tried.
    auto texture = director.getTextureCache().addImage(look.image);
    if (!texture)
        return;
    auto animation
        = engine::Animation::createWithSpriteFrames({engine::SpriteFrame::create(texture, bugFrameRect(*texture, 1)),
                                                     engine::SpriteFrame::create(texture, bugFrameRect(*texture, 2))},
                                                    look.frameSeconds);
    // The image name is the key, and addBug hands the same name to BugSprite::create.
    director.getAnimationCache().addAnimation(std::move(animation), std::string(look.image));
}

}  // namespace

// The reference points into the static table, so it stays valid without a view; an unknown type
// throws instead of falling back to some look.
const GameView::BugLook& GameView::lookOf(std::string_view type)
{
    for (const BugLook& look : BUG_LOOKS)
        if (look.type == type)
            return look;
    throw rt::AssertionError(diagnostic(kOwner, "lookOf", "no bug type '" + std::string(type) + "'"));
}

// A visible size of 960 x 640 puts the hole at (450, 245).
engine::Vec2 GameView::holePosition() const
{
    const engine::Size size = rt_.engine().director().getVisibleSize();
    return {size.width / 2 - 30, size.height / 2 - 75};
}

void GameView::onCreate()
{
    engine::Director& director = rt_.engine().director();
    const engine::Size size = director.getVisibleSize();
    setContentSize(size);

    auto touchLayer = engine::Layer::create(size);
    addChild(touchLayer);
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](engine::Touch& touch, engine::Event&) {
        return onTouch(engine::EventTouch::EventCode::Began, touch.getLocation());
    };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, touchLayer);

    if (auto background = engine::Sprite::create(director.getTextureCache(), "PlaySceneBg.jpg")) {
        background->setPosition(size.width / 2, size.height / 2);
        addChild(background);
    }
    bugsLayer_ = engine::Layer::create(size);
    addChild(bugsLayer_);

    if (auto star = engine::Sprite::create(director.getTextureCache(), "Star.png")) {
        // With a height of 640 the star stands at (40, 600) and the number of lives starts at x =
        // 80, growing to the right from its left edge.
        star->setPosition(kCornerMargin, size.height - kCornerMargin);
        addChild(star);
    }
    livesLabel_ = engine::Label::createWithSystemFont("", "Arial", 32);
    livesLabel_->setAnchorPoint({0, 0.5f});
    livesLabel_->setPosition(kCornerMargin * 2, size.height - kCornerMargin);
    addChild(livesLabel_);
    // Needs livesLabel_, so it comes after the label is made.
    showLives();

    for (const BugLook& look : BUG_LOOKS)
        cacheWalk(director, look);
    // The frame callback and the touch callback both hold a bare this, so cleanup has to take them
    // down with the view.
    setOnCleanupCallback([this] { onCleanup(); });
}

void GameView::showLives() { livesLabel_->setString(std::to_string(lives_)); }

void GameView::start()
{
    // Dropping any earlier entry first keeps a second call from running step twice per frame.
    stop();
    stepEntry_ = rt_.engine().director().getScheduler().schedule(
        [this](float dt) { step(dt); }, 0, engine::Scheduler::kRepeatForever, 0, weak_from_this());
}

void GameView::stop()
{
    if (stepEntry_ != 0)
        rt_.engine().director().getScheduler().unschedule(stepEntry_);
    // Zero means no entry, so a repeated stop does nothing.
    stepEntry_ = 0;
}

void GameView::step(float dt)
{
    if (lives_ <= 0)
        return;
    // The countdown starts at 0, so the first step adds a bug at once. Later a draw of 2 lasts
    // about 120 frames of 1/60 second.
    addBugInterval_ -= dt;
    if (addBugInterval_ <= 0) {
        // The new draw replaces what is left instead of adding to it, so a long frame brings one
        // bug, not several.
        addBugInterval_ = static_cast<double>(rt_.randomInteger(ADD_BUG_INTERVAL_MIN, ADD_BUG_INTERVAL_MAX));
        addBug();
    }
    // A copy: bugs leave the set as they reach the hole.
    const auto bugs = bugs_;
    // The copy is taken after addBug, so a bug added in this step also moves in it. If two bugs
    // would arrive together on the last life, the first ends the game and the second stays in
    // bugs_ unmoved.
    for (const auto& bug : bugs) {
        // The game is over: nothing moves any more.
        if (lives_ <= 0)
            break;
        bug->step(dt);
        // A step can carry the distance past zero, so the test is not for equality.
        if (bug->getModel()->getDist() <= 0)
            bugEnterHole(bug);
    }
}

void GameView::addBug()
{
    const auto cls = rt_.require(kModule).as<GameViewClass>();
    check(cls != nullptr, kOwner, "addBug", "its module gave no class");
    const bool spider = rt_.randomInteger(1, 2) == 2;
    auto model = (spider ? cls->spiderModel : cls->antModel)->create(rt_);
    auto bug = BugSprite::create(rt_.engine().director(), std::string(lookOf(model->getType()).image), model);
    // The interval was drawn before this call, so after a failed sprite the next try waits for the
    // next countdown.
    if (!bug)
        return;
    bug->start(holePosition());
    // The layer gets its reference before the pointer is moved into bugs_ below. Live bugs at 100
    // are drawn over dead ones at 50.
    bugsLayer_->addChild(bug, ZORDER_BUG);
    bugs_.push_back(std::move(bug));
}

void GameView::bugEnterHole(const std::shared_ptr<BugSprite>& bug)
{
    // The argument must not refer to an element of bugs_ itself, since erasing would change it
    // under the code below; step and onTouch pass elements of their own copies.
    std::erase(bugs_, bug);
    const auto turn = static_cast<float>(rt_.randomInteger(360, 720));
    // Fading, shrinking and turning run together for half a second, and only then does the sprite
    // leave the layer.
    bug->runAction(
        engine::Sequence::create({engine::Spawn::create({engine::FadeOut::create(kEnterHoleSeconds),
                                                         engine::ScaleTo::create(kEnterHoleSeconds, kEnterHoleScale),
                                                         engine::RotateTo::create(kEnterHoleSeconds, turn)}),
                                  engine::RemoveSelf::create()}));
    --lives_;
    showLives();
    rt_.engine().audio().play("BugEnterHole.wav");
    // Raised last, so listeners find the count and the label already at zero. The checks on lives_
    // in step keep later frames from raising it again.
    if (lives_ <= 0)
        dispatchEvent(PLAYER_DEAD_EVENT);
}

void GameView::bugDead(const std::shared_ptr<BugSprite>& bug)
{
    engine::Director& director = rt_.engine().director();
    // The dead sprite copies the place and rotation while the bug is still in the layer. It lies
    // for 0.5 seconds, fades for 2 and then removes itself; if it cannot be made, the kill still
    // counts.
    if (auto dead = DeadBugSprite::create(director, bug->getAnimationKey())) {
        dead->setPosition(bug->getPosition());
        dead->setRotation(bug->getRotation() + kDeadBugTurn);
        bugsLayer_->addChild(dead, ZORDER_DEAD_BUG);
        dead->runAction(
            engine::Sequence::create({engine::DelayTime::create(kDeadBugDelay), engine::FadeOut::create(kDeadBugFade),
                                      engine::RemoveSelf::create()}));
    }
    std::erase(bugs_, bug);
    bug->removeFromParentAndCleanup();
    ++kills_;
    rt_.engine().audio().play("BugDead.wav");
}

bool GameView::onTouch(engine::EventTouch::EventCode code, engine::Vec2 location)
{
    if (code != engine::EventTouch::EventCode::Began)
        return false;
    // The models keep their positions in the layer's coordinates, so the touch is converted before
    // it is compared.
    const engine::Vec2 point = bugsLayer_->convertToNodeSpace(location);
    // bugDead erases from bugs_, so the loop runs over a copy.
    const auto bugs = bugs_;
    for (const auto& bug : bugs)
        if (bug->getModel()->checkTouch(point.x, point.y))
            bugDead(bug);
    return true;
}

void GameView::onCleanup()
{
    removeAllEventListeners();
    stop();
    if (touchListener_)
        rt_.engine().director().getEventDispatcher().removeEventListener(touchListener_);
    // Together with the null test above, this lets a second cleanup pass without removing the
    // listener twice.
    touchListener_.reset();
}

rt::Value loadGameView(rt::Runtime& rt)
{
    const auto manager = proxyMgr(rt);
    const rt::TablePtr registry = manager->getProxyRegistry();
    const auto proxy
        = std::dynamic_pointer_cast<ExampleProxy>(manager->retrieveProxy(detail::registryValue(registry, "EXAMPLE")));
    // The cast also gives null for a proxy of another type under that key, so this fails for that
    // too.
    check(proxy != nullptr, kOwner, "load", "the example proxy is not registered");
    auto cls = std::make_shared<GameViewClass>();
    // Copies the common view class into the larger one, which then takes the two models; addBug
    // later asks the module for exactly this type.
    static_cast<ViewClass&>(*cls) = *defineView<GameView>("GameView");
    cls->antModel = proxy->getBugAntModel();
    cls->spiderModel = proxy->getBugSpiderModel();
    return cls;
}

}  // namespace layer
