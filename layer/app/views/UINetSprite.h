#pragma once
// A sprite whose picture is fetched over HTTP (POST, empty body, raw bytes)
// through the engine's client and kept in the engine's texture cache under
// "NET_SPRITE" + the address; nothing is written to files.
//
// Only an answer with a success status (2xx) whose bytes decode as an image
// is taken, and at most kMaxPictureBytes are read; anything else (an error
// status, bytes that are not an image, a larger answer, a failed transfer)
// leaves the placeholder and caches nothing. Sprites of one address that wait
// at the same time share one request. A sprite that leaves the scene stops
// waiting; a request nobody waits for any more is cancelled.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/HttpClient.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "runtime/Runtime.h"

namespace layer {

class UINetSprite;

// The construction record.
struct UINetSpriteParam {
    std::optional<std::string> url{};
    std::optional<std::string> defaultPath{};
};

// The requests in flight, by address: the value of the module
// "app.views.UINetSprite".
class NetSpriteFetches : public rt::Object {
public:
    struct Fetch {
        engine::HttpClient::RequestId id = 0;
        std::vector<std::weak_ptr<UINetSprite>> waiters;
    };
    bool isFetching(std::string_view url) const { return fetches_.find(url) != fetches_.end(); }
    std::size_t size() const { return fetches_.size(); }

private:
    friend class UINetSprite;
    std::map<std::string, Fetch, std::less<>> fetches_;
};

class UINetSprite : public engine::Node {
public:
    static constexpr std::size_t kMaxPictureBytes = 2 * 1024 * 1024;
    static constexpr const char* kFallbackImage = "zuzu_loading.png";

    static std::shared_ptr<UINetSprite> create(rt::Runtime& rt, const UINetSpriteParam& param = {});
    UINetSprite(rt::Runtime& rt, const UINetSpriteParam& param);
    const char* typeName() const override { return "UINetSprite"; }

    // Makes the placeholder (with a placeholder path) and starts initWithUrl.
    void initUi();
    // Shows the cached picture of the address, or fetches it.
    void initWithUrl(const std::optional<std::string>& url);
    // Stops waiting for the picture.
    void onExit() override;

    static std::string textureKey(std::string_view url) { return "NET_SPRITE" + std::string(url); }
    const std::optional<std::string>& getUrl() const { return url_; }
    const std::optional<std::string>& getDefaultPath() const { return defaultPath_; }
    // Null until made.
    const std::shared_ptr<engine::Sprite>& getPlaceholder() const { return placeholder_; }
    // Waiting for an answer.
    bool isPending() const { return pendingUrl_.has_value(); }

private:
    void show(const std::shared_ptr<engine::Texture>& texture);
    void dropPending();
    std::shared_ptr<NetSpriteFetches> fetches() const;

    rt::Runtime& rt_;
    std::optional<std::string> url_;
    std::optional<std::string> defaultPath_;
    std::shared_ptr<engine::Sprite> placeholder_;
    std::optional<std::string> pendingUrl_;
};

// Module "app.views.UINetSprite": the requests in flight (NetSpriteFetches).
rt::Value loadUINetSprite(rt::Runtime& rt);

}  // namespace layer
