#pragma once
// The screen effects that `GenUiUtil` carries besides the generator: a
// spreading copy of a sprite, a label that counts to a number, a zoom pulse,
// four pairs of popup open and close animations, and particle nodes. All are
// timed actions owned by the nodes they run on (engine/Action.h), so they end
// with those nodes.
//
// Easing: ease-in with rate r maps the time fraction t to t^r, ease-out to
// t^(1/r).
//
// The counting number keeps its state per label here (the label's own fields
// `s_numb`, `e_numb`, `e_numDt`, `e_numDtMax`, `e_numStep`, `addnumb_hd`),
// tied weakly to the label; its steps run on the label's per-frame listener, a
// scheduler entry owned by the label.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "runtime/Runtime.h"

namespace layer {

// Parameters of runNumEffectParam.
struct NumEffectParam {
    std::optional<double> s_numb{};
    std::optional<double> e_numb{};
    std::optional<float> step_dt{};  // 0.03
    std::optional<float> end_dt{};  // 1.0
    std::optional<int> fmt{};  // 1: money text; else plain decimal text
    std::optional<float> delay{};
    std::optional<int> fontType{};
};

// The counting state of a label.
struct NumEffectState {
    std::optional<double> s_numb;  // shown now
    std::optional<double> e_numb;  // to reach
    float e_numDt = 0;  // since the last step
    float e_numDtMax = 0;  // step interval
    double e_numStep = 1;  // at least 1
    std::optional<engine::Scheduler::EntryId> addnumb_hd;  // the per-frame listener while counting
};

// Parameters of genParticleNd.
struct ParticleParam {
    std::string res{};
    std::optional<engine::Vec2> pos{};
    std::optional<engine::Vec2> arc{};
    std::optional<engine::Vec2> scale{};  // {sx, sy}
    std::optional<float> rotate{};
    std::optional<bool> autodel{};
    std::optional<float> delay{};
};

class GenUiEffects {
public:
    using Callback = std::function<void()>;
    using FrameCallback = std::function<void(float dt)>;
    using NodePtr = std::shared_ptr<engine::Node>;

    explicit GenUiEffects(rt::Runtime& rt);

    // Spread: a copy of the sprite's picture (or a sprite of `image`) on its
    // centre waits `delay`, then fades out over `fade` (0.5 s) while scaling
    // to 2.0 over 0.5 s, then removes itself. Nothing without both sprites;
    // an effect that is the sprite or has a parent fails an assertion.
    // Here and below, a time below 0 (or NaN) fails an assertion.
    void runKsEffect(const std::shared_ptr<engine::Sprite>& sprite, const std::optional<std::string>& image = {},
                     std::optional<float> fade = {}) const;
    void runKsEffectSp(const std::shared_ptr<engine::Sprite>& sprite, const std::shared_ptr<engine::Sprite>& effect,
                       std::optional<float> fade = {}, std::optional<float> delay = {}) const;

    // Counting number: the label's text steps from its shown number (or
    // `s_numb`) toward `e_numb`.
    void runNumEffect(const std::shared_ptr<engine::Label>& label, double from, double to, float stepDt, float endDt);
    void runNumEffectParam(const std::shared_ptr<engine::Label>& label, const NumEffectParam& param);
    // The label's counting state; nothing before its first count.
    std::optional<NumEffectState> numEffectState(const engine::Label& label) const;

    // Zoom pulse: after `delay`, to 2.0 over 0.1 s (ease-in 0.5), wait 0.2 s,
    // to 1.0 over 0.2 s (ease-in 0.5).
    void runBigEffect(const NodePtr& node, std::optional<float> delay = {}) const;

    // Popup open and close effects; `callback` ends the panel's scale sequence.
    void runTxOpenEffect(const NodePtr& panel, const NodePtr& backdrop = {}, Callback callback = {}) const;
    void runTxCloseEffect(const NodePtr& panel, const NodePtr& backdrop = {}, Callback callback = {}) const;
    void runScaleOpenEffect(const NodePtr& panel, const NodePtr& backdrop = {}, Callback callback = {}) const;
    void runScaleCloseEffect(const NodePtr& panel, const NodePtr& backdrop = {}, Callback callback = {}) const;
    void runScale2OpenEffect(const NodePtr& panel, const NodePtr& backdrop = {}, Callback callback = {}) const;
    void runScale2CloseEffect(const NodePtr& panel, const NodePtr& backdrop = {}, Callback callback = {}) const;
    void runPopOpenEffect(const NodePtr& panel, const NodePtr& backdrop = {}, Callback callback = {}) const;
    // Stops what runs on the panel (and the backdrop) first.
    void runPopCloseEffect(const NodePtr& panel, const NodePtr& backdrop = {}, Callback callback = {}) const;

    // A particle system from `res`, configured, not added; null when the file
    // gives none. A delay below 0 (or NaN) fails an assertion.
    std::shared_ptr<engine::ParticleSystem> genParticleNd(const ParticleParam& param) const;

    // Money text: the number as %.14g writes it, its whole part grouped by
    // "," in threes; font type 1 appends "元".
    static std::string formatCyByFlag(double number, std::optional<int> fontType);

    // The node's per-frame listener: `callback` gets each frame's time while
    // the node exists; with a delay, from the first frame after `delay`
    // seconds. The handle removes it.
    engine::Scheduler::EntryId addNodeEventListener(const NodePtr& node, FrameCallback callback, float delay = 0) const;
    void removeNodeEventListener(engine::Scheduler::EntryId handle) const;

private:
    struct Count {
        std::weak_ptr<engine::Label> label;
        NumEffectState state;
        int fmt = 0;
        std::optional<int> fontType;
    };
    // One frame of a count; holds nothing of this object.
    static void step(engine::Scheduler& scheduler, Count& count, float dt);
    void sweep();

    rt::Runtime& rt_;
    std::map<const engine::Node*, std::shared_ptr<Count>> counts_;
};

}  // namespace layer
