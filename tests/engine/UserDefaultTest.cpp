/*
 * Checks a key-value store that keeps its values in one JSON file: how they survive reopening, how
 * typed getters read stored text, what becomes of a file that does not read, and how a save
 * replaces the old file. Since an instance also answers from memory, tests reopen the file with a
 * second instance or parse it themselves to see what was really saved. Console messages are
 * collected in `lines`, so a test can demand silence as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScratchDir.h"
#include "engine/EscapedText.h"
#include "engine/UserDefault.h"

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    UserDefaultTest()
    {
        // The view is copied into a string, as the text it points to need not outlive the call.
        console.setSink([this](std::string_view line) { lines.emplace_back(line); });
    }

    static std::string textOf(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string fileText() const { return textOf(file); }
    // The unnamed stream closes at the end of the statement, so the text is in the file before
    // anything reads it.
    void writeFile(std::string_view text) const { std::ofstream(file, std::ios::binary | std::ios::trunc) << text; }

    engine_test::ScratchDir dir;
    std::filesystem::path file = dir.path() / "UserDefault.json";
    engine::Console console;
    std::vector<std::string> lines;
};

TEST_F(UserDefaultTest, ValuesPersistAcrossInstances)
{
    {
        engine::UserDefault ud(file, console);
        ud.setStringForKey("name", "张三");
        ud.setIntegerForKey("count", -42);
        ud.setBoolForKey("flag", true);
        ud.setDoubleForKey("ratio", 0.1);
        ud.setStringForKey("gone", "soon");
        ud.deleteValueForKey("gone");
    }
    engine::UserDefault ud(file, console);
    EXPECT_EQ(ud.getStringForKey("name"), "张三");
    EXPECT_EQ(ud.getIntegerForKey("count"), -42);
    EXPECT_TRUE(ud.getBoolForKey("flag"));
    EXPECT_EQ(ud.getDoubleForKey("ratio"), 0.1);
    EXPECT_FALSE(ud.hasKey("gone"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    const auto doc = nlohmann::json::parse(fileText());
    // The number and boolean setters store strings too, and the deleted key leaves no trace.
    EXPECT_EQ(doc, (nlohmann::json{{"name", "张三"}, {"count", "-42"}, {"flag", "true"}, {"ratio", "0.1"}}));
}

// A number must fill the whole text: "12abc" gives the fallbacks 99 and -1. As an int, "2.5" is
// cut to 2, and "99999999999" does not fit and gives 99, while the double getter still reads it.
TEST_F(UserDefaultTest, TypedReadsOfStoredText)
{
    engine::UserDefault ud(file, console);
    const struct {
        const char* text;
        int asInt;
        bool asBool;
        double asDouble;
    } cases[] = {
        {"12", 12, false, 12},    {"-3", -3, false, -3},
        {"2.5", 2, false, 2.5},   {"abc", 99, false, -1},
        {"12abc", 99, false, -1}, {"", 99, false, -1},
        {"true", 99, true, -1},   {"99999999999", 99, false, 99999999999.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ud.setStringForKey("k", c.text);
        EXPECT_EQ(ud.getIntegerForKey("k", 99), c.asInt);
        EXPECT_EQ(ud.getBoolForKey("k", false), c.asBool);
        EXPECT_EQ(ud.getDoubleForKey("k", -1), c.asDouble);
    }
    EXPECT_EQ(ud.getStringForKey("missing", "fb"), "fb");
    EXPECT_EQ(ud.getIntegerForKey("missing", 5), 5);
    EXPECT_TRUE(ud.getBoolForKey("missing", true));
}

TEST_F(UserDefaultTest, AFileThatDoesNotReadIsKeptAside)
{
    const std::string deep = R"({"a": "1", "deep": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The deep text is well-formed JSON, but its 100000 nested arrays must be refused like damaged
    // text. The first and last entries contain "a", so the hasKey check below shows that nothing
    // is taken from a file that fails.
    const std::string bad[] = {
        R"({"a": "1", "b": "2", "c": "3", "d": "4", "e": "5")",  // cut short
        "[1,2,3]",
        "\"text\"",
        "",
        deep,
    };
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        SCOPED_TRACE(i);
        writeFile(bad[i]);
        lines.clear();
        engine::UserDefault ud(file, console);
        EXPECT_FALSE(ud.hasKey("a"));
        // Files kept in earlier rounds stay, so the number goes up: the first round gives
        // unread-1, the fifth unread-5.
        const std::string aside = "UserDefault.json.unread-" + std::to_string(i + 1);
        EXPECT_EQ(lines, (std::vector<std::string>{"UserDefault: UserDefault.json does not read; kept as " + aside}));
        EXPECT_EQ(textOf(dir.path() / aside), bad[i]);
        EXPECT_FALSE(std::filesystem::exists(file));
        ud.setStringForKey("a", "1");
        EXPECT_EQ(nlohmann::json::parse(fileText()), (nlohmann::json{{"a", "1"}}));
    }
    // A file that reads, or none, gives no line.
    lines.clear();
    engine::UserDefault again(file, console);
    engine::UserDefault none(dir.path() / "none.json", console);
    EXPECT_TRUE(lines.empty());
}

// A directory stands where the file should be. It is renamed whole, which frees the name for the
// next save.
TEST_F(UserDefaultTest, AFileThatDoesNotOpenIsKeptAside)
{
    std::filesystem::create_directory(file);
    engine::UserDefault ud(file, console);
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{"UserDefault: UserDefault.json does not read; kept as UserDefault.json.unread-1"}));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "UserDefault.json.unread-1"));
    ud.setStringForKey("a", "1");
    EXPECT_EQ(nlohmann::json::parse(fileText()), (nlohmann::json{{"a", "1"}}));
}

// The name is 251 bytes long: ".tmp" makes 255, the usual limit for a file name, and ".unread-1"
// makes 260. A save would therefore have room for its temporary file, so the unchanged text shows
// that saving is withheld, while the value can still be read from memory.
TEST_F(UserDefaultTest, AnUnreadFileThatCannotBeKeptAsideIsNeverOverwritten)
{
    // A name with room for ".tmp" but not for ".unread-1".
    file = dir.path() / (std::string(246, 'u') + ".json");
    writeFile("{cut");
    engine::UserDefault ud(file, console);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "UserDefault: " + file.filename().string()
                  + " does not read and cannot be kept aside (File name too long); changes are not saved");
    ud.setStringForKey("a", "1");
    EXPECT_EQ(ud.getStringForKey("a"), "1");
    EXPECT_EQ(fileText(), "{cut");
}

TEST_F(UserDefaultTest, ValuesReadBackByteForByte)
{
    const std::string values[] = {
        "张三",
        "\xEF\xBF\xBD",  // U+FFFD itself
        std::string("a\0b", 3),
        "\xFF",
        "ab\x80",
        "\xC3",  // cut in the middle of a code point
        "\xED\xA0\x80",  // a surrogate
        std::string("\0\xFE\x01", 3),
    };
    {
        engine::UserDefault ud(file, console);
        for (std::size_t i = 0; i < std::size(values); ++i)
            ud.setStringForKey("k" + std::to_string(i), values[i]);
    }
    engine::UserDefault ud(file, console);
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(ud.getStringForKey("k" + std::to_string(i)), values[i]) << i;
    // Text that is valid UTF-8 is stored as it is, other bytes as an object with their hex digits:
    // "ab\x80" is 61 62 80 and becomes "616280".
    const auto doc = nlohmann::json::parse(fileText());
    EXPECT_EQ(doc["k0"], "张三");
    EXPECT_EQ(doc["k4"], (nlohmann::json{{"hex", "616280"}}));
    EXPECT_EQ(doc["k7"], (nlohmann::json{{"hex", "00fe01"}}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(UserDefaultTest, KeysThatAreNotUtf8ReadBackByteForByte)
{
    // Each of the first three would be U+FFFD written as UTF-8; the last takes
    // the name under which the others are written.
    const std::pair<std::string, std::string> entries[] = {
        {"\xFF", "ff"},
        {"\xFE", "fe"},
        {"\xEF\xBF\xBD", "U+FFFD"},
        {std::string("k\0\xC3", 3), "\xC3 cut"},
        {"ab\x80", "\x80 value"},
        {"keys that are not UTF-8", "a key of its own"},
    };
    {
        engine::UserDefault ud(file, console);
        for (const auto& [key, value] : entries)
            ud.setStringForKey(key, value);
    }
    {
        engine::UserDefault ud(file, console);
        for (const auto& [key, value] : entries)
            EXPECT_EQ(ud.getStringForKey(key, "absent"), value) << engine::escapeText(key);
        // Had the keys been merged into one replacement character, this would delete its
        // neighbours too; the third instance checks that "\xFF" is still there.
        ud.deleteValueForKey("\xFE");
    }
    engine::UserDefault ud(file, console);
    EXPECT_FALSE(ud.hasKey("\xFE"));
    EXPECT_EQ(ud.getStringForKey("\xFF"), "ff");
    EXPECT_EQ(ud.getStringForKey("keys that are not UTF-8"), "a key of its own");
    EXPECT_TRUE(lines.empty());
}

// The hard link is a second name for the same file. Writing in place would change it as well, so
// its staying at "1" shows that the save put a new file under the old name.
TEST_F(UserDefaultTest, ASaveReplacesTheFileWhole)
{
    engine::UserDefault ud(file, console);
    ud.setStringForKey("a", "1");
    // The old file stays whole under another name while the new one is written beside it.
    const auto old = dir.path() / "old.json";
    std::filesystem::create_hard_link(file, old);
    ud.setStringForKey("a", "2");
    EXPECT_EQ(nlohmann::json::parse(textOf(old)), (nlohmann::json{{"a", "1"}}));
    EXPECT_EQ(nlohmann::json::parse(fileText()), (nlohmann::json{{"a", "2"}}));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    // When the temporary file cannot be made, the old file is left as it was.
    std::filesystem::create_directory(file.string() + ".tmp");
    ud.setStringForKey("a", "3");
    EXPECT_EQ(ud.getStringForKey("a"), "3");
    EXPECT_EQ(nlohmann::json::parse(fileText()), (nlohmann::json{{"a", "2"}}));
}

// Numbers and booleans read as their text, and hex digits in either case as bytes. An object
// counts as bytes only with "hex" as its one member, holding an even number of hex digits as a
// string. The entries of the list are malformed too, such as a third element after the key and
// value, so neither "\xFF" nor "\xFE" becomes a key. What does not fit is skipped without a
// message.
TEST_F(UserDefaultTest, NonTextValuesInTheFileReadAsText)
{
    writeFile(R"({"n": 5, "b": false, "s": "x", "o": {"skip": 1}, "h": {"hex": "c3FF00"},)"
              R"( "h1": {"hex": "abc"}, "h2": {"hex": "zz"}, "h3": {"hex": "00", "more": 1}, "h4": {"hex": 1},)"
              R"( "l": [1, "ff", [{"hex": "zz"}, "x"], [{"hex": "ff"}, "y", 1], [{"hex": "fe"}, [2]]]})");
    engine::UserDefault ud(file, console);
    EXPECT_EQ(ud.getIntegerForKey("n"), 5);
    EXPECT_FALSE(ud.getBoolForKey("b", true));
    EXPECT_EQ(ud.getStringForKey("s"), "x");
    EXPECT_EQ(ud.getStringForKey("h"), std::string("\xC3\xFF\0", 3));
    for (const char* skipped : {"o", "h1", "h2", "h3", "h4", "l", "\xFF", "\xFE"})
        EXPECT_FALSE(ud.hasKey(skipped)) << skipped;
    EXPECT_TRUE(lines.empty());
}

}  // namespace
