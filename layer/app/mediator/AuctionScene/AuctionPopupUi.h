#pragma once
// What the auction's popups share: their colours, the dimmed backdrop with the
// yellow frame and its close button, one-line texts of coloured runs, the
// text fields, and the list a popup rebuilds.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/mediator/AuctionScene/AuctionScreen.h"
#include "app/utilities/GenUiUtil.h"
#include "engine/Geometry.h"
#include "engine/ListView.h"
#include "engine/Node.h"
#include "engine/TextField.h"
#include "runtime/Runtime.h"

namespace layer::auction_popup {

inline constexpr engine::Color3B kGrey{0x4a, 0x4a, 0x4a};
inline constexpr engine::Color3B kOrange{0xff, 0x7e, 0x00};
inline constexpr engine::Color3B kWhite{0xff, 0xff, 0xff};
inline constexpr engine::Color3B kBlack{0x00, 0x00, 0x00};

// A descriptor colour of `c`.
inline UiColor uiColor(engine::Color3B c) { return {c.r, c.g, c.b}; }

// The backdrop "bg" (the screen generator's default colour layer: it dims the
// page and takes no touches) and the stretched yellow frame "frame" of `size`
// centred on the screen; with `closeButton`, also "btnClose" at the frame's
// top-right corner with its cross "closeSp" on it.
UiList frameUis(engine::Size size, bool closeButton);

// Where the frame of `size` has its corners.
inline float frameLeft(engine::Size size) { return auction_screen::kCentre.x - size.width / 2; }
inline float frameRight(engine::Size size) { return auction_screen::kCentre.x + size.width / 2; }
inline float frameTop(engine::Size size) { return auction_screen::kCentre.y + size.height / 2; }
inline float frameBottom(engine::Size size) { return auction_screen::kCentre.y - size.height / 2; }

// A button's caption, drawn as its title in the system font.
void setCaption(const std::shared_ptr<engine::Node>& button, std::string_view caption, float fontSize);

struct TextRun {
    std::string text;
    engine::Color3B color;
};
// A one-line text of runs in the system font: one label per run, side by side
// in one node as large as the line and anchored at its centre.
std::shared_ptr<engine::Node> textLine(rt::Runtime& rt, const std::vector<TextRun>& runs, float fontSize);
// The text of such a line, run after run.
std::string textOfLine(const engine::Node& line);

// A text field of `size`, font size 32, black text, grey placeholder,
// top-aligned, in the system font; `maxLength` turns the limit on.
std::shared_ptr<engine::TextField> textField(rt::Runtime& rt, engine::Size size, std::string_view placeholder,
                                             std::optional<int> maxLength);

// A new vertical list of `size`, bouncing and taking touches, kept in `kept`;
// the list kept before is forgotten when the engine has freed it, else
// removed with cleanup.
std::shared_ptr<engine::ListView> renewList(rt::Runtime& rt, std::weak_ptr<engine::ListView>& kept, engine::Size size);

}  // namespace layer::auction_popup
