/*
 * Checks three widgets that show parts of images: an animated sprite, a text made of glyph cells
 * and a round clipping node. The tests compare the texture rectangles, positions and sizes the
 * widgets compute, with images taken from the texture cache or from files. The animation is driven
 * by stepping the director, and the clipping is probed point by point through world coordinates.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <memory>
#include <string>
#include <vector>

#include "app/views/CMImageFont.h"
#include "app/views/UIAnimateSp.h"
#include "app/views/UICircleNode.h"
#include "engine/DrawNode.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

// A PNG of w x h opaque pixels.
std::string pngBytes(int w, int h)
{
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(w * h * 4), 200);
    std::string out;
    // The writer hands its output to the callback, which appends it to the string; w * 4 is the
    // length of a row in bytes.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        },
        &out, w, h, 4, pixels.data(), w * 4);
    return out;
}

class ImageWidgetsTest : public testing_support::LayerTest {
protected:
    ImageWidgetsTest() { engine.director().runWithScene(scene); }

    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
    engine::TextureCache& textures = engine.director().getTextureCache();
};

TEST_F(ImageWidgetsTest, AnimateSpriteCutsGridCellsAndPlaysThemInOrder)
{
    // The made image is stored under the key "grid", and genAnimateSprite is then given that key
    // where a file name could stand.
    ASSERT_TRUE(textures.addImage(pngBytes(300, 200), "grid"));
    int ended = 0;
    // Cells are {column, row}, followed by the number of rows and then of columns. 300 x 200 in 2
    // rows and 3 columns gives cells of 100 x 100, so {2, 1} starts at (200, 100).
    auto sprite
        = layer::UIAnimateSp::genAnimateSprite(rt, "grid", {{0, 0}, {2, 1}, {1, 0}}, 2, 3, 0.1f, 2, [&] { ++ended; });
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getTextureRect(), (engine::Rect{0, 0, 100, 100}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u) << "already running";
    scene->addChild(sprite);
    std::vector<engine::Rect> shown;
    engine.director().mainLoop(0.05f);
    // Two rounds of three cells take six steps of 0.1 s. The rectangle is read before each step,
    // and the last step finishes the second round, which calls the end callback once.
    for (int i = 0; i < 6; ++i) {
        shown.push_back(sprite->getTextureRect());
        engine.director().mainLoop(0.1f);
    }
    const std::vector<engine::Rect> expected = {{0, 0, 100, 100}, {200, 100, 100, 100}, {100, 0, 100, 100},
                                                {0, 0, 100, 100}, {200, 100, 100, 100}, {100, 0, 100, 100}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(ended, 1);

    // Defaults: 0.2 s a cell, without end; an image file loads into the cache.
    auto halves = layer::UIAnimateSp::genAnimateSprite(rt, "Auction/auction_btn_red.png", {{0, 0}, {1, 0}}, 1, 2);
    ASSERT_TRUE(halves);
    scene->addChild(halves);
    std::vector<float> lefts;
    engine.director().mainLoop(0.1f);
    for (int i = 0; i < 5; ++i) {
        lefts.push_back(halves->getTextureRect().origin.x);
        engine.director().mainLoop(0.2f);
    }
    // One row of two columns cuts the 240 wide image into halves of 120. The fifth sample is in
    // the third round, and the action is still running.
    EXPECT_EQ(lefts, (std::vector<float>{0, 120, 0, 120, 0}));
    EXPECT_EQ(halves->getNumberOfRunningActions(), 1u);

    // A missing image gives a null pointer, no cells give a sprite without an action, and zero
    // rows are refused with an error.
    EXPECT_EQ(layer::UIAnimateSp::genAnimateSprite(rt, "missing.png", {{0, 0}}, 1, 1), nullptr);
    EXPECT_EQ(layer::UIAnimateSp::genAnimateSprite(rt, "grid", {}, 1, 1)->getNumberOfRunningActions(), 0u);
    EXPECT_THROW(layer::UIAnimateSp::genAnimateSprite(rt, "grid", {{0, 0}}, 0, 1), rt::AssertionError);
}

TEST_F(ImageWidgetsTest, ImageFontPlacesGlyphCellsAndLeavesUnknownBytesEmpty)
{
    // auction_btn_red.png is 240 x 80: ten cells of 24 x 80.
    auto font = layer::CMImageFont::create(rt, "Auction/auction_btn_red.png", "0,1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(font->getString(), "");
    EXPECT_TRUE(font->isCascadeOpacityEnabled());
    font->setString("1x3");
    EXPECT_EQ(font->getString(), "1x3");
    const auto& glyphs = font->getChildren();
    // The unknown "x" makes no sprite but keeps its place: "3" is put at 2 * 24 = 48, and the
    // width is 3 * 24 = 72.
    ASSERT_EQ(glyphs.size(), 2u);
    auto first = std::dynamic_pointer_cast<engine::Sprite>(glyphs[0]);
    auto third = std::dynamic_pointer_cast<engine::Sprite>(glyphs[1]);
    EXPECT_EQ(first->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(first->getAnchorPoint(), (engine::Vec2{0, 0}));
    EXPECT_EQ(first->getTextureRect(), (engine::Rect{24, 0, 24, 80}));  // "1" is cell 2
    EXPECT_EQ(third->getPosition(), (engine::Vec2{48, 0}));
    EXPECT_EQ(third->getTextureRect(), (engine::Rect{72, 0, 24, 80}));
    EXPECT_EQ(font->getContentSize(), (engine::Size{72, 80}));

    // The empty text removes the glyphs and keeps the size; no known byte gives 0 x 0.
    font->setString("");
    EXPECT_TRUE(font->getChildren().empty());
    EXPECT_EQ(font->getContentSize(), (engine::Size{72, 80}));
    font->setString("ab");
    EXPECT_EQ(font->getContentSize(), (engine::Size{0, 0}));

    // Empty items count, a repeated glyph keeps its later cell, longer items never match.
    auto odd = layer::CMImageFont::create(rt, "Auction/auction_btn_red.png", ",a,b,a,10");
    // The empty first item counts, so five items cut 240 into cells of 48. "a" is item 2 and item
    // 4, and the later one wins.
    EXPECT_EQ(odd->getGlyphCount(), 5);
    EXPECT_EQ(odd->cellOf("a"), 4);
    EXPECT_EQ(odd->cellOf("b"), 3);
    // Text is matched byte by byte, so "1" and "0" find nothing although "10" is an item. They
    // still take up two cells, which puts "a" at 96 and makes the width 144.
    odd->setString("10a");
    ASSERT_EQ(odd->getChildren().size(), 1u);
    EXPECT_EQ(odd->getChildren()[0]->getPosition(), (engine::Vec2{96, 0}));  // cells of 48
    EXPECT_EQ(odd->getContentSize(), (engine::Size{144, 80}));

    auto digit = font->createNumSprite("Auction/auction_btn_red.png", 10);
    // Cells count from 1: the tenth starts at 9 * 24 = 216.
    EXPECT_EQ(digit->getTextureRect(), (engine::Rect{216, 0, 24, 80}));
    EXPECT_EQ(font->createNumSprite("missing.png", 1), nullptr);
}

TEST_F(ImageWidgetsTest, CircleNodeShowsItsChildrenOnlyInsideTheDisc)
{
    auto circle = layer::UICircleNode::create(rt, 240, "Auction/auction_btn_close.png");
    EXPECT_EQ(circle->getContentSize(), (engine::Size{240, 240}));
    EXPECT_EQ(circle->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    ASSERT_EQ(circle->getChildren().size(), 1u);
    EXPECT_EQ(circle->getChildren()[0], circle->getSprite());
    EXPECT_EQ(circle->getSprite()->getPosition(), (engine::Vec2{120, 120}));
    auto disc = std::dynamic_pointer_cast<engine::DrawNode>(circle->getStencil());
    ASSERT_TRUE(disc);
    ASSERT_EQ(disc->getPolygons().size(), 1u);
    const auto& points = disc->getPolygons()[0].points;
    // 90 points are one for every 4 degrees. The first is straight above the centre, at 120 + 120
    // = 240.
    ASSERT_EQ(points.size(), 90u);
    EXPECT_NEAR(points[0].x, 120, 1e-3);  // starts at pi/2
    EXPECT_NEAR(points[0].y, 240, 1e-3);
    EXPECT_EQ(disc->getPolygons()[0].fill, (engine::Color4F{1, 1, 1, 1}));

    circle->setPosition(400, 300);
    scene->addChild(circle);
    auto corner = engine::Node::create();
    corner->setContentSize({30, 30});
    circle->addChild(corner);
    auto middle = engine::Node::create();
    middle->setContentSize({30, 30});
    middle->setPosition(105, 105);
    circle->addChild(middle);
    // No point of the corner square shows; the middle one does.
    int cornerShown = 0;
    // The corner square's nearest point to the centre, (30, 30), is 90 away on both axes, about
    // 127, and so outside the radius of 120. The middle square reaches about 21 from the centre.
    for (float x = 0; x <= 30; x += 2) {
        for (float y = 0; y <= 30; y += 2) {
            cornerShown += corner->containsWorldPoint(corner->convertToWorldSpace({x, y})) ? 1 : 0;
        }
    }
    EXPECT_EQ(cornerShown, 0);
    EXPECT_TRUE(middle->containsWorldPoint(middle->convertToWorldSpace({0, 0})));
    EXPECT_TRUE(middle->containsWorldPoint(middle->convertToWorldSpace({30, 30})));

    auto plain = layer::UICircleNode::create(rt, 100);
    // Without an image the sprite still exists, but has no texture.
    EXPECT_EQ(plain->getSprite()->getTexture(), nullptr);
}

}  // namespace
