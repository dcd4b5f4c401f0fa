/*
 * Turns touches into a clamped number and tells a listener when that number moves. Both sliders
 * share fractionAlong, which maps a touch to 0..1 across the content width, so the bar or
 * background image must have set the content size before a touch can give anything but the lowest
 * value. Press and drag both end in follow, which scales the fraction, stores it through the
 * clamping setter and compares before and after. The setters themselves stay silent, so only
 * follow reaches a listener.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/Director.h"
#include "engine/EscapedText.h"

namespace engine {
namespace {

// Where a touch lies along the content width, from 0 to 1.
float fractionAlong(const Node& node, const Touch& touch)
{
    // Written as a negated test so that a NaN width is caught along with zero and negative ones;
    // each gives 0 and the division below is never reached.
    const float width = node.getContentSize().width;
    if (!(width > 0)) {
        return 0;
    }
    const float x = node.convertToNodeSpace(touch.getLocation()).x;
    const float f = x / width;
    // NaN has to be tested first, because clamp's comparisons are all false for it and would let
    // it through. With a width of 200, x = 50 gives 0.25, x = -10 gives 0 and x = 260 gives 1.
    return std::isnan(f) ? 0 : std::clamp(f, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<Slider> Slider::create(Director& director)
{
    auto slider = std::make_shared<Slider>();
    slider->init(director);
    return slider;
}

// The bar is loaded first and a failure there skips the ball. Empty paths count as loaded, so they
// still give a slider, just without those images.
std::shared_ptr<Slider> Slider::create(Director& director, std::string_view barImage, std::string_view ballImage)
{
    auto slider = create(director);
    if (!slider->loadBarTexture(director.getTextureCache(), barImage)
        || !slider->loadSlidBallTextures(director.getTextureCache(), ballImage)) {
        return nullptr;
    }
    return slider;
}

// Writes the path and the size only once the texture has loaded, so a failure leaves both as they
// were. The texture pointer is let go on return; the slider itself keeps just the path.
bool Slider::load(TextureCache& cache, std::string_view path, std::string& into, Size* size)
{
    if (path.empty()) {
        return true;
    }
    auto texture = cache.addImage(path);
    if (!texture) {
        return false;
    }
    into.assign(path);
    if (size) {
        *size = texture->getContentSize();
    }
    return true;
}

bool Slider::loadBarTexture(TextureCache& cache, std::string_view path)
{
    // Starts from the current size because load leaves it alone for an empty path; the
    // setContentSize below then changes nothing.
    Size size = getContentSize();
    if (!load(cache, path, bar_, &size)) {
        return false;
    }
    setContentSize(size);
    return true;
}

bool Slider::loadProgressBarTexture(TextureCache& cache, std::string_view path)
{
    return load(cache, path, progressBar_);
}

bool Slider::loadSlidBallTextures(TextureCache& cache, std::string_view normal, std::string_view pressed,
                                  std::string_view disabled)
{
    // Each load runs before the results are combined; chaining the calls with && would skip the
    // later ones after a failure. When this returns false, the images that did load are already in
    // place.
    const bool a = load(cache, normal, ballNormal_);
    const bool b = load(cache, pressed, ballPressed_);
    const bool c = load(cache, disabled, ballDisabled_);
    return a && b && c;
}

// Clamp needs its lower bound not to exceed its upper one, which holds because setMaxPercent never
// stores a maximum below 0.
void Slider::setPercent(float percent) { percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, maxPercent_); }

void Slider::setMaxPercent(float maxPercent)
{
    // NaN is handled apart because std::max would return it unchanged.
    maxPercent_ = std::isnan(maxPercent) ? 0 : std::max(maxPercent, 0.0f);
    // Brings the percent back into range: 80 under a new maximum of 50 becomes 50. Raising the
    // maximum again doesn't restore the 80.
    setPercent(percent_);
}

// Scales the touch's fraction to the maximum percent: a quarter of the way along with a maximum of
// 100 gives 25. The slider must be owned by a shared_ptr, as shared_from_this needs one.
void Slider::follow(Touch& touch)
{
    const float before = percent_;
    setPercent(fractionAlong(*this, touch) * maxPercent_);
    // Compares the stored, clamped values, so dragging on beyond an end of the bar doesn't call
    // the listener again.
    if (percent_ != before && percentListener_) {
        // Runs a copy, since the listener may call addEventListener and so destroy the function
        // that is still executing.
        const PercentListener listener = percentListener_;
        listener(std::static_pointer_cast<Slider>(shared_from_this()), EventType::PercentChanged);
    }
}

std::string Slider::describe() const
{
    std::string line = Node::describe();
    if (!bar_.empty()) {
        line += " bar=" + quoteForDump(bar_);
    }
    char percent[48];
    std::snprintf(percent, sizeof percent, " percent=%g", static_cast<double>(percent_));
    line += percent;
    describeState(line);
    return line;
}

// Tries all three images before checking them, and sets up touch only once all are present, so a
// failed creation never gets that far.
std::shared_ptr<ControlSlider> ControlSlider::create(Director& director, std::string_view backgroundImage,
                                                     std::string_view progressImage, std::string_view thumbImage)
{
    TextureCache& cache = director.getTextureCache();
    auto background = Sprite::create(cache, backgroundImage);
    auto progress = Sprite::create(cache, progressImage);
    auto thumb = Sprite::create(cache, thumbImage);
    if (!background || !progress || !thumb) {
        return nullptr;
    }
    auto slider = std::make_shared<ControlSlider>();
    slider->background_ = std::move(background);
    slider->progress_ = std::move(progress);
    slider->thumb_ = std::move(thumb);
    slider->setContentSize(slider->background_->getContentSize());
    slider->setUpTouch(director);
    return slider;
}

void ControlSlider::setValue(float value)
{
    // Relies on minimum_ <= maximum_, which both bound setters restore before they call this.
    value_ = std::isnan(value) ? minimum_ : std::clamp(value, minimum_, maximum_);
}

void ControlSlider::setMinimumValue(float minimum)
{
    // Checked before anything is stored, so a refused bound leaves the range intact. An infinite
    // bound would turn the arithmetic in follow into infinities or NaN.
    if (!std::isfinite(minimum)) {
        throw std::invalid_argument("ControlSlider::setMinimumValue: the minimum must be finite");
    }
    minimum_ = minimum;
    // Keeps the range from being empty: with 0..1, a minimum of 5 gives 5..6, and the clamp below
    // moves a value of 0 to 5 without telling the listener.
    if (maximum_ <= minimum_) {
        maximum_ = minimum_ + 1;
    }
    setValue(value_);
}

void ControlSlider::setMaximumValue(float maximum)
{
    if (!std::isfinite(maximum)) {
        throw std::invalid_argument("ControlSlider::setMaximumValue: the maximum must be finite");
    }
    maximum_ = maximum;
    // The mirror case: with 0..1, a maximum of -3 gives -4..-3, and a value of 0 becomes -3.
    if (minimum_ >= maximum_) {
        minimum_ = maximum_ - 1;
    }
    setValue(value_);
}

void ControlSlider::follow(Touch& touch)
{
    const float before = value_;
    // Offsets by the minimum: in a range of 10..30, a fraction of 0.25 gives 10 + 0.25 * 20 = 15.
    setValue(minimum_ + fractionAlong(*this, touch) * (maximum_ - minimum_));
    if (value_ != before && valueListener_) {
        const ValueListener listener = valueListener_;
        listener(std::static_pointer_cast<ControlSlider>(shared_from_this()), value_);
    }
}

void ControlSlider::onStateChanged()
{
    // Acts only when the enabled state differs from the one last applied, so other state changes
    // don't overwrite an opacity set on the thumb by code. The null test covers a slider that has
    // no sprites.
    if (thumb_ && thumbEnabled_ != isEnabled()) {
        thumbEnabled_ = isEnabled();
        thumb_->setOpacity(thumbEnabled_ ? 255 : 128);
    }
}

std::string ControlSlider::describe() const
{
    std::string line = Node::describe();
    line += " background=" + quoteForDump(background_ ? background_->getImageName() : std::string());
    char value[96];
    std::snprintf(value, sizeof value, " value=%g range=(%g,%g)", static_cast<double>(value_),
                  static_cast<double>(minimum_), static_cast<double>(maximum_));
    line += value;
    describeState(line);
    return line;
}

}  // namespace engine
