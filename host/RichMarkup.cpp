/*
 * Parses a small markup of font and br elements into styled text runs and line breaks. One reader
 * moves a single position forward through the input, giving each "<" to the tag step and
 * everything else to the text step. The two meet in a stack of styles: font tags push and pop it,
 * and text takes a copy of the top. The first fault ends the parse, and the result then carries
 * the error and no elements.
 */
#include "host/RichMarkup.h"

#include <array>
#include <cctype>
#include <utility>

#include "engine/HexDigit.h"

namespace zz {
namespace {

// What a run looks like; an empty color means that no enclosing font element has set one.
struct Style {
    std::optional<engine::Color3B> color;
    RichAlign align = RichAlign::Left;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// The cast matters: the character functions are undefined for negative char values, which bytes
// above 127 can be. Such bytes are not name characters in the default locale.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// Takes exactly six digits in either case and no leading "#": "FF8000" gives 255, 128, 0.
std::optional<engine::Color3B> hexColor(std::string_view text)
{
    if (text.size() != 6)
        return std::nullopt;
    std::array<int, 6> d{};
    for (std::size_t i = 0; i < 6; ++i)
        if ((d[i] = engine::hexDigitValue(text[i])) < 0)
            return std::nullopt;
    // Joins digits i and i + 1, so '8' and '0' give 8 * 16 + 0 = 128.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(d[i] * 16 + d[i + 1]); };
    return engine::Color3B{byte(0), byte(2), byte(4)};
}

class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}

    RichMarkup read()
    {
        RichMarkup out;
        if (in_.size() > kMaxBytes)
            return refused("the markup is longer than " + std::to_string(kMaxBytes) + " bytes", 0);
        while (pos_ < in_.size()) {
            if (in_[pos_] == '<') {
                if (!tag(out))
                    return refused(error_, errorAt_);
            } else {
                text(out);
            }
        }
        // Every opened font must have been popped by now; the error points at the end of the
        // input.
        if (!styles_.empty())
            return refused("a font element is not closed", in_.size());
        return out;
    }

private:
    // Starts from a fresh result, so elements read before the fault are dropped.
    RichMarkup refused(std::string why, std::size_t at) const
    {
        RichMarkup out;
        out.error = "renderHtml: " + why + " (at byte " + std::to_string(at) + ")";
        return out;
    }
    // Stores the reason and returns false, so that a tag can fail in one return statement and
    // read() can build the message.
    bool fail(std::string why, std::size_t at)
    {
        error_ = std::move(why);
        errorAt_ = at;
        return false;
    }

    void skipBlanks()
    {
        while (pos_ < in_.size() && isBlank(in_[pos_]))
            ++pos_;
    }
    // May return an empty name without moving; "< font>" is refused that way, as its element name
    // is empty.
    std::string_view name()
    {
        const std::size_t start = pos_;
        while (pos_ < in_.size() && isNameChar(in_[pos_]))
            ++pos_;
        return in_.substr(start, pos_ - start);
    }

    // The character of the entity at the position, which it then passes.
    std::optional<char> entity()
    {
        static constexpr std::pair<std::string_view, char> kEntities[]
            = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
        // Entity names match in lower case only. For an unknown one such as "&nbsp;" the caller
        // keeps the "&" as ordinary text.
        for (const auto& [name, ch] : kEntities)
            if (in_.substr(pos_, name.size()) == name) {
                pos_ += name.size();
                return ch;
            }
        return std::nullopt;
    }

    // Text up to the next "<", with its entities read.
    void text(RichMarkup& out)
    {
        std::string run;
        bool blank = true;
        while (pos_ < in_.size() && in_[pos_] != '<') {
            char c = in_[pos_];
            if (c == '&') {
                if (const auto ch = entity()) {
                    // A decoded "<" goes straight into the run and does not end it, because the
                    // loop tests the input and not the result.
                    run += *ch;
                    blank = false;
                    continue;
                }
            }
            // Line breaks and tabs turn into spaces one for one; runs of spaces are not collapsed.
            if (c == '\n' || c == '\r' || c == '\t')
                c = ' ';
            blank = blank && c == ' ';
            run += c;
            ++pos_;
        }
        // Blank text between elements is layout of the markup, not of the view.
        if (styles_.empty() && blank)
            return;
        // Reached by blank text only inside a font element, where a lone space is kept as a run of
        // its own.
        const Style style = styles_.empty() ? Style{} : styles_.back();
        out.elements.emplace_back(RichRun{std::move(run), style.color, style.align});
    }

