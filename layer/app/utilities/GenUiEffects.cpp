/*
 * Runs ready-made animations on nodes by composing engine actions, and counts a label's number up
 * or down with a scheduler entry. The popup methods differ in the scale steps they pass to two
 * shared helpers, open and close, which also treat the backdrop. The count works apart from
 * actions: runNumEffectParam fills the label's state and starts a listener, step advances that
 * state, and sweep drops the states of labels that are gone. Starting an effect returns at once;
 * the engine carries it on over the following frames.
 */
#include "app/utilities/GenUiEffects.h"

#include <fmt/printf.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/Action.h"
#include "engine/Engine.h"
#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace layer {

namespace {

using engine::ActionPtr;

// A time the caller gives, `otherwise` when absent; one below 0 (or NaN) is a misuse.
float timeOf(std::optional<float> seconds, float otherwise, const char* misuse)
{
    // Written as >= 0 so that NaN, which fails this comparison, is refused as well; an absent time
    // passes.
    rt::check(!seconds || *seconds >= 0, misuse);
    return seconds.value_or(otherwise);
}

// The panel's scale sequence, ending with the callback when there is one.
ActionPtr scaleSequence(std::vector<ActionPtr> steps, const GenUiEffects::Callback& callback)
{
    if (callback) {
        steps.push_back(engine::CallFunc::create(callback));
    }
    return engine::Sequence::create(std::move(steps));
}

ActionPtr scaleTo(float seconds, float scale) { return engine::ScaleTo::create(seconds, scale); }
// With rate 0.5 easeIn turns the fraction 0.25 into 0.5, so the motion starts fast and slows down.
// easeOut at the same rate turns 0.5 into 0.25 and does the reverse.
ActionPtr easeIn(float seconds, float scale, float rate)
{
    return engine::EaseIn::create(scaleTo(seconds, scale), rate);
}
ActionPtr easeOut(float seconds, float scale, float rate)
{
    return engine::EaseOut::create(scaleTo(seconds, scale), rate);
}

// Open: start scale, the scale sequence beside a fade from 0 to 255 over
// 0.03 s; the backdrop fades back to its own opacity after `wait`.
void open(const GenUiEffects::NodePtr& panel, const GenUiEffects::NodePtr& backdrop, float startScale,
          ActionPtr sequence, float wait)
{
    // Without a panel the backdrop stays untouched too, and the callback inside `sequence` is not
    // run.
    if (!panel) {
        return;
    }
    panel->setScale(startScale);
    panel->setOpacity(0);
    panel->runAction(engine::Spawn::create({std::move(sequence), engine::FadeTo::create(0.03f, 255)}));
    if (backdrop) {
        // Read before the opacity is set to 0, or the fade would aim at 0 and the backdrop would
        // stay unseen.
        const std::uint8_t noted = backdrop->getOpacity();
        backdrop->setOpacity(0);
        backdrop->runAction(
            engine::Sequence::create({engine::DelayTime::create(wait), engine::FadeTo::create(0.08f, noted)}));
    }
}

// Close: scale 1.0, the scale sequence; the backdrop fades to 0 after 0.2 s.
void close(const GenUiEffects::NodePtr& panel, const GenUiEffects::NodePtr& backdrop, ActionPtr sequence)
{
    if (!panel) {
        return;
    }
    panel->setScale(1.0f);
    panel->runAction(std::move(sequence));
    // The backdrop keeps its own clock, 0.28 s in all. That fits within runTxCloseEffect's 0.3 s,
    // but runScale2CloseEffect hides its panel and runs the callback after about 0.1 s, with the
    // backdrop still showing.
    if (backdrop) {
        backdrop->runAction(
            engine::Sequence::create({engine::DelayTime::create(0.2f), engine::FadeTo::create(0.08f, 0)}));
    }
}

}  // namespace

GenUiEffects::GenUiEffects(rt::Runtime& rt) : rt_(rt) {}

// ---- Spread

void GenUiEffects::runKsEffect(const std::shared_ptr<engine::Sprite>& sprite, const std::optional<std::string>& image,
                               std::optional<float> fade) const
{
    if (!sprite) {
        return;
    }
    std::shared_ptr<engine::Sprite> effect;
    if (image) {
        effect = engine::Sprite::create(rt_.engine().director().getTextureCache(), *image);
    } else if (sprite->getTexture()) {
        // The texture rectangle goes along so that a sprite cut from a larger texture copies its
        // own part. The flip is not part of that rectangle and is carried over separately.
        effect = engine::Sprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect());
        effect->setFlippedX(sprite->isFlippedX());
    }
    runKsEffectSp(sprite, effect, fade);
}

