#pragma once
// What the styled widgets share: the class object each module publishes, and
// the content node and parent operations of the button and the check box.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// The global a widget module publishes under the class's name.
struct StyleWidgetClass : rt::Object {
    explicit StyleWidgetClass(std::string n) : name(std::move(n)) {}
    std::string name;
};

// Publishes the class object `name` unless a global of that name exists.
inline void publishStyleWidgetClass(rt::Runtime& rt, std::string_view name)
{
    if (!rt.hasGlobal(name))
        rt.setGlobal(name, std::make_shared<StyleWidgetClass>(std::string(name)));
}

namespace detail {

// Adds `txt` at the centre of the widget's content size; the widget's colour
// and opacity reach it. A null node fails an assertion with `nilMessage`.
inline void addContentNode(engine::Node& widget, const std::shared_ptr<engine::Node>& txt,
                           std::shared_ptr<engine::Node>& kept, const char* nilMessage)
{
    rt::check(txt != nullptr, nilMessage);
    const engine::Size size = widget.getContentSize();
    txt->setPosition(size.width / 2, size.height / 2);
    txt->setCascadeColorEnabled(true);
    txt->setCascadeOpacityEnabled(true);
    // The engine passes a colour down only from a node that cascades it.
    widget.setCascadeColorEnabled(true);
    widget.setCascadeOpacityEnabled(true);
    widget.addChild(txt);
    kept = txt;
}

// Moves the kept node by (x, y) when there is one and both are numbers.
inline void offsetContentNode(const std::shared_ptr<engine::Node>& kept, const rt::Value& x, const rt::Value& y)
{
    if (kept && x.isNumber() && y.isNumber())
        kept->setPosition(kept->getPosition()
                          + engine::Vec2{static_cast<float>(x.number()), static_cast<float>(y.number())});
}

// Adds the widget under `parent` with its own local z-order and no tag.
template <class W>
std::shared_ptr<W> addWidgetTo(W& widget, const std::shared_ptr<engine::Node>& parent)
{
    if (!parent)
        return nullptr;
    auto self = std::static_pointer_cast<W>(widget.shared_from_this());
    parent->addChild(self, widget.getLocalZOrder());
    return self;
}

}  // namespace detail

}  // namespace layer
