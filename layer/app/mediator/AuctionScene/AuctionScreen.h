#pragma once
// The design screen that the auction's pages and popups are laid out on.

#include "engine/Geometry.h"

namespace layer::auction_screen {

inline constexpr float kWidth = 1280;
inline constexpr float kHeight = 720;
inline constexpr engine::Vec2 kCentre{kWidth / 2, kHeight / 2};

}  // namespace layer::auction_screen
