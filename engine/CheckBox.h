#pragma once
// The check box: five images (background, pressed background, cross, and the
// disabled background and cross), a selected state that a release on the box
// toggles, and a listener told of each toggle. The content size is the
// background image's. An empty path leaves an image as it was.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Texture.h"
#include "engine/Widget.h"

namespace engine {

class Director;

class CheckBox : public Widget {
public:
    enum class EventType { Selected, Unselected };
    using SelectedListener = std::function<void(const std::shared_ptr<CheckBox>& sender, EventType type)>;

    // Null when a given image does not load.
    static std::shared_ptr<CheckBox> create(Director& director, std::string_view background, std::string_view cross);
    static std::shared_ptr<CheckBox> create(Director& director, std::string_view background,
                                            std::string_view backgroundSelected, std::string_view cross,
                                            std::string_view backgroundDisabled, std::string_view crossDisabled);
    // Second phase of construction; false when a given image does not load.
    bool init(Director& director, std::string_view background = {}, std::string_view backgroundSelected = {},
              std::string_view cross = {}, std::string_view backgroundDisabled = {},
              std::string_view crossDisabled = {});

    const char* typeName() const override { return "CheckBox"; }

    bool loadTextures(TextureCache& cache, std::string_view background, std::string_view backgroundSelected,
                      std::string_view cross, std::string_view backgroundDisabled, std::string_view crossDisabled);
    bool loadTextureBackGround(TextureCache& cache, std::string_view path);
    bool loadTextureBackGroundSelected(TextureCache& cache, std::string_view path);
    bool loadTextureFrontCross(TextureCache& cache, std::string_view path);
    bool loadTextureBackGroundDisabled(TextureCache& cache, std::string_view path);
    bool loadTextureFrontCrossDisabled(TextureCache& cache, std::string_view path);
    const std::string& getBackgroundImage() const { return images_[kBackground].path; }
    const std::string& getBackgroundSelectedImage() const { return images_[kBackgroundSelected].path; }
    const std::string& getCrossImage() const { return images_[kCross].path; }
    const std::string& getBackgroundDisabledImage() const { return images_[kBackgroundDisabled].path; }
    const std::string& getCrossDisabledImage() const { return images_[kCrossDisabled].path; }

    // Sets the state without telling the listener.
    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    void addEventListener(SelectedListener listener) { selectedListener_ = std::move(listener); }

    // Adds the background and cross images and the selected state.
    std::string describe() const override;

protected:
    void onRelease(Touch& touch) override;

private:
    enum Slot { kBackground, kBackgroundSelected, kCross, kBackgroundDisabled, kCrossDisabled, kSlots };
    struct Image {
        std::shared_ptr<Texture> texture;
        std::string path;
    };
    bool load(TextureCache& cache, std::string_view path, Slot slot);

    Image images_[kSlots];
    SelectedListener selectedListener_;
    bool selected_ = false;
};

}  // namespace engine