void GenUiEffects::runKsEffectSp(const std::shared_ptr<engine::Sprite>& sprite,
                                 const std::shared_ptr<engine::Sprite>& effect, std::optional<float> fade,
                                 std::optional<float> delay) const
{
    const float fadeTime = timeOf(fade, 0.5f, "GenUiEffects:runKsEffect: the fade must be 0 seconds or more");
    const float wait = timeOf(delay, 0.0f, "GenUiEffects:runKsEffect: the delay must be 0 seconds or more");
    if (!sprite || !effect) {
        return;
    }
    check(effect != sprite && !effect->getParent(), "GenUiEffects", "runKsEffect",
          "the effect must be a sprite of its own");
    const engine::Size size = sprite->getContentSize();
    effect->setPosition(size.width / 2, size.height / 2);
    sprite->addChild(effect);
    // The spawn lasts as long as its longer part. With delay 0.2 and fade 1.0 the copy reaches
    // double size at 0.7 s and is removed at 1.2 s; with a fade of 0.1 it is still removed at 0.7
    // s.
    effect->runAction(engine::Sequence::create({
        engine::DelayTime::create(wait),
        engine::Spawn::create({engine::FadeOut::create(fadeTime), scaleTo(0.5f, 2.0f)}),
        engine::RemoveSelf::create(),
    }));
}

// ---- Counting number

void GenUiEffects::runNumEffect(const std::shared_ptr<engine::Label>& label, double from, double to, float stepDt,
                                float endDt)
{
    runNumEffectParam(label,
                      NumEffectParam{.s_numb = from, .e_numb = to, .step_dt = stepDt, .end_dt = endDt, .fontType = 2});
}

void GenUiEffects::sweep()
{
    // The keys are bare addresses, and a new label may get the address of a dead one. Dropping
    // expired entries before the lookup keeps it from taking over that label's number.
    std::erase_if(counts_, [](const auto& entry) { return entry.second->label.expired(); });
}

void GenUiEffects::runNumEffectParam(const std::shared_ptr<engine::Label>& label, const NumEffectParam& param)
{
    if (!label) {
        return;
    }
    sweep();
    std::shared_ptr<Count>& slot = counts_[label.get()];
    if (!slot) {
        slot = std::make_shared<Count>();
        slot->label = label;
    }
    const std::shared_ptr<Count> count = slot;
    NumEffectState& st = count->state;

    // For the start the label's own number wins over the parameter, for the end the parameter
    // wins. A label that shows 40 and is asked to count from 0 to 100 goes on from 40.
    const std::optional<double> start = st.s_numb ? st.s_numb : param.s_numb;
    const std::optional<double> end = param.e_numb ? param.e_numb : st.e_numb;
    const float interval = param.step_dt.value_or(0.03f);
    const float total = param.end_dt.value_or(1.0f);
    st.s_numb = start.value_or(0);
    st.e_numb = end.value_or(0);
    st.e_numDt = 0;
    st.e_numDtMax = interval;
    st.e_numStep = 1;
    if (total > 0) {
        // From 0 to 100 with 0.03 s and 1 s this gives 34 steps, and 100 / 34 rounded up gives 3 a
        // step: the label shows 3, 6 and so on to 99, then 100. Rounding up keeps the count within
        // the 34 steps.
        const double steps = std::ceil(static_cast<double>(total) / static_cast<double>(interval));
        st.e_numStep = std::max(1.0, std::ceil(std::abs(*st.e_numb - *st.s_numb) / steps));
        if (*st.s_numb == *st.e_numb) {
            return;
        }
    }
    // A second listener would advance the same number twice as fast. The running one reads the new
    // end, interval and step size from the state, but keeps its format, font type and delay.
    if (st.addnumb_hd) {
        return;  // the running count goes on toward the new end
    }
    count->fmt = param.fmt.value_or(0);
    count->fontType = param.fontType;
    engine::Scheduler& scheduler = rt_.engine().director().getScheduler();
    // The listener holds the count weakly, so it does nothing more once this object and its
    // counts_ are gone, even if the label lives on.
    const std::weak_ptr<Count> weak = count;
    st.addnumb_hd = addNodeEventListener(
        label,
        [&scheduler, weak](float dt) {
            if (const std::shared_ptr<Count> c = weak.lock()) {
                step(scheduler, *c, dt);
            }
        },
        param.delay.value_or(0.0f));
}

