#include "host/ZZNetSprite.h"

#include "engine/EscapedText.h"
#include "host/Host.h"

namespace zz {

std::shared_ptr<ZZNetSprite> ZZNetSprite::createWithUrl(CallLog& log, engine::TextureCache& textures,
                                                        std::string_view url, std::string_view placeholder)
{
    auto sprite = std::make_shared<ZZNetSprite>();
    sprite->url_.assign(url);
    sprite->placeholder_.assign(placeholder);
    sprite->setTexture(textures, placeholder);
    std::string line = "netSprite ";
    engine::appendEscaped(line, url);
    line += ' ';
    engine::appendEscaped(line, placeholder);
    log.record(std::move(line));
    return sprite;
}

std::string ZZNetSprite::describe() const { return Sprite::describe() + " url=" + engine::quoteForDump(url_); }

}  // namespace zz
