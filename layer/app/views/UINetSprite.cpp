/*
 * Shows a default picture and replaces it with one fetched from an address, sharing one request
 * among the sprites that wait for the same address. initWithUrl tries the texture cache first,
 * then joins a running fetch, and otherwise sends a request. The module's table holds the running
 * fetches with weak references to their waiters, while pendingUrl_ names the address a sprite
 * waits for. The answer hands the texture to the waiters that still want it; a sprite that leaves
 * the scene or changes address withdraws through dropPending.
 */
#include "app/views/UINetSprite.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "packages/framebase/LogUtils.h"

namespace layer {

namespace {

constexpr const char* kModule = "app.views.UINetSprite";

rt::Value optionalText(const std::optional<std::string>& text) { return text ? rt::Value(*text) : rt::Value(); }

}  // namespace

std::shared_ptr<UINetSprite> UINetSprite::create(rt::Runtime& rt, const UINetSpriteParam& param)
{
    auto sprite = std::make_shared<UINetSprite>(rt, param);
    // Runs after make_shared because initWithUrl calls shared_from_this, which needs an owning
    // shared_ptr and would fail inside the constructor.
    sprite->initUi();
    return sprite;
}

UINetSprite::UINetSprite(rt::Runtime& rt, const UINetSpriteParam& param)
    : rt_(rt), url_(param.url), defaultPath_(param.defaultPath)
{}

std::shared_ptr<NetSpriteFetches> UINetSprite::fetches() const { return rt_.require(kModule).as<NetSpriteFetches>(); }

void UINetSprite::initUi()
{
    auto record = rt::Table::make();
    record->set("url", optionalText(url_));
    record->set("defaultPath", optionalText(defaultPath_));
    layer::dump(rt_, record, "UINetSprite param");
    rt_.engine().console().print("UINetSprite::initUi defaultPath is = \t"
                                 + (defaultPath_ ? engine::escapeText(*defaultPath_) : "nil"));
    // Without a default path there is no placeholder, and the address given to create is not
    // requested here.
    if (!defaultPath_ || defaultPath_->empty()) {
        return;
    }
    engine::TextureCache& cache = rt_.engine().director().getTextureCache();
    placeholder_ = engine::Sprite::create(cache, *defaultPath_);
    if (!placeholder_) {
        placeholder_ = engine::Sprite::create(cache, kFallbackImage);
    }
    if (!placeholder_) {
        placeholder_ = engine::Sprite::create();
    }
    placeholder_->setPosition(0, 0);
    addChild(placeholder_);
    initWithUrl(url_);
}

void UINetSprite::initWithUrl(const std::optional<std::string>& url)
{
    engine::Console& console = rt_.engine().console();
    if (!url || url->empty()) {
        console.print("UINetSprite::initWithUrl url is empty");
        return;
    }
    const std::string key = textureKey(*url);
    console.print("UINetSprite::initWithUrl url key is = \t" + engine::escapeText(key));
    // Done before the cache lookup, so that a sprite waiting for A and then told to show B leaves
    // A's waiters even when B is already cached. Repeating the same address keeps its place in the
    // list.
    if (pendingUrl_ && *pendingUrl_ != *url) {
        dropPending();
    }
    engine::TextureCache& cache = rt_.engine().director().getTextureCache();
    if (auto texture = cache.getTextureForKey(key)) {
        show(texture);
        return;
    }
    if (pendingUrl_) {
        return;  // already waiting for this address
    }
    const std::shared_ptr<NetSpriteFetches> table = fetches();
    const auto self = std::static_pointer_cast<UINetSprite>(shared_from_this());
    pendingUrl_ = *url;
    if (auto it = table->fetches_.find(*url); it != table->fetches_.end()) {
        it->second.waiters.push_back(self);
        return;
    }

    engine::HttpRequest request;
    request.method = "POST";
    request.url = *url;
    request.responseType = engine::HttpRequest::ResponseType::Bytes;
    request.maxBytes = kMaxPictureBytes;
    auto requestRecord = rt::Table::make();
    requestRecord->set("method", request.method);
    requestRecord->set("url", request.url);
    requestRecord->set("responseType", "bytes");
    layer::dump(rt_, requestRecord, "UINetSprite request");

    rt::Runtime* rt = &rt_;
    // The callback holds the table weakly, so a running request does not keep it alive, and it
    // uses the raw pointers after the lock has succeeded.
    const std::weak_ptr<NetSpriteFetches> weakTable = table;
    engine::TextureCache* textures = &cache;
    const std::string address = *url;
    NetSpriteFetches::Fetch& fetch = table->fetches_[address];
    fetch.waiters.push_back(self);
    fetch.id = rt_.engine().http().send(
        std::move(request), [rt, weakTable, textures, address, key](const engine::HttpResponse& response) {
            const std::shared_ptr<NetSpriteFetches> owner = weakTable.lock();
            if (!owner) {
                return;  // the module was reloaded or the runtime is gone
            }
            auto it = owner->fetches_.find(address);
            if (it == owner->fetches_.end()) {
                return;
            }
            // The entry is taken out before the outcome is looked at, so a failed answer leaves
            // the address free for a new request.
            const std::vector<std::weak_ptr<UINetSprite>> waiters = std::move(it->second.waiters);
            owner->fetches_.erase(it);
            auto answer = rt::Table::make();
            answer->set("status", static_cast<std::int64_t>(response.status));
            answer->set("readyState", response.readyState);
            answer->set("bytes", static_cast<std::int64_t>(response.body.size()));
            answer->set("error", response.error);
            layer::dump(*rt, answer, "UINetSprite response");
            std::vector<std::shared_ptr<UINetSprite>> live;
            for (const auto& weak : waiters) {
                // Clearing pendingUrl_ here, on failure too, lets initWithUrl ask for the same
                // address again instead of returning as already waiting.
                if (auto sprite = weak.lock(); sprite && sprite->pendingUrl_ == address) {
                    sprite->pendingUrl_.reset();
                    live.push_back(std::move(sprite));
                }
            }
            if (!response.succeeded() || response.body.size() > kMaxPictureBytes) {
                return;
            }
            // Stored under the key that initWithUrl looks up, so while it stays cached another
            // sprite with this address needs no request.
            const std::shared_ptr<engine::Texture> texture = textures->addImage(response.body, key);
            if (!texture) {
                return;
            }
            for (const auto& sprite : live) {
                sprite->show(texture);
            }
        });
}

void UINetSprite::show(const std::shared_ptr<engine::Texture>& texture)
{
    if (texture && placeholder_) {
        placeholder_->setTexture(texture);
    }
}

void UINetSprite::dropPending()
{
    if (!pendingUrl_) {
        return;
    }
    const std::string url = std::move(*pendingUrl_);
    pendingUrl_.reset();
    const std::shared_ptr<NetSpriteFetches> table = rt_.isLoaded(kModule) ? fetches() : nullptr;
    if (!table) {
        return;
    }
    auto it = table->fetches_.find(url);
    if (it == table->fetches_.end()) {
        return;
    }
    // Expired waiters go as well, so they cannot keep a request running: with this sprite and one
    // expired entry the list empties and the request is cancelled, while one other live sprite
    // keeps it going.
    std::erase_if(it->second.waiters, [this](const std::weak_ptr<UINetSprite>& w) {
        const auto sprite = w.lock();
        return !sprite || sprite.get() == this;
    });
    if (it->second.waiters.empty()) {
        rt_.engine().http().cancel(it->second.id);
        table->fetches_.erase(it);
    }
}

void UINetSprite::onExit()
{
    engine::Node::onExit();
    dropPending();
}

// The table is the module's value, which is how fetches() finds it; a new load starts with no
// running fetches.
rt::Value loadUINetSprite(rt::Runtime&) { return std::make_shared<NetSpriteFetches>(); }

}  // namespace layer
