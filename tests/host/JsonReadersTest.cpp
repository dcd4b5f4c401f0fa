// Every reader of JSON text, the engine's and the host's codec, refuses the
// same texts with the same line: where (line and column, as the parser
// counts them) and why, in the parser's words, quoting at most 40 bytes of
// the text, escaped.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "host/JsonCodec.h"

namespace {

struct Reader {
    const char* name;
    // The line that refuses the text; nothing when it reads.
    std::function<std::optional<std::string>(std::string_view)> refusal;
};

const Reader kReaders[] = {
    {"engine::parseJson",
     [](std::string_view text) -> std::optional<std::string> {
         engine::JsonParse parsed = engine::parseJson(text);
         if (parsed.value)
             return std::nullopt;
         return parsed.error;
     }},
    {"cjson decode",
     [](std::string_view text) -> std::optional<std::string> {
         try {
             zz::JsonCodec().decode(text);
             return std::nullopt;
         } catch (const zz::JsonError& error) {
             return error.what();
         }
     }},
};

struct Refused {
    const char* name;
    std::string text;
    std::string line;
};

void expectRefused(std::span<const Refused> cases)
{
    for (const Reader& reader : kReaders)
        for (const Refused& c : cases) {
            SCOPED_TRACE(std::string(reader.name) + ": " + c.name);
            EXPECT_EQ(reader.refusal(c.text), c.line);
        }
}

std::string at(int line, int column)
{
    return "not valid JSON: parse error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
}

// The parser would take a NUL byte for the end of the text and read what
// comes before it.
TEST(JsonReadersTest, ATextWithANulByteIsRefused)
{
    using namespace std::string_literals;
    const std::string nul = "syntax error - unexpected NUL byte (U+0000)";
    const Refused cases[] = {
        {"at the start", "\0{}"s, at(1, 1) + nul},
        {"in the middle", "[1,\0 2]"s, at(1, 4) + nul},
        {"at the end", "[1, 2]\0"s, at(1, 7) + nul},
        {"inside a string", "{\"a\": \"x\0y\"}"s, at(1, 9) + nul},
        {"after a whole document, before junk", "{\"a\": 1}\0{{{ not json"s, at(1, 9) + nul},
        {"on a later line", "[1,\n 2]\0"s, at(2, 4) + nul},
    };
    expectRefused(cases);
    for (const Reader& reader : kReaders)
        EXPECT_EQ(reader.refusal("{\"a\": \"x\\u0000y\"}"), std::nullopt) << reader.name << ": an escaped NUL reads";
}

TEST(JsonReadersTest, TheLineGivesWhereAndWhyAndQuotesLittleEscaped)
{
    const std::string value = "syntax error while parsing value - ";
    const std::string closing = value + "invalid string: missing closing quote; last read: '\"";
    const Refused cases[] = {
        {"a later line", "[1,\n  \"a\xff\"]",
         at(2, 5) + value + R"(invalid string: ill-formed UTF-8 byte; last read: '"a\xff')"},
        {"outside bytes in the quote", "\"a\x7f\xc2\x85\xff\"",
         at(1, 6) + value + R"(invalid string: ill-formed UTF-8 byte; last read: '"a\x7f\xc2\x85\xff')"},
        {"a control byte as the parser writes it", "\"a\x1b\"",
         at(1, 3) + value
             + R"(invalid string: control character U+001B (ESC) must be escaped to \u001B; last read: '"a<U+001B>')"},
        {"a number out of range", "[1e999]", at(1, 6) + "number overflow parsing '1e999'"},
        // The quote stops at 40 bytes, after a whole escape or character.
        {"a long quote", "\"" + std::string(100, 'x'), at(1, 102) + closing + std::string(39, 'x') + "...'"},
        {"an escape that does not fit", "\"" + std::string(36, 'x') + "\x7fxxxx",
         at(1, 43) + closing + std::string(36, 'x') + "...'"},
        {"a character that does not fit", "\"" + std::string(38, 'x') + "元",
         at(1, 43) + closing + std::string(38, 'x') + "...'"},
        {"a control byte that does not fit", "\"" + std::string(35, 'x') + "\x01",
         at(1, 37) + value
             + R"(invalid string: control character U+0001 (SOH) must be escaped to \u0001; last read: '")"
             + std::string(35, 'x') + "...'"},
    };
    expectRefused(cases);
}

}  // namespace
