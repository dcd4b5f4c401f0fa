#pragma once
// The host's network sprite: shows a placeholder image until the picture at
// an address has loaded, then the picture. The stand-in fetches nothing: it
// logs "netSprite URL PLACEHOLDER" and keeps the placeholder (an empty sprite
// when the placeholder does not load).

#include <memory>
#include <string>
#include <string_view>

#include "engine/Sprite.h"

namespace zz {

class CallLog;

class ZZNetSprite : public engine::Sprite {
public:
    static std::shared_ptr<ZZNetSprite> createWithUrl(CallLog& log, engine::TextureCache& textures,
                                                      std::string_view url, std::string_view placeholder);

    const char* typeName() const override { return "ZZNetSprite"; }
    const std::string& getUrl() const { return url_; }
    const std::string& getPlaceholder() const { return placeholder_; }
    // False until the picture has loaded; always false in the stand-in.
    bool isPictureLoaded() const { return false; }

    // Adds the address.
    std::string describe() const override;

private:
    std::string url_;
    std::string placeholder_;
};

}  // namespace zz
