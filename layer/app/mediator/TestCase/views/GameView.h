#pragma once
// The bug game: ants and spiders crawl from random points on a circle around
// the hole towards it; a touch kills every bug under the finger; each bug that
// reaches the hole costs one of five lives; with no life left the view raises
// PLAYER_DEAD_EVENT and stops changing (touches still kill the frozen bugs).
//
// Random draws come from the runtime's generator.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "app/managers/ComponentClass.h"
#include "app/mediator/TestCase/views/BugSprite.h"
#include "app/mediator/TestCase/views/NodeEventView.h"
#include "app/models/BugBase.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace layer {

class GameView : public NodeEventView {
public:
    static constexpr char PLAYER_DEAD_EVENT[] = "PLAYER_DEAD_EVENT";
    static constexpr int INIT_LIVES = 5;
    // Whole seconds between two new bugs.
    static constexpr int ADD_BUG_INTERVAL_MIN = 1;
    static constexpr int ADD_BUG_INTERVAL_MAX = 3;
    static constexpr int ZORDER_BUG = 100;
    static constexpr int ZORDER_DEAD_BUG = 50;

    // Each bug type's image and seconds per frame of its walking animation.
    struct BugLook {
        std::string_view type;
        std::string_view image;
        float frameSeconds;
    };
    static constexpr std::array<BugLook, 2> BUG_LOOKS{{
        {BugBase::BUG_TYPE_ANT, "BugAnt.png", 0.15f},
        {BugBase::BUG_TYPE_SPIDER, "BugSpider.png", 0.1f},
    }};
    static const BugLook& lookOf(std::string_view type);

    using NodeEventView::NodeEventView;
    const char* typeName() const override { return "GameView"; }

    // The hole, every bug's destination: 30 left of and 75 below the screen's centre.
    engine::Vec2 holePosition() const;

    // Runs `step` every frame from now on, once however often it is called.
    void start();
    void stop();
    void step(float dt);
    int getLives() const { return lives_; }
    int getKills() const { return kills_; }
    // The live bugs, in order of arrival.
    const std::vector<std::shared_ptr<BugSprite>>& getBugs() const { return bugs_; }
    const std::shared_ptr<engine::Node>& getBugsLayer() const { return bugsLayer_; }

    void addBug();
    void bugEnterHole(const std::shared_ptr<BugSprite>& bug);
    void bugDead(const std::shared_ptr<BugSprite>& bug);
    // Only the beginning of a touch counts: it kills every live bug whose
    // model the world point hits. True for a beginning.
    bool onTouch(engine::EventTouch::EventCode code, engine::Vec2 location);
    // Removes the view's listeners and its frame entry.
    void onCleanup();

protected:
    void onCreate() override;

private:
    void showLives();

    int lives_ = INIT_LIVES;
    int kills_ = 0;
    std::vector<std::shared_ptr<BugSprite>> bugs_;
    double addBugInterval_ = 0;
    std::shared_ptr<engine::Node> bugsLayer_;
    std::shared_ptr<engine::Label> livesLabel_;
    std::shared_ptr<engine::EventListenerTouchOneByOne> touchListener_;
    engine::Scheduler::EntryId stepEntry_ = 0;
};

// The game view's class, with the bug models it takes from the example
// proxy when it loads.
struct GameViewClass : ViewClass {
    std::shared_ptr<const ComponentClass<BugBase>> antModel;
    std::shared_ptr<const ComponentClass<BugBase>> spiderModel;
};

// Module "app.mediator.TestCase.views.GameView": the view class. Without the
// example proxy under the proxy registry key EXAMPLE it fails to load.
rt::Value loadGameView(rt::Runtime& rt);

}  // namespace layer