void GenUiEffects::step(engine::Scheduler& scheduler, Count& count, float dt)
{
    const std::shared_ptr<engine::Label> label = count.label.lock();
    NumEffectState& st = count.state;
    if (!label || !st.s_numb || !st.e_numb) {
        return;
    }
    // Time adds up until it exceeds the interval, then starts again from 0 without the surplus. At
    // 60 frames a second an interval of 0.03 s means a step every second frame, about 0.033 s
    // apart.
    st.e_numDt += dt;
    if (!(st.e_numDt > st.e_numDtMax)) {
        return;
    }
    st.e_numDt = 0;
    double& shown = *st.s_numb;
    const double end = *st.e_numb;
    // The end is noticed one interval after it was shown. Clearing the handle lets the next
    // runNumEffectParam start a listener again.
    if (shown == end) {
        if (st.addnumb_hd) {
            scheduler.unschedule(*st.addnumb_hd);
        }
        st.addnumb_hd.reset();
        return;
    }
    // Clamped at the end: 99 with step 3 goes to 100, not 102. Without this the equality test
    // above might never hold.
    shown = shown < end ? std::min(end, shown + st.e_numStep) : std::max(end, shown - st.e_numStep);
    label->setString(count.fmt == 1 ? formatCyByFlag(shown, count.fontType) : fmt::sprintf("%.14g", shown));
}

std::optional<NumEffectState> GenUiEffects::numEffectState(const engine::Label& label) const
{
    auto it = counts_.find(&label);
    if (it == counts_.end() || it->second->label.expired()) {
        return std::nullopt;
    }
    return it->second->state;
}

std::string GenUiEffects::formatCyByFlag(double number, std::optional<int> fontType)
{
    std::string text = fmt::sprintf("%.14g", number);
    // Exponent forms such as 1e+14, and inf and nan, contain one of these letters and are left
    // ungrouped.
    if (text.find_first_of("eEn") == std::string::npos) {
        const std::size_t digitsBegin = (text[0] == '-') ? 1 : 0;
        const std::size_t digitsEnd = std::min(text.find('.'), text.size());
        // Works from the right, so the positions still to come are not shifted: 1234567.5 becomes
        // 1234,567.5 and then 1,234,567.5. The minus sign is left out of the count, so -123456
        // gives -123,456.
        for (std::size_t pos = digitsEnd; pos > digitsBegin + 3; pos -= 3) {
            text.insert(pos - 3, 1, ',');
        }
    }
    if (fontType == 1) {
        text += "元";
    }
    return text;
}

engine::Scheduler::EntryId GenUiEffects::addNodeEventListener(const NodePtr& node, FrameCallback callback,
                                                              float delay) const
{
    check(node != nullptr && static_cast<bool>(callback), "GenUiUtil", "addNodeEventListener", "no node or callback");
    // After a delay the updates start with the frame that follows it, so the
    // first time handed on is one frame's, not the delay's.
    auto perFrame = [callback = std::move(callback), started = !(delay > 0)](float dt) mutable {
        if (!started) {
            started = true;
            return;
        }
        callback(dt);
    };
    return rt_.engine().director().getScheduler().schedule(std::move(perFrame), 0, engine::Scheduler::kRepeatForever,
                                                           delay, std::weak_ptr<const void>(node));
}

void GenUiEffects::removeNodeEventListener(engine::Scheduler::EntryId handle) const
{
    rt_.engine().director().getScheduler().unschedule(handle);
}

// ---- Zoom pulse

void GenUiEffects::runBigEffect(const NodePtr& node, std::optional<float> delay) const
{
    // Called for its check alone; the default goes unused, since an absent delay adds no step at
    // all.
    timeOf(delay, 0.0f, "GenUiEffects:runBigEffect: the delay must be 0 seconds or more");
    if (!node) {
        return;
    }
    std::vector<ActionPtr> steps;
    if (delay) {
        steps.push_back(engine::DelayTime::create(*delay));
    }
    steps.push_back(easeIn(0.1f, 2.0f, 0.5f));
    steps.push_back(engine::DelayTime::create(0.2f));
    steps.push_back(easeIn(0.2f, 1.0f, 0.5f));
    node->runAction(engine::Sequence::create(std::move(steps)));
}

