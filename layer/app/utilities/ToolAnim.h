#pragma once
// Frame animations from named sprite frames of the engine's sprite-frame
// cache (the caller loads the sprite sheet first). Frame i (from 1) is named
// prefix + i written with at least two digits + ".png": p01.png … p09.png,
// p10.png, p11.png, … p100.png.
//
// A name missing from the cache leaves its frame out of the animation; when
// frame 1 is missing, createAni's sprite is empty and createAniEx's first
// frame is null.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Action.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "runtime/Runtime.h"

namespace layer {

namespace ToolAnim {

// Gets the node that ran the action.
using Callback = std::function<void(const std::shared_ptr<engine::Node>& node)>;

// The frame name of index i.
std::string frameName(std::string_view prefix, int index);

// (action, sprite of frame 1): the animation of `frameCount` frames,
// `delayPerUnit` seconds each, played `loops` times (1 when absent, -1 without
// end), followed by a call of `callback` when given. The action is not
// started. An empty prefix, a count or delay not above 0 fails an assertion
// with "ToolAnim:createAni1:invalid parameters".
std::pair<engine::ActionPtr, std::shared_ptr<engine::Sprite>> createAni(rt::Runtime& rt, std::string_view format,
                                                                        int frameCount, float delayPerUnit,
                                                                        std::optional<int> loops = {},
                                                                        Callback callback = {});

// (action, sprite frame of frame 1): as createAni, frame i showing for
// delayUnits[i] x delayPerUnit seconds, with an empty user-information record.
// The checks of createAni, and `delayUnits` must have `frameCount` entries;
// else the assertion text is "ToolAnim:createAni2:invalid parameters".
std::pair<engine::ActionPtr, std::shared_ptr<engine::SpriteFrame>> createAniEx(rt::Runtime& rt, std::string_view format,
                                                                               int frameCount, float delayPerUnit,
                                                                               const std::vector<float>& delayUnits,
                                                                               std::optional<int> loops = {},
                                                                               Callback callback = {});

}  // namespace ToolAnim

// Module "app.utilities.ToolAnim": nothing global; callers use the functions.
rt::Value loadToolAnim(rt::Runtime& rt);

}  // namespace layer
