#include "BuildInEx/mediator/Bean/BIExchangeBase.h"

#include "BuildInEx/mediator/Bean/BIExUi.h"

namespace layer {
namespace {

constexpr float kTitleSize = 40;
constexpr float kButtonTitleSize = 32;
// From the panel's centre line to each foot button's centre.
constexpr float kButtonSpread = 200;

}  // namespace

void BIExchangeBase::addTitle(std::string_view text, float y)
{
    auto title = biex::label(text, kTitleSize, biex::kWhite, {0.5f, 0.5f});
    title->setName("title");
    title->setPosition(m_pSpriteBg->getContentSize().width / 2, y);
    m_pSpriteBg->addChild(title);
}

std::shared_ptr<engine::Sprite> BIExchangeBase::addStrip(std::string_view image, std::string name, float y)
{
    auto strip = biex::sprite(rt_, image);
    strip->setName(std::move(name));
    strip->setPosition(m_pSpriteBg->getContentSize().width / 2, y);
    m_pSpriteBg->addChild(strip);
    return strip;
}

void BIExchangeBase::addFootButtons(float y, const FootButton& left, const FootButton& right, const ClickHandler& click)
{
    const float centre = m_pSpriteBg->getContentSize().width / 2;
    const auto add = [&](const FootButton& spec, const char* image, float x) {
        auto button = biex::titledButton(rt_, image, spec.title, kButtonTitleSize, spec.tag, click);
        button->setName(spec.name);
        button->setPosition(x, y);
        m_pSpriteBg->addChild(button, 0, button->getTag());
    };
    add(left, "BuildInEx/btn_small_blue.png", centre - kButtonSpread);
    add(right, "BuildInEx/btn_redHint.png", centre + kButtonSpread);
}

}  // namespace layer
