#pragma once
// The global `ToolProps`: the in-game prop ids with their icons and names.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Runtime.h"

namespace layer {

class ToolProps : public rt::Object {
public:
    struct propID {
        static constexpr std::int64_t REMEMBER_POKER = 10011107;
        static constexpr std::int64_t MONEY = 10011111;
        static constexpr std::int64_t FLOWER = 10011112;
        static constexpr std::int64_t SCORE_CLEAN = 10011201;
        static constexpr std::int64_t STONE = 10011109;
        static constexpr std::int64_t SHOE = 10011114;
        static constexpr std::int64_t VIP_BOX = 10011203;
        static constexpr std::int64_t ZU_BEAN = 10010998;
        static constexpr std::int64_t TOMORROW_BOX = 20020004;
        static constexpr std::int64_t CHARGE_BOX = 20020005;
        static constexpr std::int64_t VIP_FID = 20020002;
        static constexpr std::int64_t BLUE_CARD = 10010106;
        static constexpr std::int64_t RED_CARD = 10010107;
        static constexpr std::int64_t COMMON_BOX = 20020002;
        static constexpr std::int64_t ACTMOONCAKE = 30020001;
        static constexpr std::int64_t ACTTELEPHONE = 30020002;
        static constexpr std::int64_t GUESS_QUAN = 30012101;
    };

    explicit ToolProps(rt::Runtime& rt) : rt_(rt) {}

    // The icon of the prop; for ZU_BEAN by the amount (up to 1000, 2000,
    // 5000, more). "" and the console line "ToolProps tool can not find\t<id>"
    // for a prop without one.
    std::string getPropIconPath(std::int64_t id, double amount = 0) const;
    // The name from the string table (str_common); "" and the line as above
    // for a prop without one.
    std::string getPropName(std::int64_t id) const;

private:
    void notFound(std::int64_t id) const;

    rt::Runtime& rt_;
};

// The global `ToolProps`, loading its module when absent.
std::shared_ptr<ToolProps> toolProps(rt::Runtime& rt);

// Module "app.utilities.ToolProps": creates the global `ToolProps` when absent.
rt::Value loadToolProps(rt::Runtime& rt);

}  // namespace layer
