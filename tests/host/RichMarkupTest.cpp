// The rich-text view's markup: what it reads, what it refuses, and the
// layout the view makes of it.

#include <gtest/gtest.h>

#include <string>

#include "engine/Label.h"
#include "host/RichMarkup.h"
#include "host/SuperRichText.h"

namespace {

using zz::parseRichMarkup;
using zz::RichAlign;
using zz::RichLineBreak;
using zz::RichRun;

// Runs as "text", breaks as "|", each run's colour and alignment in brackets.
std::string shape(const zz::RichMarkup& m)
{
    // The cases compare this one string, so element order, run boundaries and inherited styles are
    // checked together. Two breaks in a row show as "||".
    std::string out;
    for (const auto& e : m.elements) {
        if (std::holds_alternative<RichLineBreak>(e)) {
            out += "|";
            continue;
        }
        const auto& run = std::get<RichRun>(e);
        out += "[" + run.text;
        // An unset colour prints nothing, so a run without one differs from a run that is
        // explicitly black, which prints " #0,0,0".
        if (run.color)
            out += " #" + std::to_string(run.color->r) + "," + std::to_string(run.color->g) + ","
                + std::to_string(run.color->b);
        // Left alignment has no mark: a run with align='left' and a run with no align give the
        // same text here.
        if (run.align == RichAlign::Center)
            out += " c";
        if (run.align == RichAlign::Right)
            out += " r";
        out += "]";
    }
    return out;
}

TEST(RichMarkupTest, ReadsFontsBreaksAndEntities)
{
    struct Case {
        const char* markup;
        const char* shape;
    };
    // The third case shows how nesting works: the inner font sets just align, so y keeps the outer
    // colour 1,2,3 and adds "r", and z after it is back to the outer style. The fourth and fifth
    // show white space: blanks around the elements make no run, and a newline or tab inside text
    // becomes a space.
    const Case cases[] = {
        {"<font color='fff052' align='center'>Title</font><br/>", "[Title #255,240,82 c]|"},
        {"<FONT COLOR=\"83479D\">a</Font><br><br />b", "[a #131,71,157]||[b]"},
        {"<font color='010203'>x<font align='right'>y</font>z</font>", "[x #1,2,3][y #1,2,3 r][z #1,2,3]"},
        {"  \n<font>a &lt;b&gt; &amp; &quot;c&apos; & d</font>\n  ", "[a <b> & \"c' & d]"},
        {"<font>line\none\ttab</font>", "[line one tab]"},
        {"<font></font>", ""},
        {"", ""},
        {"plain", "[plain]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const auto parsed = parseRichMarkup(c.markup);
        // The error is checked before the shape, since refused markup also has no elements and
        // would look the same as the empty cases.
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(shape(parsed), c.shape);
    }
}

TEST(RichMarkupTest, RefusesWhatItCannotReadWithALineAndNothingElse)
{
    // The markup is a std::string and not a char pointer because the last case holds a NUL byte.
    // Its length is given by hand: 7 bytes of "<font>a", the NUL, "b" and 6 of "</font" make 15,
    // and the unclosed tag starts at byte 9.
    struct Case {
        std::string markup;
        const char* why;
    };
    const Case cases[] = {
        {"<b>x</b>", "only font and br elements are read (at byte 0)"},
        {"a < b", "only font and br elements are read (at byte 2)"},
        {"<font>x", "a font element is not closed (at byte 7)"},
        {"x</font>", "a font element is closed that was not opened (at byte 1)"},
        {"<font color='ff00'>x</font>", "a colour must be six hexadecimal digits (at byte 6)"},
        {"<font color='gg0000'>x</font>", "a colour must be six hexadecimal digits (at byte 6)"},
        {"<font color='ff0000' color='00ff00'>x</font>", "font takes color and align, each once (at byte 21)"},
        {"<font size='3'>x</font>", "font takes color and align, each once (at byte 6)"},
        {"<font align='middle'>x</font>", "align must be 'left', 'center' or 'right' (at byte 6)"},
        {"<font color=ff0000>x</font>", "a font attribute's value must be in quotes (at byte 6)"},
        {"<font color='ff0000>x</font>", "a font attribute's value is not closed (at byte 6)"},
        {"<font color>x</font>", "a font attribute must be written name='value' (at byte 6)"},
        {"<font", "a font tag is not closed with \">\" (at byte 0)"},
        {"<br", "a br element is not closed with \">\" (at byte 0)"},
        {"</font", "a closing font tag is not closed with \">\" (at byte 0)"},
        {std::string("<font>a\0b</font", 15), "a closing font tag is not closed with \">\" (at byte 9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const auto parsed = parseRichMarkup(c.markup);
        // The offset points at what is wrong, not at the start of the text: a repeated color is
        // reported at byte 21, after "<font " (6), the first attribute (14) and a space. A font
        // that is not closed is reported at the end of the text, so "<font>x" gives byte 7.
        EXPECT_EQ(parsed.error, std::string("renderHtml: ") + c.why);
        // Elements read before the fault are dropped too, as in "a < b", where the text "a " comes
        // first.
        EXPECT_TRUE(parsed.elements.empty());
    }
}

TEST(RichMarkupTest, NestingAndSizeAreBounded)
{
    // Builds depth opening tags, one letter, then as many closing tags, so the markup is well
    // formed and depth is the one thing that can get it refused.
    auto nested = [](std::size_t depth) {
        std::string m;
        for (std::size_t i = 0; i < depth; ++i)
            m += "<font>";
        m += "x";
        for (std::size_t i = 0; i < depth; ++i)
            m += "</font>";
        return m;
    };
    EXPECT_EQ(parseRichMarkup(nested(zz::kMaxNesting)).error, "");
    // The bound itself still reads and one more does not. An opening tag is 6 bytes, so the 17th
    // starts at 16 * 6 = 96, the offset expected of the much deeper tower below.
    EXPECT_NE(parseRichMarkup(nested(zz::kMaxNesting + 1)).error.find("nested more than 16 deep"), std::string::npos);
    // A deep tower is refused where it passes the bound, without reading on.
    EXPECT_NE(parseRichMarkup(nested(50000)).error.find("(at byte 96)"), std::string::npos);
    // One byte over the limit. Plain text would otherwise be read without complaint, so the length
    // alone causes the refusal.
    const std::string huge(zz::kMaxBytes + 1, 'a');
    EXPECT_EQ(parseRichMarkup(huge).error, "renderHtml: the markup is longer than 1048576 bytes (at byte 0)");
}

TEST(RichMarkupTest, TheViewLaysRunsOutInLinesAndRefusedMarkupLeavesItEmpty)
{
    auto view = zz::SuperRichText::create({400, 200});
    // renderHtml returns the error line, or no value when the markup was laid out, so false means
    // success here.
    EXPECT_FALSE(view->renderHtml("<font align='center'>ab</font><br/><font color='ff0000'>c</font><font>d</font>"));
    EXPECT_EQ(view->lineCount(), 2u);
    const auto& children = view->getChildren();
    // Three runs give three children: the break starts a new line and adds no child of its own.
    ASSERT_EQ(children.size(), 3u);
    const auto* title = dynamic_cast<const engine::Label*>(children[0].get());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "ab");
    const float w = title->getContentSize().width;
    EXPECT_FLOAT_EQ(title->getPositionX(), (400 - w) / 2) << "centred";
    // The y axis points up and the view is 200 high, so the first line sits at the top edge and
    // later lines at smaller y.
    EXPECT_FLOAT_EQ(title->getPositionY(), 200);
    const float lineHeight = zz::SuperRichText::kFontSize * 1.25f;
    EXPECT_FLOAT_EQ(children[1]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(children[1]->getPositionY(), 200 - lineHeight);
    EXPECT_FLOAT_EQ(children[2]->getPositionX(), children[1]->getContentSize().width) << "runs side by side";
    EXPECT_EQ(children[1]->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_NE(view->dump().find("SuperRichText name=\"\" tag=-1 z=0 pos=(0,0) size=(400,200) lines=2"),
              std::string::npos);

    // "<font>" is 6 bytes and "unclosed" 8, so the end of the text, where the missing tag is
    // noticed, is byte 14.
    const auto refused = view->renderHtml("<font>unclosed");
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(*refused, "renderHtml: a font element is not closed (at byte 14)");
    // The view still held the three children of the earlier markup, so a refusal clears what was
    // shown and does not leave the old content.
    EXPECT_TRUE(view->getChildren().empty());
    EXPECT_EQ(view->lineCount(), 0u);
}

}  // namespace
