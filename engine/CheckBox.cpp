/*
 * Loads a check box's images into slots, flips its selection on release and tells a listener. Both
 * create overloads end in init, which sets up touch and then hands the five paths to loadTextures.
 * That method and the single-image loaders go through load, the one place here that writes a slot.
 * A release touches no slot, and describe reads both the images and the selection.
 */
#include "engine/CheckBox.h"

#include "engine/Director.h"
#include "engine/EscapedText.h"

namespace engine {

std::shared_ptr<CheckBox> CheckBox::create(Director& director, std::string_view background, std::string_view cross)
{
    // The pressed and disabled images get empty paths, which load skips as a success.
    return create(director, background, {}, cross, {}, {});
}

std::shared_ptr<CheckBox> CheckBox::create(Director& director, std::string_view background,
                                           std::string_view backgroundSelected, std::string_view cross,
                                           std::string_view backgroundDisabled, std::string_view crossDisabled)
{
    auto box = std::make_shared<CheckBox>();
    if (!box->init(director, background, backgroundSelected, cross, backgroundDisabled, crossDisabled)) {
        return nullptr;
    }
    return box;
}

bool CheckBox::init(Director& director, std::string_view background, std::string_view backgroundSelected,
                    std::string_view cross, std::string_view backgroundDisabled, std::string_view crossDisabled)
{
    setUpTouch(director);
    return loadTextures(director.getTextureCache(), background, backgroundSelected, cross, backgroundDisabled,
                        crossDisabled);
}

bool CheckBox::load(TextureCache& cache, std::string_view path, Slot slot)
{
    if (path.empty()) {
        return true;
    }
    auto texture = cache.addImage(path);
    // Returning before the slot is written keeps the old texture, path and content size when a new
    // path fails.
    if (!texture) {
        return false;
    }
    images_[slot] = {std::move(texture), std::string(path)};
    if (slot == kBackground) {
        setContentSize(images_[slot].texture->getContentSize());
    }
    return true;
}

bool CheckBox::loadTextures(TextureCache& cache, std::string_view background, std::string_view backgroundSelected,
                            std::string_view cross, std::string_view backgroundDisabled, std::string_view crossDisabled)
{
    // Each result is stored first, so && cannot skip a load: if the cross fails, the disabled
    // images are still tried, and the call returns false with the good ones in place.
    const bool a = load(cache, background, kBackground);
    const bool b = load(cache, backgroundSelected, kBackgroundSelected);
    const bool c = load(cache, cross, kCross);
    const bool d = load(cache, backgroundDisabled, kBackgroundDisabled);
    const bool e = load(cache, crossDisabled, kCrossDisabled);
    return a && b && c && d && e;
}

bool CheckBox::loadTextureBackGround(TextureCache& cache, std::string_view path)
{
    return load(cache, path, kBackground);
}

bool CheckBox::loadTextureBackGroundSelected(TextureCache& cache, std::string_view path)
{
    return load(cache, path, kBackgroundSelected);
}

bool CheckBox::loadTextureFrontCross(TextureCache& cache, std::string_view path) { return load(cache, path, kCross); }

bool CheckBox::loadTextureBackGroundDisabled(TextureCache& cache, std::string_view path)
{
    return load(cache, path, kBackgroundDisabled);
}

bool CheckBox::loadTextureFrontCrossDisabled(TextureCache& cache, std::string_view path)
{
    return load(cache, path, kCrossDisabled);
}

void CheckBox::onRelease(Touch&)
{
    // Flipped before the call, so a listener that asks isSelected gets the state its event type
    // names.
    selected_ = !selected_;
    if (selectedListener_) {
        // The copy keeps the callable alive while it runs, even if it replaces the listener
        // through addEventListener.
        const SelectedListener listener = selectedListener_;
        listener(std::static_pointer_cast<CheckBox>(shared_from_this()),
                 selected_ ? EventType::Selected : EventType::Unselected);
    }
}

std::string CheckBox::describe() const
{
    std::string line = Node::describe();
    if (!getBackgroundImage().empty()) {
        line += " background=" + quoteForDump(getBackgroundImage());
    }
    if (!getCrossImage().empty()) {
        line += " cross=" + quoteForDump(getCrossImage());
    }
    if (selected_) {
        line += " selected";
    }
    describeState(line);
    return line;
}

}  // namespace engine
