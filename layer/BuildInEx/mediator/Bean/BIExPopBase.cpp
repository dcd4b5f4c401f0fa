#include "BuildInEx/mediator/Bean/BIExPopBase.h"

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/mediator/Bean/BIExUi.h"

namespace layer {
namespace {

constexpr char kOkImage[] = "BuildInEx/btn_redHint.png";
constexpr char kOkDisabledImage[] = "BuildInEx/btn_redgray.png";
// From the panel's top edge to the title's centre, from its bottom edge to the OK button's.
constexpr float kTitleInset = 45;
constexpr float kOkInset = 60;

}  // namespace

void BIExPopBase::createBasic()
{
    createFrame(kPanelSize);

    m_pTitle = biex::label("温馨提示", 42, biex::kWhite, {0.5f, 0.5f});
    m_pTitle->setName("m_pTitle");
    m_pSpriteBg->addChild(m_pTitle);

    m_pMenuItemOk
        = biex::imageButton(rt_, kOkImage, BuildInExRuleDescTag::OK, clickTo(&BIExPopBase::onClick), kOkDisabledImage);
    m_pMenuItemOk->setName("m_pMenuItemOk");
    m_pSpriteBg->addChild(m_pMenuItemOk, 0, m_pMenuItemOk->getTag());

    m_LabelBtnTitle = biex::label("", 35, biex::kWhite, {0.5f, 0.5f});
    m_LabelBtnTitle->setName("m_LabelBtnTitle");
    const engine::Size ok = m_pMenuItemOk->getContentSize();
    m_LabelBtnTitle->setPosition(ok.width / 2, ok.height / 2);
    m_pMenuItemOk->addChild(m_LabelBtnTitle);

    layoutFrame();
}

void BIExPopBase::layoutFrame()
{
    BIExPopupFrame::layoutFrame();
    const engine::Size size = m_pSpriteBg->getContentSize();
    if (m_pTitle)
        m_pTitle->setPosition(size.width / 2, size.height - kTitleInset);
    if (m_pMenuItemOk)
        m_pMenuItemOk->setPosition(size.width / 2, kOkInset);
}

void BIExPopBase::setBtnTitle(std::string_view text) { m_LabelBtnTitle->setString(text); }

}  // namespace layer
