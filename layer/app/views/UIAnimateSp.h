#pragma once
// A sprite that plays an animation cut from a grid image.
//
// Cell (c, r), counting from 0, column first, of an image cut into `row` rows
// and `column` columns is the rectangle (c x w, r x h, w, h) of the image's
// pixels (origin at its top-left corner), w = width / column, h = height / row.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Sprite.h"
#include "runtime/Runtime.h"

namespace layer {

namespace UIAnimateSp {

using Cell = std::pair<int, int>;  // (column, row)

// A sprite showing the first cell and already running the animation of the
// cells in order, `delay` seconds each (0.2), played `loop` times (-1, without
// end), then calling `callback` (without arguments) when given. `filePath` is
// a texture key of the cache or an image file. Row and column counts not above
// 0 fail a plain assertion; an image that does not load gives null; an empty
// cell list gives an empty sprite that runs nothing.
std::shared_ptr<engine::Sprite> genAnimateSprite(rt::Runtime& rt, const std::string& filePath,
                                                 const std::vector<Cell>& rowAndColumnIndexTable, int row, int column,
                                                 std::optional<float> delay = {}, std::optional<int> loop = {},
                                                 std::function<void()> callback = {});

}  // namespace UIAnimateSp

// Module "app.views.UIAnimateSp".
rt::Value loadUIAnimateSp(rt::Runtime& rt);

}  // namespace layer
