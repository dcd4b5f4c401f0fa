#include "BuildInEx/mediator/Bean/BIExPopupFrame.h"

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/mediator/Bean/BIExUi.h"
#include "engine/Engine.h"
#include "engine/EventListenerTouch.h"

namespace layer {
namespace {

constexpr char kPanelImage[] = "public/dialog_bg_style_6.png";
constexpr char kCloseImage[] = "BuildInEx/close_btn.png";
const engine::Rect kPanelInsets{20, 98, 42, 10};
// From the panel's top-right corner to the close button's.
constexpr float kCloseInset = 10;

}  // namespace

void BIExPopupFrame::createFrame(engine::Size size)
{
    auto& director = rt_.engine().director();
    const engine::Size screen = director.getVisibleSize();
    setContentSize(screen);

    m_pShadow = engine::LayerColor::create(engine::Color4B{0, 0, 0, 128}, screen);
    m_pShadow->setName("m_pShadow");
    addChild(m_pShadow);

    m_pSpriteBg = biex::scale9Sprite(rt_, kPanelImage, kPanelInsets);
    m_pSpriteBg->setName("m_pSpriteBg");
    m_pSpriteBg->setPreferredSize(size);
    m_pSpriteBg->setPosition(screen.width / 2, screen.height / 2);
    addChild(m_pSpriteBg);

    m_pMenuItemClose
        = biex::imageButton(rt_, kCloseImage, BuildInExRuleDescTag::Close, clickTo(&BIExPopupFrame::onClick));
    m_pMenuItemClose->setName("m_pMenuItemClose");
    m_pMenuItemClose->setAnchorPoint({1, 1});
    m_pSpriteBg->addChild(m_pMenuItemClose, 1, m_pMenuItemClose->getTag());

    auto swallow = engine::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](engine::Touch&, engine::Event&) { return true; };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(swallow, shared_from_this());

    BIExPopupFrame::layoutFrame();
}

void BIExPopupFrame::layoutFrame()
{
    const engine::Size size = m_pSpriteBg->getContentSize();
    m_pMenuItemClose->setPosition(size.width - kCloseInset, size.height - kCloseInset);
}

void BIExPopupFrame::setPreferredSize(engine::Size size)
{
    m_pSpriteBg->setPreferredSize(size);
    layoutFrame();
}

void BIExPopupFrame::onClick(const std::shared_ptr<engine::Button>&)
{
    biex::playClickSound(rt_);
    removeFromParent();
}

}  // namespace layer
