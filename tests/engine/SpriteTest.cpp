/*
 * Checks image decoding, the texture and frame caches, and the sprites and colour layer used on
 * top of them. Bytes are decoded into an image, the cache keeps the texture under its path or key,
 * and sprites share that texture and take their size from it or from a frame of it. Failed loads
 * are expected to give null and to leave the cache and existing sprites unchanged. The fixture
 * runs an engine over the real resource directory and a scratch one for files written by a test.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "engine/ClippingNode.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"

namespace {

using engine::Image;
using engine::LayerColor;
using engine::Rect;
using engine::Scale9Sprite;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;

// Gives an empty string when the file can't be opened, so the decode test asserts on that before
// it goes on.
std::string readRes(const std::string& name)
{
    std::ifstream in(std::string(LAYER_RES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SpriteTest : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(dir.path() / "writable" / name, std::ios::binary) << bytes;
    }

    // The order of these members matters: the engine is built from dir's path and textures from
    // the engine. Destruction runs the other way, so the directory is removed after the engine is
    // gone.
    engine_test::ScratchDir dir;
    engine::Engine eng{{dir.path() / "writable", LAYER_RES_DIR, {1280, 720}}};
    engine::TextureCache& textures = eng.director().getTextureCache();
};

TEST(Image, DecodesPngBytesAndRefusesBadData)
{
    const std::string png = readRes("BuildInEx/close_btn.png");
    ASSERT_FALSE(png.empty());
    const auto image = Image::decode(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 60);
    EXPECT_EQ(image->getHeight(), 60);
    EXPECT_EQ(image->getPixels().size(), 60u * 60u * 4u);
    EXPECT_EQ(image->pixelAt(59, 59).a, 255);
    // Valid columns are 0 to 59; a position outside the image gives transparent black instead of
    // an error.
    EXPECT_EQ(image->pixelAt(60, 0), (engine::Color4B{0, 0, 0, 0}));

    // Besides plain junk, the list has a PNG cut off after 40 bytes and one whose 8-byte signature
    // is right but is followed by zeros.
    const std::string bad[] = {"", "not an image", png.substr(0, 40), png.substr(0, 8) + std::string(200, '\0')};
    for (const std::string& bytes : bad) {
        EXPECT_FALSE(Image::decode(bytes)) << bytes.size() << " bytes";
    }
}

// A grey PNG of the size, all black.
std::string blackPng(int width, int height)
{
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::string png;
    // Without captures the lambda converts to the plain function pointer stb wants, so the target
    // string travels through the context pointer. It appends, so output handed over in several
    // pieces would still be joined.
    auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    stbi_write_png_to_func(append, &png, width, height, 1, pixels.data(), width);
    return png;
}

TEST(Image, RefusesImagesDeclaringTooManyPixels)
{
    // A small file whose header declares 20000x20000 (IHDR width, height).
    std::string huge = blackPng(1, 1);
    // The replacements below change bytes 16 to 23, so the header must reach that far.
    ASSERT_GT(huge.size(), 24u);
    // The length is given because the first byte is zero and would otherwise end the string.
    // 0x4e20 is 20000, high byte first as PNG stores it.
    const std::string side("\x00\x00\x4e\x20", 4);
    huge.replace(16, 4, side);
    huge.replace(20, 4, side);
    EXPECT_FALSE(Image::decode(huge));

    // This height is what the pixel budget allows at width 4096, so the extra column takes the
    // image over the limit.
    EXPECT_FALSE(Image::decode(blackPng(4097, static_cast<int>(Image::kMaxPixels / 4096))));
    // Within the budget one side may exceed 4096.
    const auto wide = Image::decode(blackPng(8192, 2));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->getWidth(), 8192);
}

TEST_F(SpriteTest, SpritesTakeTheSizeOfTheirImage)
{
    const struct {
        const char* path;
        Size size;
    } cases[] = {
        {"public/dialog_bg_style_6.png", {82, 206}}, {"BuildInEx/close_btn.png", {60, 60}},
        {"BuildInEx/btn_redHint.png", {200, 70}},    {"BuildInEx/btn_redgray.png", {200, 70}},
        {"BuildInEx/btn_small_blue.png", {200, 70}}, {"BuildInEx/TelInput1.png", {800, 80}},
        {"BuildInEx/TelInput2.png", {800, 140}},     {"BuildInEx/TelInput3.png", {800, 70}},
        {"BuildInEx/Input3.png", {800, 70}},         {"BuildInEx/auction_sp_offer_edit2.png", {400, 60}},
        {"BuildInEx/RechargeTelBg.png", {240, 240}}, {"BuildInEx/RewardDefault.png", {200, 200}},
    };
    for (const auto& c : cases) {
        auto sprite = Sprite::create(textures, c.path);
        ASSERT_TRUE(sprite) << c.path;
        EXPECT_EQ(sprite->getContentSize(), c.size) << c.path;
        EXPECT_EQ(sprite->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
        EXPECT_EQ(sprite->getImageName(), c.path);
    }
    // Loaded once, under the resolved path.
    EXPECT_EQ(textures.textureCount(), std::size(cases));
    EXPECT_EQ(Sprite::create(textures, "BuildInEx/close_btn.png")->getTexture(),
              textures.getTextureForKey("BuildInEx/close_btn.png"));
    EXPECT_EQ(textures.textureCount(), std::size(cases));
}

TEST_F(SpriteTest, MissingOrCorruptImagesGiveNoSprite)
{
    // Here the file is found but fails to decode, unlike nope.png, which is not found.
    write("corrupt.png", "\x89PNG\r\n\x1a\n garbage");
    for (const char* path : {"nope.png", "corrupt.png", ""}) {
        EXPECT_FALSE(textures.addImage(std::string_view(path))) << path;
        EXPECT_FALSE(Sprite::create(textures, path)) << path;
        EXPECT_FALSE(Scale9Sprite::create(textures, path)) << path;
    }
    EXPECT_EQ(textures.textureCount(), 0u);
    EXPECT_FALSE(Sprite::createWithTexture(nullptr));
    EXPECT_FALSE(Sprite::createWithSpriteFrameName(eng.director().getSpriteFrameCache(), "nope"));

    // A failed load leaves a sprite as it was.
    auto sprite = Sprite::create(textures, "BuildInEx/close_btn.png");
    EXPECT_FALSE(sprite->setTexture(textures, "nope.png"));
    EXPECT_EQ(sprite->getContentSize(), (Size{60, 60}));
    EXPECT_EQ(sprite->getImageName(), "BuildInEx/close_btn.png");
}

TEST_F(SpriteTest, TexturesFromBytesFramesAndRemoval)
{
    const std::string png = readRes("BuildInEx/btn_redHint.png");
    auto texture = textures.addImage(png, "mem:button");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getContentSize(), (Size{200, 70}));
    // The same bytes fail under a fresh key below, so this success shows that the texture already
    // kept is returned and the new bytes are not used.
    EXPECT_EQ(textures.addImage(std::string_view("junk"), "mem:button"), texture) << "an existing key wins";
    EXPECT_FALSE(textures.addImage(std::string_view("junk"), "mem:junk"));

    auto& frames = eng.director().getSpriteFrameCache();
    frames.addSpriteFrame(SpriteFrame::create(texture, Rect{0, 0, 100, 35}), "half.png");
    auto fromFrame = Sprite::createWithSpriteFrameName(frames, "half.png");
    ASSERT_TRUE(fromFrame);
    EXPECT_EQ(fromFrame->getContentSize(), (Size{100, 35}));
    EXPECT_EQ(fromFrame->getTexture(), texture);
    EXPECT_EQ(fromFrame->getImageName(), "half.png");
    EXPECT_EQ(Sprite::createWithTexture(texture)->getContentSize(), (Size{200, 70}));

    // Removal drops only the cache's own reference; the sprite's shared pointer keeps the texture
    // alive.
    textures.removeTextureForKey("mem:button");
    EXPECT_FALSE(textures.getTextureForKey("mem:button"));
    EXPECT_EQ(fromFrame->getTexture(), texture) << "sprites keep their texture";
}

TEST_F(SpriteTest, NineSliceRecordsInsetsAndPreferredSize)
{
    // The rectangle is the stretchable middle: in the 82 x 206 image it leaves 20 at the left and
    // right and 98 above and below.
    const Rect insets{20, 98, 42, 10};
    auto panel = Scale9Sprite::create(textures, "public/dialog_bg_style_6.png", insets);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getCapInsets(), insets);
    EXPECT_EQ(panel->getOriginalSize(), (Size{82, 206}));
    EXPECT_EQ(panel->getPreferredSize(), (Size{82, 206}));
    panel->setPreferredSize({980, 590});
    EXPECT_EQ(panel->getContentSize(), (Size{980, 590}));
    EXPECT_EQ(panel->getOriginalSize(), (Size{82, 206}));

    auto plain = Scale9Sprite::create(textures, "BuildInEx/RechargeTelBg.png");
    // With no insets given, the middle third is used: 240 / 3 = 80 for both the offset and the
    // size.
    EXPECT_EQ(plain->getEffectiveCapInsets(), (Rect{80, 80, 80, 80}));
}

TEST_F(SpriteTest, DumpLinesShowWhatThePlayerSees)
{
    auto scene = engine::Scene::create();
    auto dim = LayerColor::create({0, 0, 0, 128}, eng.director());
    auto panel = Scale9Sprite::create(textures, "public/dialog_bg_style_6.png", Rect{20, 98, 42, 10});
    panel->setPreferredSize({980, 590});
    panel->setPosition(640, 360);
    panel->setName("m_pSpriteBg");
    auto close = Sprite::create(textures, "BuildInEx/close_btn.png");
    close->setColor({0xbe, 0xbe, 0xbe});
    close->setFlippedX(true);
    close->setVisible(false);
    auto clip = engine::ClippingRectangleNode::create(Rect{0, 0, 10, 20});
    // The dump lists children by z order and, for equal z, in the order added: clip is added last
    // but has z 0, so it comes before panel with z 1.
    scene->addChild(dim);
    scene->addChild(panel, 1);
    panel->addChild(close, 2, 0);
    scene->addChild(clip);
    EXPECT_EQ(scene->dump(),
              "Scene name=\"\" tag=-1 z=0 pos=(0,0) size=(0,0)\n"
              "  LayerColor name=\"\" tag=-1 z=0 pos=(0,0) size=(1280,720) color=(0,0,0,128)\n"
              "  ClippingRectangleNode name=\"\" tag=-1 z=0 pos=(0,0) size=(0,0) clip=(0,0,10,20)\n"
              "  Scale9Sprite name=\"m_pSpriteBg\" tag=-1 z=1 pos=(640,360) size=(980,590) "
              "image=\"public/dialog_bg_style_6.png\" capInsets=(20,98,42,10)\n"
              "    Sprite name=\"\" tag=0 z=2 pos=(0,0) size=(60,60) hidden color=(190,190,190) "
              "image=\"BuildInEx/close_btn.png\" flipX\n");
}

TEST_F(SpriteTest, ColourLayerIsPlacedByItsLowerLeftCorner)
{
    auto layer = LayerColor::create({0xEC, 0xE1, 0xC4, 255}, 300, 200);
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->getBoundingBox(), (Rect{10, 20, 300, 200}));
    // An anchor of (1,1) would move an ordinary node's box to (-290,-180); the layer ignores it
    // for placement.
    layer->setAnchorPoint({1, 1});
    EXPECT_EQ(layer->getBoundingBox(), (Rect{10, 20, 300, 200}));
    EXPECT_EQ(layer->getColor4B(), (engine::Color4B{0xEC, 0xE1, 0xC4, 255}));
}

}  // namespace
