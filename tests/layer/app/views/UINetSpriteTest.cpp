/*
 * Shows pictures fetched over HTTP from a server on the same machine and checks when a sprite
 * asks, shares, caches or gives up. A sprite starts with a placeholder child; a good answer is
 * cached under a key made from the address and its texture is put on that same child. Answers
 * arrive only while the main loop runs, so tests pump it until the sprites are no longer pending.
 * The server's handlers run on other threads, and the hit counts they share with the tests are
 * guarded by a mutex.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "app/views/UINetSprite.h"
#include "support/LayerTest.h"
#include "support/LoopbackServer.h"
#include "support/OutsideText.h"

namespace {

using layer::UINetSprite;

// Reads in binary so the picture's bytes stay unchanged. A file that can't be opened gives an
// empty string, which SetUp checks for.
std::string readRes(const std::string& name)
{
    std::ifstream in(std::string(LAYER_RES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UINetSpriteTest : public testing_support::LayerTest {
protected:
    // Done here and not in a constructor because the fatal assertions return from the function,
    // which a constructor does not allow.
    void SetUp() override
    {
        engine.director().runWithScene(scene);
        picture = readRes("Auction/auction_btn_red.png");  // 240 x 80
        ASSERT_FALSE(picture.empty());
        // Registers a POST route that counts its calls and gives a fixed answer. The handler
        // copies path, status and body, since it runs long after this call has returned.
        auto answer = [this](const std::string& path, int status, std::string body) {
            server.routes().Post(path, [this, path, status, body](const httplib::Request&, httplib::Response& res) {
                {
                    // The inner block releases the lock before the answer is filled in.
                    std::lock_guard<std::mutex> lock(mutex);
                    ++hits[path];
                }
                res.status = status;
                // Even the plain text is labelled as a picture, so a sprite can't tell it from a
                // good answer by the content type.
                res.set_content(body, "image/png");
            });
        };
        answer("/pic.png", 200, picture);
        answer("/other.png", 200, picture);
        answer("/text", 200, "not a picture");
        answer("/missing.png", 404, picture);
        // A real picture padded past the cap.
        answer("/huge.png", 200, picture + std::string(UINetSprite::kMaxPictureBytes, '\0'));
        // A redirect to a good picture is an answer outside the window, not followed.
        server.routes().Post(
            "/moved.png", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/pic.png", 307); });
        // Started last, so no route is added while requests are being served.
        ASSERT_TRUE(server.start());
    }

    // Stopped before the state the handlers use goes.
    void TearDown() override { server.stop(); }

    // A path that was never asked for gives 0, as the map adds a zero entry for it.
    int hitsOf(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return hits[path];
    }
    // Uses a placeholder that loads unless told otherwise, because a sprite without one sends no
    // request.
    std::shared_ptr<UINetSprite> added(const std::string& path,
                                       std::optional<std::string> placeholder
                                       = std::string("Auction/auction_btn_close.png"))
    {
        auto sprite = UINetSprite::create(rt, {.url = server.url(path), .defaultPath = std::move(placeholder)});
        scene->addChild(sprite);
        return sprite;
    }
    bool idle() { return engine.http().pending() == 0; }

    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
    engine::TextureCache& textures = engine.director().getTextureCache();
    // Declared before the mutex and the counts, so it would be destroyed after them; its handlers
    // must therefore be stopped earlier, in TearDown.
    testing_support::LoopbackServer server;
    std::mutex mutex;
    std::map<std::string, int> hits;
    std::string picture;
};

TEST_F(UINetSpriteTest, OneRequestServesEverySpriteOfTheAddressAndTheCacheServesLaterOnes)
{
    auto first = added("/pic.png");
    // Added before the loop has run, so the first sprite's request is still open and this one
    // joins it.
    auto second = added("/pic.png");
    ASSERT_TRUE(first->getPlaceholder());
    EXPECT_EQ(first->getPlaceholder()->getContentSize(), (engine::Size{40, 40}));
    EXPECT_EQ(first->getPlaceholder()->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_TRUE(printed("UINetSprite::initUi defaultPath is = \tAuction/auction_btn_close.png"));
    EXPECT_TRUE(printed("UINetSprite::initWithUrl url key is = \tNET_SPRITE" + server.url("/pic.png")));
    EXPECT_EQ(engine.http().pending(), 1u);

    // Waits for both sprites, as each has its own pending state although they share a request.
    ASSERT_TRUE(pumpUntil([&] { return !first->isPending() && !second->isPending(); }));
    EXPECT_EQ(hitsOf("/pic.png"), 1);
    const auto cached = textures.getTextureForKey(UINetSprite::textureKey(server.url("/pic.png")));
    ASSERT_TRUE(cached);
    for (const auto& sprite : {first, second}) {
        // The child node stays and only its texture changes, so its size goes from 40 x 40 to the
        // picture's 240 x 80.
        EXPECT_EQ(sprite->getPlaceholder()->getTexture(), cached);
        EXPECT_EQ(sprite->getPlaceholder()->getContentSize(), (engine::Size{240, 80}));
    }

    // A later sprite of the address shows the picture at once and sends nothing.
    auto third = added("/pic.png");
    EXPECT_FALSE(third->isPending());
    EXPECT_EQ(third->getPlaceholder()->getTexture(), cached);
    EXPECT_EQ(engine.http().pending(), 0u);
    EXPECT_EQ(hitsOf("/pic.png"), 1);
}

TEST_F(UINetSpriteTest, ASpriteRemovedBeforeTheAnswerIsLeftAlone)
{
    // Alone: the request is dropped and nothing is cached.
    auto alone = added("/pic.png");
    // Kept to show later that the texture was not replaced. Other sprites with the same
    // placeholder file share it, so it is compared with theirs too.
    const auto placeholder = alone->getPlaceholder()->getTexture();
    alone->removeFromParent();
    // Checked without running the loop: removal itself ends the wait and, with no other sprite
    // interested, drops the request.
    EXPECT_FALSE(alone->isPending());
    EXPECT_EQ(engine.http().pending(), 0u);
    // Gives a late answer at least 60 ms (30 rounds of 2 ms) and 30 frames in which to do harm
    // before the checks.
    for (int i = 0; i < 30; ++i) {
        engine.director().mainLoop(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(alone->getPlaceholder()->getTexture(), placeholder);
    EXPECT_EQ(textures.getTextureForKey(UINetSprite::textureKey(server.url("/pic.png"))), nullptr);

    // Beside one that stays: the answer goes to the one that stays only.
    auto leaving = added("/other.png");
    auto staying = added("/other.png");
    // The request is shared, so removing one sprite must not cancel it for the other.
    leaving->removeFromParent();
    ASSERT_TRUE(pumpUntil([&] { return !staying->isPending(); }));
    EXPECT_EQ(staying->getPlaceholder()->getContentSize(), (engine::Size{240, 80}));
    EXPECT_EQ(leaving->getPlaceholder()->getTexture(), placeholder);

    // Gone altogether before the answer.
    auto gone = added("/pic.png");
    gone->removeFromParent();
    // Lets go of the test's own reference as well, so a late answer must not count on the sprite
    // being there.
    gone.reset();
    EXPECT_TRUE(pumpUntil([&] { return idle(); }));
}

TEST_F(UINetSpriteTest, OnlyADecodableSuccessfulAnswerWithinTheCapIsTaken)
{
    // Each path fails for a different reason: a body that is no picture, a good picture with
    // status 404, one above the size cap, a path without a route, and a redirect.
    for (const char* path : {"/text", "/missing.png", "/huge.png", "/nowhere.png", "/moved.png"}) {
        SCOPED_TRACE(path);
        auto sprite = added(path);
        const auto placeholder = sprite->getPlaceholder()->getTexture();
        ASSERT_TRUE(pumpUntil([&] { return !sprite->isPending(); }));
        EXPECT_EQ(sprite->getPlaceholder()->getTexture(), placeholder);
        EXPECT_EQ(textures.getTextureForKey(UINetSprite::textureKey(server.url(path))), nullptr);
        // Nothing was cached, so a new sprite asks again.
        auto again = added(path);
        EXPECT_TRUE(again->isPending());
        // The second sprite must be finished too before the next path starts, so that no open
        // request carries over.
        ASSERT_TRUE(pumpUntil([&] { return !again->isPending(); }));
    }
    // One request from each of the two sprites: a failed answer is not remembered.
    EXPECT_EQ(hitsOf("/missing.png"), 2);
}

TEST_F(UINetSpriteTest, WithoutPlaceholderOrAddress)
{
    // No placeholder path: no child, no request, even with an address.
    auto bare = added("/pic.png", std::nullopt);
    EXPECT_TRUE(bare->getChildren().empty());
    EXPECT_FALSE(bare->isPending());
    // An empty path counts as no path.
    auto emptyPath = added("/pic.png", std::string());
    EXPECT_TRUE(emptyPath->getChildren().empty());
    EXPECT_EQ(engine.http().pending(), 0u);

    // No address: the placeholder stays.
    auto noUrl = UINetSprite::create(rt, {.defaultPath = "Auction/auction_btn_close.png"});
    EXPECT_TRUE(printed("UINetSprite::initWithUrl url is empty"));
    ASSERT_TRUE(noUrl->getPlaceholder());
    EXPECT_FALSE(noUrl->isPending());

    // A placeholder that does not load is replaced by the loading image.
    auto fallback = UINetSprite::create(rt, {.defaultPath = "missing.png"});
    ASSERT_TRUE(fallback->getPlaceholder());
    EXPECT_EQ(fallback->getPlaceholder()->getImageName(), UINetSprite::kFallbackImage);
    EXPECT_EQ(engine.http().pending(), 0u);
    // Neither of the first two sprites reached the server, though both had a good address.
    EXPECT_EQ(hitsOf("/pic.png"), 0);
}

TEST_F(UINetSpriteTest, TheAddressAndThePlaceholderPathArePrintedEscaped)
{
    const std::string hostile(testing_support::kHostileText);
    const std::string escaped(testing_support::kHostileEscaped);
    // The sprite is not kept or added to the scene; both lines are printed during creation.
    UINetSprite::create(rt, {.url = "http://" + hostile, .defaultPath = hostile + ".png"});
    EXPECT_TRUE(printed("UINetSprite::initUi defaultPath is = \t" + escaped + ".png"));
    EXPECT_TRUE(printed("UINetSprite::initWithUrl url key is = \tNET_SPRITEhttp://" + escaped));
}

}  // namespace
