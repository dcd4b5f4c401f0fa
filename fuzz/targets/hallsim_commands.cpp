// The simulator's command reader on any script: no command throws, and every
// error line quotes at most the first kMaxQuoted bytes of the input it refuses,
// escaped, beside the simulator's own words. Time steps are capped at 2 s to
// keep inputs fast; `set auction-data` is left out, as it names a file.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EscapedText.h"
#include "engine/Utf8.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ScratchDir.h"
#include "tools/SimArgs.h"
#include "tools/Simulator.h"

namespace {

using fuzz::require;

constexpr std::string_view kErrorStart = "hallsim: ";
// The simulator's own words in an error line, around its quote: plain ASCII
// (no escape), at most this many characters (the longest, the unknown
// platform's, has 59).
constexpr std::size_t kMaxOwnWords = 64;

bool namesAFile(const std::string& line)
{
    std::istringstream words(line);
    std::string command;
    std::string name;
    words >> command >> name;
    return command == "set" && name == "auction-data";
}

// A script line as outside text is printed: each code point escaped alone.
// Code point i has bytes [byteAt[i], byteAt[i + 1]) and its escape starts at
// escapedAt[i] in `escaped`.
struct EscapedLine {
    std::vector<std::size_t> byteAt{0};
    std::vector<std::size_t> escapedAt{0};
    std::string escaped;

    explicit EscapedLine(std::string_view line)
    {
        for (std::size_t at = 0; at < line.size();) {
            at += engine::utf8::codePointAt(line, at).length;
            escaped += engine::escapeText(line.substr(byteAt.back(), at - byteAt.back()));
            byteAt.push_back(at);
            escapedAt.push_back(escaped.size());
        }
    }
};

// The length of the quote at `at` in `error`: the line's code points from
// `first`, at most kMaxQuoted bytes of them, each escaped (a `"` also as `\"`,
// as a dump quotes a text), then the "..." of a shortened text.
std::size_t quoteAt(std::string_view error, std::size_t at, const EscapedLine& line, std::size_t first)
{
    const std::string_view escaped = line.escaped;
    std::size_t end = at;
    for (std::size_t i = first;
         i + 1 < line.byteAt.size() && line.byteAt[i + 1] - line.byteAt[first] <= hallsim::kMaxQuoted; ++i) {
        const std::string_view one = escaped.substr(line.escapedAt[i], line.escapedAt[i + 1] - line.escapedAt[i]);
        if (error.substr(end).starts_with(one))
            end += one.size();
        else if (one == "\"" && error.substr(end).starts_with("\\\""))
            end += 2;
        else
            break;
    }
    if (error.substr(end).starts_with("..."))
        end += 3;
    return end - at;
}

// True when a refused piece of `line` can start at its byte `at`: a word, a
// text after the blank that ends a word or at a blank that a text keeps (only
// one space after the word goes), or the NAME of `tap #NAME`.
bool startsAPiece(std::string_view line, std::size_t at)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    return at == 0 || blank(line[at - 1]) || blank(line[at]) || line[at - 1] == '#';
}

// True when `error` (an error line without its start) is the simulator's own
// words and at most one quote of the start of a piece of `line`.
bool quotesBriefly(std::string_view error, std::string_view line, const EscapedLine& escaped)
{
    const auto escapedByte = [](char c) { return c == '\\' || static_cast<unsigned char>(c) >= 0x80; };
    const auto firstEscaped = std::find_if(error.begin(), error.end(), escapedByte);
    if (firstEscaped == error.end() && error.size() <= kMaxOwnWords)
        return true;
    const std::size_t lastStart = firstEscaped == error.end() ? error.size() : firstEscaped - error.begin();
    const std::size_t pastLastEscaped = error.rend() - std::find_if(error.rbegin(), error.rend(), escapedByte);
    for (std::size_t at = 0; at <= lastStart; ++at)
        for (std::size_t first = 0; first + 1 < escaped.byteAt.size(); ++first) {
            if (!startsAPiece(line, escaped.byteAt[first]))
                continue;
            const std::size_t length = quoteAt(error, at, escaped, first);
            if (at + length >= pastLastEscaped && error.size() - length <= kMaxOwnWords)
                return true;
        }
    return false;
}

// Checks the error lines printed since the last call, answering `line`, and
// empties `out`.
void checkErrorLines(std::ostringstream& out, std::string_view line)
{
    const EscapedLine escaped(line);
    std::istringstream printed(out.str());
    for (std::string error; std::getline(printed, error);)
        if (error.starts_with(kErrorStart))
            require(quotesBriefly(std::string_view(error).substr(kErrorStart.size()), line, escaped),
                    "an error line quotes too much of its input");
    out.str({});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path dir = fuzz::scratchDir("hallsim");
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);

    std::ostringstream out;
    {
        hallsim::Simulator sim(out, dir / "writable", 2.0);
        checkErrorLines(out, {});
        std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
        for (std::string line; std::getline(script, line);) {
            if (namesAFile(line))
                continue;
            const bool goesOn = sim.execute(line);
            checkErrorLines(out, line);
            if (!goesOn)
                break;
        }
    }
    checkErrorLines(out, {});
    std::filesystem::remove_all(dir, ignored);
    return 0;
}
