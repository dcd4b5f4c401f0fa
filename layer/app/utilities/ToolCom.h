#pragma once
// The global `ToolCom`: amounts written with 万 and 亿, a quick image
// button, and greying a node.

#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "host/NewButton.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class ToolCom : public rt::Object {
public:
    using TouchCallback = std::function<void(const std::shared_ptr<zz::NewButton>& button)>;

    explicit ToolCom(rt::Runtime& rt) : rt_(rt) {}

    // The amount (a number, or decimal digits with an optional point and an
    // optional leading "-") in at most `bits` digits with the units 万 (10^4)
    // and 亿 (10^8): 12345 → "1.234万", 1234567890123 → "1.234万亿". Digits
    // beyond `bits` are dropped, never rounded; the leading group is always
    // whole, a sign stays in front, and a number from 10^14 up is taken as its
    // integer digits. Nil gives ""; anything else that is not an amount gives
    // "" and a console line.
    std::string getFormatNum(const rt::Value& amount, int bits = 4) const;

    // A NewButton of the one image whose touch phases call the matching
    // callbacks with the button; null when `image` is not a text or does not load.
    std::shared_ptr<zz::NewButton> createBtn(const rt::Value& image, TouchCallback ended = {}, TouchCallback began = {},
                                             TouchCallback moved = {}, TouchCallback cancelled = {}) const;

    // The greyscale program on the node, and on its whole subtree when
    // `children` is set. A null node fails an assertion.
    static void setNodeGray(const std::shared_ptr<engine::Node>& node, bool children);

private:
    rt::Runtime& rt_;
};

// The global `ToolCom`, loading its module when absent.
std::shared_ptr<ToolCom> toolCom(rt::Runtime& rt);

// Module "app.utilities.ToolCom": sets the global `ToolCom` anew.
rt::Value loadToolCom(rt::Runtime& rt);

}  // namespace layer
