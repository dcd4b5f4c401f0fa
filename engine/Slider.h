#pragma once
// Sliders. Both take their content size from the bar (background) image and
// follow a claimed touch along x: the left edge of the content rectangle is
// the lowest value, the right edge the highest. Values set in code are
// clamped and tell no listener; values a touch sets tell the listener when
// they change.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Widget.h"

namespace engine {

class Director;

// The UI slider: a percent from 0 to the maximum percent (100 by default).
// An empty path leaves an image as it was; a path that does not load fails.
class Slider : public Widget {
public:
    enum class EventType { PercentChanged };
    using PercentListener = std::function<void(const std::shared_ptr<Slider>& sender, EventType type)>;

    static std::shared_ptr<Slider> create(Director& director);
    // Null when a given image does not load.
    static std::shared_ptr<Slider> create(Director& director, std::string_view barImage, std::string_view ballImage);
    void init(Director& director) { setUpTouch(director); }

    const char* typeName() const override { return "Slider"; }

    bool loadBarTexture(TextureCache& cache, std::string_view path);
    bool loadProgressBarTexture(TextureCache& cache, std::string_view path);
    bool loadSlidBallTextures(TextureCache& cache, std::string_view normal, std::string_view pressed = {},
                              std::string_view disabled = {});
    const std::string& getBarImage() const { return bar_; }
    const std::string& getProgressBarImage() const { return progressBar_; }
    const std::string& getBallNormalImage() const { return ballNormal_; }
    const std::string& getBallPressedImage() const { return ballPressed_; }
    const std::string& getBallDisabledImage() const { return ballDisabled_; }

    // Clamped to [0, maximum percent]; NaN counts as 0.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    // At least 0; the percent is clamped again.
    void setMaxPercent(float maxPercent);
    float getMaxPercent() const { return maxPercent_; }
    void addEventListener(PercentListener listener) { percentListener_ = std::move(listener); }

    // Adds the bar image and the percent.
    std::string describe() const override;

protected:
    void onPress(Touch& touch) override { follow(touch); }
    void onDrag(Touch& touch) override { follow(touch); }

private:
    static bool load(TextureCache& cache, std::string_view path, std::string& into, Size* size = nullptr);
    void follow(Touch& touch);

    std::string bar_;
    std::string progressBar_;
    std::string ballNormal_;
    std::string ballPressed_;
    std::string ballDisabled_;
    float percent_ = 0;
    float maxPercent_ = 100;
    PercentListener percentListener_;
};

// The control slider: a value between a minimum (0) and a maximum (1), drawn
// with a background, a progress bar and a thumb sprite. Disabling dims the
// thumb (opacity 128); enabling makes it opaque.
class ControlSlider : public Widget {
public:
    using ValueListener = std::function<void(const std::shared_ptr<ControlSlider>& sender, float value)>;

    // Null when an image does not load.
    static std::shared_ptr<ControlSlider> create(Director& director, std::string_view backgroundImage,
                                                 std::string_view progressImage, std::string_view thumbImage);

    const char* typeName() const override { return "ControlSlider"; }

    // The value is clamped to [minimum, maximum]; NaN counts as the minimum.
    void setValue(float value);
    float getValue() const { return value_; }
    // A minimum at or above the maximum moves the maximum to minimum + 1; a
    // maximum at or below the minimum moves the minimum to maximum - 1.
    // Non-finite bounds are refused with std::invalid_argument.
    void setMinimumValue(float minimum);
    void setMaximumValue(float maximum);
    float getMinimumValue() const { return minimum_; }
    float getMaximumValue() const { return maximum_; }
    void addValueChangedListener(ValueListener listener) { valueListener_ = std::move(listener); }

    const std::shared_ptr<Sprite>& getBackgroundSprite() const { return background_; }
    const std::shared_ptr<Sprite>& getProgressSprite() const { return progress_; }
    const std::shared_ptr<Sprite>& getThumbSprite() const { return thumb_; }

    // Adds the images and the value with its range.
    std::string describe() const override;

protected:
    void onPress(Touch& touch) override { follow(touch); }
    void onDrag(Touch& touch) override { follow(touch); }
    void onStateChanged() override;

private:
    void follow(Touch& touch);

    std::shared_ptr<Sprite> background_;
    std::shared_ptr<Sprite> progress_;
    std::shared_ptr<Sprite> thumb_;
    float value_ = 0;
    float minimum_ = 0;
    float maximum_ = 1;
    bool thumbEnabled_ = true;  // the thumb's opacity follows changes of the enabled state only
    ValueListener valueListener_;
};

}  // namespace engine
