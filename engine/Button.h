#pragma once
// The image button: normal, pressed and disabled images, an optional title
// label (a child, centred), nine-slice mode and a pressed zoom.
//
// Content size: the normal image's size; in nine-slice mode, the size set with
// setContentSize (the image's size until one is set). Outside nine-slice mode
// setContentSize is ignored. Shown: the disabled image while not bright (the
// normal one when there is none), the pressed image while highlighted (the
// normal one, zoomed when the pressed action is on, when there is none), else
// the normal image. An empty path leaves an image as it was; a path that does
// not load fails and changes nothing.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Label.h"
#include "engine/Texture.h"
#include "engine/Widget.h"

namespace engine {

class Director;

class Button : public Widget {
public:
    static constexpr float kDefaultZoomScale = 0.1f;
    static constexpr float kDefaultTitleFontSize = 24;

    // Null when a given image does not load.
    static std::shared_ptr<Button> create(Director& director, std::string_view normal = {},
                                          std::string_view pressed = {}, std::string_view disabled = {});
    // Second phase of construction, for derived classes: sets up touch and
    // loads the images; false when a given image does not load.
    bool init(Director& director, std::string_view normal = {}, std::string_view pressed = {},
              std::string_view disabled = {});

    const char* typeName() const override { return "Button"; }

    bool loadTextures(TextureCache& cache, std::string_view normal, std::string_view pressed = {},
                      std::string_view disabled = {});
    bool loadTextureNormal(TextureCache& cache, std::string_view path);
    bool loadTexturePressed(TextureCache& cache, std::string_view path);
    bool loadTextureDisabled(TextureCache& cache, std::string_view path);
    const std::string& getNormalImage() const { return normal_.path; }
    const std::string& getPressedImage() const { return pressed_.path; }
    const std::string& getDisabledImage() const { return disabled_.path; }
    // The image the button shows now (see above); empty when it has none.
    const std::string& getShownImage() const;
    // The zoom of the shown image: 1 + zoom scale while pressed with the
    // pressed action on, else 1.
    float getImageScale() const;
    Size getNormalTextureSize() const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(Rect insets) { capInsets_ = insets; }
    Rect getCapInsets() const { return capInsets_; }
    void setContentSize(Size size) override;

    void setTitleText(std::string_view text);
    std::string getTitleText() const;
    void setTitleColor(Color3B color);
    Color3B getTitleColor() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(std::string_view font);
    std::string getTitleFontName() const;
    // The title label; null until a title setter made it.
    const std::shared_ptr<Label>& getTitleRenderer() const { return title_; }

    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }
    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }
    bool isPressedActionEnabled() const { return pressedAction_; }

    // Adds the images, the title and the state.
    std::string describe() const override;

private:
    struct Image {
        std::shared_ptr<Texture> texture;
        std::string path;
    };
    static bool load(TextureCache& cache, std::string_view path, Image& into);
    void fitSize();
    Label& title();

    Image normal_;
    Image pressed_;
    Image disabled_;
    std::shared_ptr<Label> title_;
    Rect capInsets_;
    Size customSize_;
    bool customSized_ = false;
    bool scale9_ = false;
    bool pressedAction_ = false;
    float zoomScale_ = kDefaultZoomScale;
};

}  // namespace engine
