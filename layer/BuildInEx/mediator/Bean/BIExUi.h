#pragma once
// What the exchange center's popups share: font, colours, host texts, toasts,
// the click sound, labels in a row, image buttons, edit boxes, closing the
// overlay and the wait for an answer.

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/EditBox.h"
#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "runtime/Runtime.h"

namespace layer::biex {

inline constexpr char kFont[] = "Arial";
inline constexpr char kClickSound[] = "BuildInEx/Audio_Button_Click.ogg";
inline constexpr char kHostSection[] = "ExchangeScene";
inline constexpr engine::Color3B kTextColor{0x2f, 0x42, 0x64};
inline constexpr engine::Color3B kHighlightColor{0x93, 0x43, 0x02};
inline constexpr engine::Color3B kRed{0xff, 0x00, 0x00};
inline constexpr engine::Color3B kDarkRed{0x8b, 0x00, 0x00};
inline constexpr engine::Color3B kBlue{0x00, 0x00, 0xff};
inline constexpr engine::Color3B kWhite{0xff, 0xff, 0xff};
inline constexpr engine::Color3B kPressedTint{0xbe, 0xbe, 0xbe};
// Seconds of toasts.
inline constexpr double kToastSeconds = 2.0;
// Bytes of a phone number.
inline constexpr std::size_t kPhoneBytes = 11;
// Seconds a confirmation waits for the answer to its exchange request.
inline constexpr float kAnswerTimeoutSeconds = 30.0f;

// The host's text of `key` in the section "ExchangeScene"; "" when it has none.
std::string hostText(rt::Runtime& rt, std::string_view key);
// SHOW_TOAST of COMMON_EVENTS with the text and 2.0 seconds.
void showToast(rt::Runtime& rt, std::string_view text);
// The click sound "BuildInEx/Audio_Button_Click.ogg" on the engine's audio engine.
void playClickSound(rt::Runtime& rt);
// What is wrong with a typed phone number: `emptyText` when it is empty,
// "手机号码错误" when it is not 11 bytes long; null when nothing is.
const char* phoneProblem(std::string_view number, const char* emptyText);
// CloseBuildInEx on the facade: the oldest exchange overlay closes.
void closeOverlay(rt::Runtime& rt);

// A system-font ("Arial") label, anchored at `anchor`; `wrap` sets its
// dimensions (a wrapped box) when not empty.
std::shared_ptr<engine::Label> label(std::string_view text, float size, engine::Color3B color,
                                     engine::Vec2 anchor = {0, 0.5f}, engine::Size wrap = {});

struct Piece {
    std::string_view text;
    engine::Color3B color;
};
// Labels that follow one another, `gap` apart, from `start` (their left end,
// vertically centred), added to `parent`; gives the x after the last.
float row(engine::Node& parent, engine::Vec2 start, float size, std::initializer_list<Piece> pieces, float gap = 0);

// An image a popup needs is missing: the popup is not made (see popupOrNull).
class MissingImage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The popup `make` builds; null, with the line of the missing image on the
// console, when an image it needs does not load.
std::shared_ptr<engine::Node> popupOrNull(rt::Runtime& rt, const std::function<std::shared_ptr<engine::Node>()>& make);

// A sprite of an image the popups need; a missing one throws MissingImage
// "<BuildInEx | image - cannot load \"<path>\"".
std::shared_ptr<engine::Sprite> sprite(rt::Runtime& rt, std::string_view path);
std::shared_ptr<engine::Scale9Sprite> scale9Sprite(rt::Runtime& rt, std::string_view path, engine::Rect capInsets);

// An image button with the tag; pressed, it shows its image tinted grey
// (0xbe, 0xbe, 0xbe). `onClick` gets the button; an empty one fails an
// assertion. A missing image throws MissingImage.
std::shared_ptr<engine::Button> imageButton(rt::Runtime& rt, std::string_view image, int tag,
                                            std::function<void(const std::shared_ptr<engine::Button>&)> onClick,
                                            std::string_view disabledImage = {});
// The same, titled in "Arial" at `titleSize`.
std::shared_ptr<engine::Button> titledButton(rt::Runtime& rt, std::string_view image, std::string_view title,
                                             float titleSize, int tag,
                                             std::function<void(const std::shared_ptr<engine::Button>&)> onClick);

struct InputSpec {
    std::string_view name;
    float fontSize;
    std::string_view placeholder;
    int maxLength;
    engine::EditBox::InputMode mode;
};
// An edit box of `size` on "BuildInEx/auction_sp_offer_edit2.png", in "Arial",
// returning with Done. A missing image throws MissingImage
// "<`who` - cannot load \"BuildInEx/auction_sp_offer_edit2.png\"".
std::shared_ptr<engine::EditBox> inputBox(rt::Runtime& rt, engine::Size size, const InputSpec& spec,
                                          std::string_view who);

// A confirmation's wait for the answer to its exchange request: it raises the
// loading counter once when it begins and lowers it once when it ends, however
// it ends (answer, refusal, time-out, the popup leaving the screen).
class AnswerWait {
public:
    AnswerWait() = default;
    AnswerWait(const AnswerWait&) = delete;
    AnswerWait& operator=(const AnswerWait&) = delete;

    bool waiting() const { return waiting_; }
    // Raises the counter and starts the time-out, tied weakly to `owner`; an
    // empty `onTimeout` fails an assertion.
    void begin(rt::Runtime& rt, const std::shared_ptr<const engine::Node>& owner, std::function<void()> onTimeout);
    // Lowers the counter and stops the time-out; nothing when not waiting.
    void end(rt::Runtime& rt);

private:
    bool waiting_ = false;
    engine::Scheduler::EntryId timeout_ = 0;
};

}  // namespace layer::biex
