#include "packages/framebase/frameBaseInitialization.h"

#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "engine/HexDigit.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/LogUtils.h"
#include "runtime/Error.h"

namespace layer {
namespace {

std::array<int, 3> parseHexColor(std::string_view hex, std::string_view operation)
{
    std::array<int, 3> rgb{};
    bool valid = hex.size() == 6;
    for (std::size_t i = 0; valid && i < 3; ++i) {
        int high = engine::hexDigitValue(hex[2 * i]);
        int low = engine::hexDigitValue(hex[2 * i + 1]);
        valid = high >= 0 && low >= 0;
        rgb[i] = high * 16 + low;
    }
    if (!valid)
        throw rt::AssertionError(diagnostic("frameBaseInitialization", operation,
                                            "colour \"" + std::string(hex) + "\" is not six hexadecimal digits"));
    return rgb;
}

void printEntry(engine::Console& console, const rt::Value& key, const rt::Value& value)
{
    if (const rt::Table* nested = value.table()) {
        console.print("table\t" + engine::escapeText(key.toString()) + "\t{");
        for (std::size_t k = 1; k <= nested->list.size(); ++k)
            printEntry(console, rt::Value(k), nested->list[k - 1]);
        for (const auto& [name, v] : nested->fields)
            printEntry(console, rt::Value(name), v);
        console.print("}");
    } else if (!value.isNil()) {
        console.print(engine::escapeText(value.toString()));
    }
}

}  // namespace

void printTab(rt::Runtime& rt, const rt::Table& table)
{
    engine::Console& console = rt.engine().console();
    for (std::size_t k = 1; k <= table.list.size(); ++k)
        printEntry(console, rt::Value(k), table.list[k - 1]);
    for (const auto& [name, v] : table.fields)
        printEntry(console, rt::Value(name), v);
}

engine::Color3B ConvertHexToRGB(std::string_view hex)
{
    auto [r, g, b] = parseHexColor(hex, "ConvertHexToRGB");
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

std::array<int, 3> ConvertHex2RGBTab(std::string_view hex) { return parseHexColor(hex, "ConvertHex2RGBTab"); }

std::map<std::string, int, std::less<>> CreatEnumTable(const std::vector<std::string>& names, int start)
{
    std::map<std::string, int, std::less<>> table;
    int value = start;
    for (const auto& name : names)
        table.insert_or_assign(name, value++);
    return table;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    if (separator.empty())
        return {std::string(text)};
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = text.find(separator, from);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(from));
            return pieces;
        }
        pieces.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
}

rt::Value loadFrameBaseInitialization(rt::Runtime& rt)
{
    rt.require("packages.framebase.LogUtils");
    rt.setGlobal("__G__TRACKBACK__", rt::Function([&rt](const rt::ValueList& args) -> rt::ValueList {
                     std::string message = args.empty() ? "nil" : args.front().toString();
                     return {rt::Value(trackback(rt, message, rt::traceback()))};
                 }));
    return {};
}

}  // namespace layer
