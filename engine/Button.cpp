/*
 * A node that shows one of three images by its state and can carry a centred title label. init
 * sets up touch and loads the images; getShownImage and getImageScale then derive the look from
 * the bright and highlighted state. Changes to the normal image, the size or the scale9 setting go
 * through fitSize, which sets the node's size and places the title. The label is created by
 * title() on first use.
 */
#include "engine/Button.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/EscapedText.h"

namespace engine {

std::shared_ptr<Button> Button::create(Director& director, std::string_view normal, std::string_view pressed,
                                       std::string_view disabled)
{
    auto button = std::make_shared<Button>();
    if (!button->init(director, normal, pressed, disabled)) {
        return nullptr;
    }
    return button;
}

bool Button::init(Director& director, std::string_view normal, std::string_view pressed, std::string_view disabled)
{
    setUpTouch(director);
    return loadTextures(director.getTextureCache(), normal, pressed, disabled);
}

// An empty path succeeds and a texture that cannot be had fails, and both leave the image in
// `into` as it was.
bool Button::load(TextureCache& cache, std::string_view path, Image& into)
{
    if (path.empty()) {
        return true;
    }
    auto texture = cache.addImage(path);
    if (!texture) {
        return false;
    }
    into = {std::move(texture), std::string(path)};
    return true;
}

bool Button::loadTextures(TextureCache& cache, std::string_view normal, std::string_view pressed,
                          std::string_view disabled)
{
    // Separate variables rather than one && chain, so that a failed image does not keep the others
    // from loading.
    const bool a = loadTextureNormal(cache, normal);
    const bool b = loadTexturePressed(cache, pressed);
    const bool c = loadTextureDisabled(cache, disabled);
    return a && b && c;
}

bool Button::loadTextureNormal(TextureCache& cache, std::string_view path)
{
    if (!load(cache, path, normal_)) {
        return false;
    }
    fitSize();
    return true;
}

bool Button::loadTexturePressed(TextureCache& cache, std::string_view path) { return load(cache, path, pressed_); }

bool Button::loadTextureDisabled(TextureCache& cache, std::string_view path) { return load(cache, path, disabled_); }

const std::string& Button::getShownImage() const
{
    // A state without its own texture falls back to the normal image, whose path may be empty.
    if (!isBright() && disabled_.texture) {
        return disabled_.path;
    }
    if (isBright() && isHighlighted() && pressed_.texture) {
        return pressed_.path;
    }
    return normal_.path;
}

float Button::getImageScale() const { return isBright() && isHighlighted() && pressedAction_ ? 1 + zoomScale_ : 1; }

Size Button::getNormalTextureSize() const { return normal_.texture ? normal_.texture->getContentSize() : Size{}; }

void Button::setScale9Enabled(bool enabled)
{
    scale9_ = enabled;
    fitSize();
}

void Button::setContentSize(Size size)
{
    // Without scale9 the given size is ignored. A custom size outlives switching scale9 off: with
    // 200 x 80 set and a 100 x 40 texture, off gives 100 x 40 and on again 200 x 80.
    if (scale9_) {
        customSize_ = size;
        customSized_ = true;
    }
    fitSize();
}

void Button::fitSize()
{
    // The qualified call is needed: Button::setContentSize calls fitSize, so an unqualified one
    // would recurse without end.
    Node::setContentSize(scale9_ && customSized_ ? customSize_ : getNormalTextureSize());
    if (title_) {
        const Size s = getContentSize();
        title_->setPosition(s.width / 2, s.height / 2);
    }
}

Label& Button::title()
{
    // The title setters create the label here; the getters test title_ themselves, so reading a
    // title adds no child.
    if (!title_) {
        title_ = Label::createWithSystemFont("", "", kDefaultTitleFontSize);
        addChild(title_);
        fitSize();
    }
    return *title_;
}

void Button::setTitleText(std::string_view text) { title().setString(text); }

std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

void Button::setTitleColor(Color3B color) { title().setTextColor({color.r, color.g, color.b, 255}); }

Color3B Button::getTitleColor() const
{
    const Color4B c = title_ ? title_->getTextColor() : Color4B{};
    return {c.r, c.g, c.b};
}

void Button::setTitleFontSize(float size) { title().setSystemFontSize(size); }

float Button::getTitleFontSize() const { return title_ ? title_->getSystemFontSize() : kDefaultTitleFontSize; }

void Button::setTitleFontName(std::string_view font) { title().setSystemFontName(font); }

std::string Button::getTitleFontName() const { return title_ ? title_->getSystemFontName() : std::string(); }

std::string Button::describe() const
{
    std::string line = Node::describe();
    auto image = [&line](const char* key, const std::string& path) {
        if (!path.empty()) {
            line += ' ';
            line += key;
            line += '=';
            line += quoteForDump(path);
        }
    };
    image("normal", normal_.path);
    image("pressed", pressed_.path);
    image("disabled", disabled_.path);
    // Tests for the label, not its text, so an empty title is listed too once the label exists.
    if (title_) {
        line += " title=";
        line += quoteForDump(title_->getString());
    }
    if (scale9_) {
        line += " scale9";
    }
    describeState(line);
    return line;
}

}  // namespace engine
