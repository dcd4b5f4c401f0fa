/*
 * Builds a full-screen layer with a framed text field in the middle and a name label to the right
 * of the frame. The frame has to come first, then the field, then the label: the field is sized
 * from the frame and becomes its child, and the label is placed from the frame's box and its
 * listener needs the field. After that two callbacks do the work: the field logs its text on
 * insertion, and a tap on the label hands the name to the field.
 */
#include "app/views/InputTextLayer.h"

#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "engine/EventListenerTouch.h"
#include "engine/Sprite.h"
#include "packages/framebase/LogUtils.h"

namespace layer {
namespace {

constexpr engine::Color4B kBackground{40, 40, 40, 255};
constexpr float kLabelGap = 20;

}  // namespace

std::shared_ptr<InputTextLayer> InputTextLayer::create(rt::Runtime& rt)
{
    engine::Director& director = rt.engine().director();
    auto layer = std::make_shared<InputTextLayer>();
    layer->setColor4B(kBackground);
    const engine::Size size = director.getVisibleSize();
    layer->setContentSize(size);

    const engine::Size frameSize{kFrameWidth, kFrameHeight};
    if (auto frame = engine::Scale9Sprite::create(director.getTextureCache(), kFrameImage)) {
        frame->setPreferredSize(frameSize);
        layer->frame_ = std::move(frame);
    } else {
        layer->frame_ = engine::Node::create();
        layer->frame_->setContentSize(frameSize);
        layer->frame_->setAnchorPoint({0.5f, 0.5f});
    }
    layer->frame_->setPosition(size.width / 2, size.height / 2);
    layer->addChild(layer->frame_);
    layer->addTextField(rt);
    layer->addAtLabel(rt);
    return layer;
}

void InputTextLayer::addTextField(rt::Runtime& rt)
{
    const engine::Size size = frame_->getContentSize();
    textField_ = zz::ZZTextFieldEx::create(rt.engine().director(), "Input Input Input", "", 32);
    textField_->setPosition(size.width / 2, size.height / 2);
    textField_->setContentSize(size);
    textField_->setTextAreaSize(size);
    textField_->setTextVerticalAlignment(engine::TextVAlignment::Top);
    textField_->setDismiss(size.width, size.height);
    textField_->setTextIgnoreAnchorPointForPosition(false);
    // The listener holds the runtime by reference, so the runtime must outlive the field. Event
    // types other than an insertion are ignored.
    textField_->addEventListener(
        [&rt](const std::shared_ptr<engine::TextField>& field, engine::TextField::EventType type) {
            if (type == engine::TextField::EventType::InsertText)
                cclog(rt, "%s", engine::escapeText(field->getString()));
        });
    frame_->addChild(textField_, 100);
}

void InputTextLayer::addAtLabel(rt::Runtime& rt)
{
    nameLabel_ = engine::Label::createWithSystemFont(kSampleName, "Arial", 20);
    nameLabel_->setAnchorPoint({0, 0.5f});
    const engine::Rect frame = frame_->getBoundingBox();
    // With the anchor at the left edge's middle, a frame box from x = 100 puts the label's left
    // edge at 100 + 500 + 20 = 620, level with the frame's centre.
    nameLabel_->setPosition(frame.getMaxX() + kLabelGap, frame.origin.y + frame.size.height / 2);
    addChild(nameLabel_);

    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Weak, so the listener does not keep the label or the field alive; each callback locks them
    // and does nothing once they are gone.
    const std::weak_ptr<engine::Label> label = nameLabel_;
    const std::weak_ptr<zz::ZZTextFieldEx> field = textField_;
    // Returning false leaves the touch to other listeners, and no end event follows. A claimed
    // touch is swallowed and goes no further.
    listener->onTouchBegan = [label](engine::Touch& touch, engine::Event&) {
        const auto l = label.lock();
        return l && l->hitTest(touch.getLocation());
    };
    // Lifted elsewhere, the touch is cancelled: nothing happens.
    listener->onTouchEnded = [label, field](engine::Touch& touch, engine::Event&) {
        const auto l = label.lock();
        const auto f = field.lock();
        if (l && f && l->hitTest(touch.getLocation()))
            f->openIMEWithAt(l->getString());
    };
    rt.engine().director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, nameLabel_);
}

}  // namespace layer
