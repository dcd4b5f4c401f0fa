#include "host/SuperRichText.h"

#include <vector>

#include "engine/Label.h"

namespace zz {

std::shared_ptr<SuperRichText> SuperRichText::create(engine::Size size)
{
    auto view = std::make_shared<SuperRichText>();
    view->setContentSize(size);
    return view;
}

std::optional<std::string> SuperRichText::renderHtml(std::string_view markup)
{
    removeAllChildren();
    lines_ = 0;
    RichMarkup parsed = parseRichMarkup(markup);
    if (!parsed.error.empty())
        return std::move(parsed.error);

    const engine::Size size = getContentSize();
    std::vector<std::shared_ptr<engine::Label>> line;
    RichAlign align = RichAlign::Left;
    float top = size.height;
    float lineHeight = 0;
    const auto endLine = [&] {
        float width = 0;
        for (const auto& label : line)
            width += label->getContentSize().width;
        float x = align == RichAlign::Center ? (size.width - width) / 2
            : align == RichAlign::Right      ? size.width - width
                                             : 0;
        for (const auto& label : line) {
            label->setPosition(x, top);
            x += label->getContentSize().width;
            addChild(label);
        }
        top -= lineHeight;
        ++lines_;
        line.clear();
        align = RichAlign::Left;
    };
    lineHeight = engine::Label::createWithSystemFont("", "", kFontSize)->getLineHeight();
    for (const RichElement& element : parsed.elements) {
        if (std::holds_alternative<RichLineBreak>(element)) {
            endLine();
            continue;
        }
        const auto& run = std::get<RichRun>(element);
        auto label = engine::Label::createWithSystemFont(run.text, "", kFontSize);
        label->setAnchorPoint({0, 1});
        if (run.color)
            label->setColor(*run.color);
        if (run.align != RichAlign::Left)
            align = run.align;
        line.push_back(std::move(label));
    }
    if (!line.empty())
        endLine();
    return std::nullopt;
}

std::string SuperRichText::describe() const { return Node::describe() + " lines=" + std::to_string(lines_); }

}  // namespace zz
