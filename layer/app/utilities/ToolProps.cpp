#include "app/utilities/ToolProps.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "packages/framebase/GlobalObject.h"
#include "packages/framebase/i18nUtils.h"

namespace layer {
namespace {

constexpr std::string_view kGlobal = "ToolProps";

struct Prop {
    std::int64_t id;
    std::string_view icon;
    std::string_view nameKey;
};

using ID = ToolProps::propID;

// The props with an icon and a name; the beans' icon goes by the amount.
constexpr std::array<Prop, 12> kProps{{
    {ID::REMEMBER_POKER, "public/prop_remeber_poker.png", "prop_remeber_poker"},
    {ID::MONEY, "public/prop_money.png", "prop_money"},
    {ID::FLOWER, "public/prop_flower.png", "prop_flower"},
    {ID::SCORE_CLEAN, "public/prop_clean.png", "prop_clean"},
    {ID::STONE, "public/prop_stone.png", "prop_stone"},
    {ID::SHOE, "public/prop_shoe.png", "prop_shoe"},
    {ID::ZU_BEAN, "", "prop_beans"},
    {ID::BLUE_CARD, "public/prop_bluecard.png", "prop_bluecard"},
    {ID::RED_CARD, "public/prop_redcard.png", "prop_redcard"},
    {ID::ACTMOONCAKE, "public/Mooncake.png", "prop_mooncake"},
    {ID::ACTTELEPHONE, "public/ActTelephone.png", "prop_actTelephone"},
    {ID::GUESS_QUAN, "public/prop_guessTicket.png", "prop_guessTicket"},
}};

const Prop* find(std::int64_t id)
{
    auto it = std::find_if(kProps.begin(), kProps.end(), [id](const Prop& p) { return p.id == id; });
    return it == kProps.end() ? nullptr : &*it;
}

std::string_view beanIcon(double amount)
{
    if (amount <= 1000)
        return "public/some_beans_1.png";
    if (amount <= 2000)
        return "public/some_beans_2.png";
    if (amount <= 5000)
        return "public/some_beans_3.png";
    return "public/some_beans_4.png";
}

}  // namespace

void ToolProps::notFound(std::int64_t id) const
{
    rt_.engine().console().print("ToolProps tool can not find\t" + std::to_string(id));
}

std::string ToolProps::getPropIconPath(std::int64_t id, double amount) const
{
    if (id == ID::ZU_BEAN)
        return std::string(beanIcon(amount));
    if (const Prop* prop = find(id))
        return std::string(prop->icon);
    notFound(id);
    return {};
}

std::string ToolProps::getPropName(std::int64_t id) const
{
    if (const Prop* prop = find(id))
        return currentI18n(rt_).get("str_common", prop->nameKey).value_or("");
    notFound(id);
    return {};
}

std::shared_ptr<ToolProps> toolProps(rt::Runtime& rt)
{
    return globalOf<ToolProps>(rt, kGlobal, "app.utilities.ToolProps");
}

rt::Value loadToolProps(rt::Runtime& rt)
{
    publishOnce<ToolProps>(rt, kGlobal, rt);
    return {};
}

}  // namespace layer
