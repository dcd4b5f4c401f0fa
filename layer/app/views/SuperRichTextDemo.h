#pragma once
// A worked example of the host's rich-text view: a whole announcement on a
// picture, or one line of three coloured runs.

#include <memory>

#include "engine/LayerColor.h"
#include "host/SuperRichText.h"
#include "runtime/Runtime.h"

namespace layer {

class SuperRichTextDemo : public engine::LayerColor {
public:
    static constexpr const char* kPicture = "Activity/action_right_bg.png";
    // A title, then headings each followed by a plain line, each ended by a line break.
    static constexpr const char* kAnnouncement = "<font color='fff052' align='center'>Weekend Carnival</font><br/>"
                                                 "<font color='83479d'>When</font><br/>"
                                                 "<font>Saturday and Sunday, 10:00 to 22:00</font><br/>"
                                                 "<font color='83479d'>Rewards</font><br/>"
                                                 "<font>Every win adds a ticket to the Sunday draw</font><br/>"
                                                 "<font color='83479d'>Rules</font><br/>"
                                                 "<font>One account takes part once a day</font><br/>";
    // Three runs without a line break: they stay on one line.
    static constexpr const char* kOneLine
        = "<font color='fff052'>Lucky </font><font color='83479d'>player </font><font color='fff052'>wins!</font>";

    // A full-screen white layer that holds nothing yet.
    static std::shared_ptr<SuperRichTextDemo> create(rt::Runtime& rt);
    const char* typeName() const override { return "SuperRichTextDemo"; }

    // The picture, centred, with the announcement hanging from just below its
    // top edge at 90 % of its size; the view, or null without the picture.
    std::shared_ptr<zz::SuperRichText> createRichLayer();
    // A 500 x 30 view at the layer's origin, tinted d37ff6, with kOneLine.
    std::shared_ptr<zz::SuperRichText> createALine();

private:
    // Renders, printing the refusal of markup the view cannot read.
    void render(zz::SuperRichText& view, const char* markup, const char* operation);

    rt::Runtime* rt_ = nullptr;
};

}  // namespace layer
