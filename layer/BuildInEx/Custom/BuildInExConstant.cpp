#include "BuildInEx/Custom/BuildInExConstant.h"

namespace layer {

rt::Value loadBuildInExConstant(rt::Runtime& rt)
{
    namespace C = BuildInExConstant;
    auto constant = rt::Table::make();
    constant->set("BackgroundZOrder", C::BackgroundZOrder);
    constant->set("CenterLayerZOrder", C::CenterLayerZOrder);
    constant->set("TopLayerZOrder", C::TopLayerZOrder);
    constant->set("BottomLayerZOrder", C::BottomLayerZOrder);
    constant->set("ItemWidth", C::ItemWidth);
    constant->set("ItemHeight", C::ItemHeight);
    constant->set("ExDisclaimer", C::ExDisclaimer);
    constant->set("ExIntroduce", C::ExIntroduce);
    constant->set("tagNeedCoupon", C::tagNeedCoupon);
    constant->set("tagPopup", C::tagPopup);
    constant->set("PopupZOrder", C::PopupZOrder);
    constant->set("ExTicketFid", C::ExTicketFid);
    constant->set("ExTelFid", C::ExTelFid);
    constant->set("typeEntityEx", C::typeEntityEx);
    constant->set("typeTeleEx", C::typeTeleEx);
    constant->set("zorderRunningSceneChild", C::zorderRunningSceneChild);
    rt.setGlobal("BuildInExConstant", constant);

    auto tags = rt::Table::make();
    tags->set("Close", BuildInExRuleDescTag::Close);
    tags->set("CheckBox", BuildInExRuleDescTag::CheckBox);
    tags->set("OK", BuildInExRuleDescTag::OK);
    tags->set("Change", BuildInExRuleDescTag::Change);
    rt.setGlobal("BuildInExRuleDescTag", std::move(tags));

    auto states = rt::Table::make();
    states->set("General", BuildInExRepState::General);
    states->set("HotSale", BuildInExRepState::HotSale);
    states->set("Discount", BuildInExRepState::Discount);
    states->set("New", BuildInExRepState::New);
    states->set("Less", BuildInExRepState::Less);
    rt.setGlobal("BuildInExRepState", std::move(states));

    auto res = rt::Table::make();
    res->set("s_Background", BuildInExRes::s_Background);
    rt.setGlobal("BuildInExRes", std::move(res));

    return constant;
}

}  // namespace layer