    bool tag(RichMarkup& out)
    {
        // Remembers the "<" itself, so errors about the whole tag point to where it begins.
        const std::size_t start = pos_++;
        const bool closing = pos_ < in_.size() && in_[pos_] == '/';
        if (closing)
            ++pos_;
        const std::string_view element = name();
        // Accepts <br>, <br/> and <br />. A closing </br> fails this test and is refused below as
        // an unknown element.
        if (equalsIgnoringCase(element, "br") && !closing) {
            skipBlanks();
            if (pos_ < in_.size() && in_[pos_] == '/')
                ++pos_;
            if (pos_ >= in_.size() || in_[pos_] != '>')
                return fail("a br element is not closed with \">\"", start);
            ++pos_;
            out.elements.emplace_back(RichLineBreak{});
            return true;
        }
        if (!equalsIgnoringCase(element, "font"))
            return fail("only font and br elements are read", start);
        if (closing) {
            skipBlanks();
            if (pos_ >= in_.size() || in_[pos_] != '>')
                return fail("a closing font tag is not closed with \">\"", start);
            ++pos_;
            if (styles_.empty())
                return fail("a font element is closed that was not opened", start);
            // Uncovers the style of the enclosing element, which applies to the text that follows.
            styles_.pop_back();
            return true;
        }
        // Tested before the push, so the stack never holds more than kMaxNesting styles.
        if (styles_.size() >= kMaxNesting)
            return fail("font elements are nested more than " + std::to_string(kMaxNesting) + " deep", start);
        // Starts from the enclosing style, so attributes left out are inherited: align='right'
        // inside a red font gives red text aligned right.
        Style style = styles_.empty() ? Style{} : styles_.back();
        bool hasColor = false;
        bool hasAlign = false;
        for (;;) {
            skipBlanks();
            if (pos_ >= in_.size())
                return fail("a font tag is not closed with \">\"", start);
            if (in_[pos_] == '>') {
                ++pos_;
                break;
            }
            // Attribute errors point at the attribute rather than at the tag.
            const std::size_t at = pos_;
            const std::string_view attribute = name();
            skipBlanks();
            // A self-closing <font/> ends here too, because "/" yields an empty name.
            if (attribute.empty() || pos_ >= in_.size() || in_[pos_] != '=')
                return fail("a font attribute must be written name='value'", at);
            ++pos_;
            skipBlanks();
            if (pos_ >= in_.size() || (in_[pos_] != '\'' && in_[pos_] != '"'))
                return fail("a font attribute's value must be in quotes", at);
            const char quote = in_[pos_++];
            // Only the same kind of quote ends the value, so it may contain the other kind or a
            // ">". Entities are not decoded in it.
            const std::size_t end = in_.find(quote, pos_);
            if (end == std::string_view::npos)
                return fail("a font attribute's value is not closed", at);
            const std::string_view value = in_.substr(pos_, end - pos_);
            pos_ = end + 1;
            // A second color fails the flag test and falls through to the last branch, which
            // refuses it; align works the same way.
            if (equalsIgnoringCase(attribute, "color") && !hasColor) {
                hasColor = true;
                style.color = hexColor(value);
                if (!style.color)
                    return fail("a colour must be six hexadecimal digits", at);
            } else if (equalsIgnoringCase(attribute, "align") && !hasAlign) {
                hasAlign = true;
                if (equalsIgnoringCase(value, "left"))
                    style.align = RichAlign::Left;
                else if (equalsIgnoringCase(value, "center"))
                    style.align = RichAlign::Center;
                else if (equalsIgnoringCase(value, "right"))
                    style.align = RichAlign::Right;
                else
                    return fail("align must be 'left', 'center' or 'right'", at);
            } else {
                return fail("font takes color and align, each once", at);
            }
        }
        // Pushed only once the whole tag has been read.
        styles_.push_back(style);
        return true;
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<Style> styles_;
    std::string error_;
    std::size_t errorAt_ = 0;
};

}  // namespace

RichMarkup parseRichMarkup(std::string_view markup) { return Reader(markup).read(); }

}  // namespace zz
