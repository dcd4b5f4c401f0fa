#include "app/utilities/ToolCom.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/Engine.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/GlobalObject.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr std::string_view kGlobal = "ToolCom";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits, then optionally a point and more digits.
bool isUnsignedAmount(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i == 0)
        return false;
    if (i < text.size() && text[i] == '.')
        ++i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i == text.size();
}

// The magnitude of a finite number as decimal text: %.14g, except where that
// would take the exponent form.
std::string magnitudeText(double x)
{
    // The longest fixed form of a finite double: "0." and 324 digits for the
    // smallest ones; the largest has 309 integer digits.
    char buf[326];
    std::snprintf(buf, sizeof buf, "%.14g", x);
    if (std::string_view(buf).find('e') == std::string_view::npos)
        return buf;
    if (x >= 1e14)
        x = std::trunc(x);
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed).ptr);
}

std::string unitText(std::string_view digitsWithPoint, int bits)
{
    const std::size_t point = digitsWithPoint.find('.');
    const std::size_t L = point == std::string_view::npos ? digitsWithPoint.size() : point;
    std::string D;
    for (char c : digitsWithPoint)
        if (c != '.')
            D += c;

    const std::size_t k = L - 1;
    const std::size_t Y = k / 8;
    const std::size_t W = (k % 8) / 4;
    const std::size_t G = L - 8 * Y - 4 * W;

    const std::size_t keep = std::min(std::max(bits > 0 ? static_cast<std::size_t>(bits) : 0, G), D.size());
    std::string result = D.substr(0, G);
    if (keep > G) {
        result += '.';
        result += D.substr(G, keep - G);
        result.erase(result.find_last_not_of('0') + 1);
        if (result.back() == '.')
            result.pop_back();
    }
    for (std::size_t i = 0; i < W; ++i)
        result += "万";
    for (std::size_t i = 0; i < Y; ++i)
        result += "亿";
    return result;
}

}  // namespace

std::string ToolCom::getFormatNum(const rt::Value& amount, int bits) const
{
    if (amount.isNil())
        return {};
    std::optional<std::string> magnitude;
    bool negative = false;
    if (amount.isInteger()) {
        const std::int64_t n = *amount.integer();
        negative = n < 0;
        // The magnitude of the smallest integer has no int64 of its own.
        const auto u = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        magnitude = u < 100000000000000ULL ? magnitudeText(static_cast<double>(u)) : std::to_string(u);
    } else if (amount.isNumber() && std::isfinite(amount.number())) {
        negative = amount.number() < 0;
        magnitude = magnitudeText(std::fabs(amount.number()));
    } else if (const std::string* text = amount.text()) {
        std::string_view digits = *text;
        negative = !digits.empty() && digits.front() == '-';
        if (negative)
            digits.remove_prefix(1);
        if (isUnsignedAmount(digits))
            magnitude = std::string(digits);
    }
    if (!magnitude) {
        rt_.engine().console().print("<ToolCom | getFormatNum - not an amount");
        return {};
    }
    return (negative ? "-" : "") + unitText(*magnitude, bits);
}

std::shared_ptr<zz::NewButton> ToolCom::createBtn(const rt::Value& image, TouchCallback ended, TouchCallback began,
                                                  TouchCallback moved, TouchCallback cancelled) const
{
    const std::string* path = image.text();
    if (!path)
        return nullptr;
    auto button = zz::NewButton::create(rt_.engine().director(), *path);
    if (!button)
        return nullptr;
    button->addTouchEventListener([ended = std::move(ended), began = std::move(began), moved = std::move(moved),
                                   cancelled = std::move(cancelled)](const std::shared_ptr<engine::Widget>& sender,
                                                                     engine::Widget::TouchEventType type) {
        using Type = engine::Widget::TouchEventType;
        const TouchCallback& callback = type == Type::Began ? began
            : type == Type::Moved                           ? moved
            : type == Type::Ended                           ? ended
                                                            : cancelled;
        if (callback)
            callback(std::static_pointer_cast<zz::NewButton>(sender));
    });
    return button;
}

void ToolCom::setNodeGray(const std::shared_ptr<engine::Node>& node, bool children)
{
    check(node != nullptr, "ToolCom", "setNodeGray", "node is null");
    node->setShaderProgram(engine::kShaderUIGrayScale);
    if (children)
        for (const auto& child : node->getChildren())
            setNodeGray(child, true);
}

std::shared_ptr<ToolCom> toolCom(rt::Runtime& rt) { return globalOf<ToolCom>(rt, kGlobal, "app.utilities.ToolCom"); }

rt::Value loadToolCom(rt::Runtime& rt)
{
    rt.setGlobal(kGlobal, std::make_shared<ToolCom>(rt));
    return {};
}

}  // namespace layer
