#include "packages/framebase/i18nUtils.h"

#include <exception>

#include "packages/framebase/GlobalObject.h"
#include "packages/framebase/LogUtils.h"
#include "runtime/Error.h"

namespace layer {

void i18nUtils::load(std::string_view file, std::string_view lang)
{
    std::string name(file);
    name += '_';
    name += lang;
    cclog(rt_, "%s", name);
    table_.reset();
    try {
        table_ = rt_.require(name).tablePtr();
    } catch (const std::exception&) {}
    if (!table_)
        flog(rt_, "[ZuZuLog]/error", "%s", "load string file failed, not default string file exist");
}

std::optional<std::string> i18nUtils::get(const rt::Value& module, const rt::Value& key) const
{
    if (!module.isText() || !key.isText()) {
        flog(rt_, "[ZuZuLog]/error", "%s", "params must been string type");
        return std::nullopt;
    }
    if (!table_)
        return std::string();
    const rt::Table* strings = table_->get(*module.text()).table();
    if (!strings)
        return std::string();
    const rt::Value& text = strings->get(*key.text());
    return text.isNil() ? std::string() : text.toString();
}

i18nUtils& currentI18n(const rt::Runtime& rt) { return *globalOf<i18nUtils>(rt, "i18n"); }

rt::Value loadI18nUtils(rt::Runtime& rt)
{
    auto service = std::make_shared<i18nUtils>(rt);
    rt.setGlobal("i18n", service);
    return service;
}

}  // namespace layer