// ---- Popups

void GenUiEffects::runTxOpenEffect(const NodePtr& panel, const NodePtr& backdrop, Callback callback) const
{
    // Show comes first because the close effects end with Hide. The panel overshoots to 1.4,
    // swings through 0.85, 1.05 and 0.95 and rests at 1.0 after about 0.32 s.
    open(panel, backdrop, 0.5f,
         scaleSequence({engine::Show::create(), easeIn(0.02f, 1.4f, 0.5f), engine::DelayTime::create(0.02f),
                        scaleTo(0.08f, 0.85f), scaleTo(0.08f, 1.05f), scaleTo(0.06f, 0.95f), scaleTo(0.06f, 1.0f)},
                       callback),
         0.04f);
}

void GenUiEffects::runScaleOpenEffect(const NodePtr& panel, const NodePtr& backdrop, Callback callback) const
{
    open(panel, backdrop, 0.2f,
         scaleSequence({engine::Show::create(), easeOut(0.1f, 1.2f, 0.5f), easeOut(0.08f, 1.0f, 0.5f)}, callback),
         0.03f);
}

void GenUiEffects::runScale2OpenEffect(const NodePtr& panel, const NodePtr& backdrop, Callback callback) const
{
    open(panel, backdrop, 0.2f, scaleSequence({engine::Show::create(), easeIn(0.1f, 1.0f, 0.5f)}, callback), 0.03f);
}

void GenUiEffects::runTxCloseEffect(const NodePtr& panel, const NodePtr& backdrop, Callback callback) const
{
    close(panel, backdrop,
          scaleSequence({easeIn(0.2f, 1.3f, 0.5f), easeIn(0.1f, 0.2f, 0.3f), engine::Hide::create()}, callback));
}

void GenUiEffects::runScaleCloseEffect(const NodePtr& panel, const NodePtr& backdrop, Callback callback) const
{
    runTxCloseEffect(panel, backdrop, std::move(callback));
}

void GenUiEffects::runScale2CloseEffect(const NodePtr& panel, const NodePtr& backdrop, Callback callback) const
{
    close(panel, backdrop, scaleSequence({easeOut(0.1f, 0.0f, 0.5f), engine::Hide::create()}, callback));
}

void GenUiEffects::runPopOpenEffect(const NodePtr& panel, const NodePtr& backdrop, Callback callback) const
{
    runScale2OpenEffect(panel, backdrop, std::move(callback));
}

void GenUiEffects::runPopCloseEffect(const NodePtr& panel, const NodePtr& backdrop, Callback callback) const
{
    // An opening still under way would go on changing the same scale beside the close. Stopping it
    // also drops the callback at its end, along with whatever other actions run on these nodes.
    if (panel) {
        panel->stopAllActions();
    }
    if (backdrop) {
        backdrop->stopAllActions();
    }
    runScale2CloseEffect(panel, backdrop, std::move(callback));
}

// ---- Particles

std::shared_ptr<engine::ParticleSystem> GenUiEffects::genParticleNd(const ParticleParam& param) const
{
    timeOf(param.delay, 0.0f, "GenUiEffects:genParticleNd: the delay must be 0 seconds or more");
    auto system = engine::ParticleSystem::create(rt_.engine().fileUtils(), param.res);
    if (!system) {
        return nullptr;
    }
    if (param.pos) {
        system->setPosition(*param.pos);
    }
    if (param.arc) {
        system->setAnchorPoint(*param.arc);
    }
    if (param.scale) {
        system->setScaleX(param.scale->x);
        system->setScaleY(param.scale->y);
    }
    if (param.rotate) {
        system->setRotation(*param.rotate);
    }
    // Removal needs both fields: `autodel` without a delay leaves the node in place.
    if (param.autodel.value_or(false) && param.delay) {
        system->runAction(
            engine::Sequence::create({engine::DelayTime::create(*param.delay), engine::RemoveSelf::create(true)}));
    }
    return system;
}

}  // namespace layer
