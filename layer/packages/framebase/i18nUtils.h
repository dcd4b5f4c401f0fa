#pragma once
// The string service `i18n`: holds the string table last loaded.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class i18nUtils : public rt::Object {
public:
    explicit i18nUtils(rt::Runtime& rt) : rt_(rt) {}

    // Loads the string module file + "_" + lang (logged through `cclog`); a
    // module that cannot be loaded, or that gives no record, leaves no table.
    void load(std::string_view file, std::string_view lang);

    // The text of module and key, "" when the table, module or key is absent;
    // nothing (and an error line) when either argument is not a text.
    std::optional<std::string> get(const rt::Value& module, const rt::Value& key) const;

    bool hasTable() const { return table_ != nullptr; }

private:
    rt::Runtime& rt_;
    rt::TablePtr table_;
};

// The global "i18n"; throws rt::AssertionError when its module is not loaded.
i18nUtils& currentI18n(const rt::Runtime& rt);

// Module "packages.framebase.i18nUtils": sets "i18n" to a new, empty service.
rt::Value loadI18nUtils(rt::Runtime& rt);

}  // namespace layer
