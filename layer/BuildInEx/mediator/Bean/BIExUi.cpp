#include "BuildInEx/mediator/Bean/BIExUi.h"

#include <string>

#include "BuildInEx/event/BuildInExEvents.h"
#include "BuildInEx/mediator/Bean/BIExLoadingMgr.h"
#include "app/event/CommonEvent.h"
#include "app/managers/ZZFacade.h"
#include "engine/Engine.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/HostStrings.h"

namespace layer::biex {
namespace {

constexpr char kInputImage[] = "BuildInEx/auction_sp_offer_edit2.png";

[[noreturn]] void missingImage(std::string_view path)
{
    throw MissingImage("<BuildInEx | image - cannot load \"" + std::string(path) + "\"");
}

}  // namespace

std::shared_ptr<engine::Node> popupOrNull(rt::Runtime& rt, const std::function<std::shared_ptr<engine::Node>()>& make)
{
    try {
        return make();
    } catch (const MissingImage& missing) {
        rt.engine().console().print(missing.what());
        return nullptr;
    }
}

std::string hostText(rt::Runtime& rt, std::string_view key) { return hostString(rt, key, kHostSection); }

void showToast(rt::Runtime& rt, std::string_view text)
{
    facade(rt)->dispatchCustomEvent(CommonEvents::SHOW_TOAST, {std::string(text), kToastSeconds});
}

void playClickSound(rt::Runtime& rt) { rt.engine().audio().play(kClickSound); }

const char* phoneProblem(std::string_view number, const char* emptyText)
{
    if (number.empty())
        return emptyText;
    if (number.size() != kPhoneBytes)
        return "手机号码错误";
    return nullptr;
}

void closeOverlay(rt::Runtime& rt) { facade(rt)->dispatchCustomEvent(std::string(BuildInEx_Events::CloseBuildInEx)); }

std::shared_ptr<engine::Label> label(std::string_view text, float size, engine::Color3B color, engine::Vec2 anchor,
                                     engine::Size wrap)
{
    auto made = engine::Label::createWithSystemFont(text, kFont, size, wrap);
    made->setColor(color);
    made->setAnchorPoint(anchor);
    return made;
}

float row(engine::Node& parent, engine::Vec2 start, float size, std::initializer_list<Piece> pieces, float gap)
{
    float x = start.x;
    for (const Piece& piece : pieces) {
        auto part = label(piece.text, size, piece.color);
        part->setPosition(x, start.y);
        parent.addChild(part);
        x += part->getContentSize().width + gap;
    }
    return pieces.size() ? x - gap : x;
}

std::shared_ptr<engine::Sprite> sprite(rt::Runtime& rt, std::string_view path)
{
    auto made = engine::Sprite::create(rt.engine().director().getTextureCache(), path);
    if (!made)
        missingImage(path);
    return made;
}

std::shared_ptr<engine::Scale9Sprite> scale9Sprite(rt::Runtime& rt, std::string_view path, engine::Rect capInsets)
{
    auto made = engine::Scale9Sprite::create(rt.engine().director().getTextureCache(), path, capInsets);
    if (!made)
        missingImage(path);
    return made;
}

std::shared_ptr<engine::Button> imageButton(rt::Runtime& rt, std::string_view image, int tag,
                                            std::function<void(const std::shared_ptr<engine::Button>&)> onClick,
                                            std::string_view disabledImage)
{
    check(static_cast<bool>(onClick), "BuildInEx", "imageButton", "onClick is empty");
    auto button = engine::Button::create(rt.engine().director(), image, image, disabledImage);
    if (!button)
        missingImage(disabledImage.empty() ? image : std::string(image) + "\" or \"" + std::string(disabledImage));
    button->setTag(tag);
    button->addTouchEventListener(
        [](const std::shared_ptr<engine::Widget>& sender, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::Began)
                sender->setColor(kPressedTint);
            else if (type != engine::Widget::TouchEventType::Moved)
                sender->setColor(kWhite);
        });
    button->addClickEventListener([onClick = std::move(onClick)](const std::shared_ptr<engine::Widget>& sender) {
        if (auto pressed = std::dynamic_pointer_cast<engine::Button>(sender))
            onClick(pressed);
    });
    return button;
}

std::shared_ptr<engine::Button> titledButton(rt::Runtime& rt, std::string_view image, std::string_view title,
                                             float titleSize, int tag,
                                             std::function<void(const std::shared_ptr<engine::Button>&)> onClick)
{
    auto button = imageButton(rt, image, tag, std::move(onClick));
    button->setTitleFontName(kFont);
    button->setTitleFontSize(titleSize);
    button->setTitleText(title);
    return button;
}

std::shared_ptr<engine::EditBox> inputBox(rt::Runtime& rt, engine::Size size, const InputSpec& spec,
                                          std::string_view who)
{
    auto box = engine::EditBox::create(rt.engine().director(), size, kInputImage);
    if (!box)
        throw MissingImage("<" + std::string(who) + " - cannot load \"" + kInputImage + "\"");
    box->setName(std::string(spec.name));
    box->setFont(kFont, spec.fontSize);
    box->setPlaceHolder(spec.placeholder);
    box->setMaxLength(spec.maxLength);
    box->setInputMode(spec.mode);
    box->setReturnType(engine::EditBox::ReturnType::Done);
    return box;
}

void AnswerWait::begin(rt::Runtime& rt, const std::shared_ptr<const engine::Node>& owner,
                       std::function<void()> onTimeout)
{
    check(static_cast<bool>(onTimeout), "AnswerWait", "begin", "onTimeout is empty");
    if (waiting_)
        return;
    loadingMgr(rt)->show();
    waiting_ = true;
    timeout_ = rt.engine().director().getScheduler().scheduleOnce(
        [onTimeout = std::move(onTimeout)](float) { onTimeout(); }, kAnswerTimeoutSeconds, owner);
}

void AnswerWait::end(rt::Runtime& rt)
{
    if (!waiting_)
        return;
    waiting_ = false;
    rt.engine().director().getScheduler().unschedule(timeout_);
    loadingMgr(rt)->hide();
}

}  // namespace layer::biex
