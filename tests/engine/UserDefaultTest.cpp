#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "ScratchDir.h"
#include "engine/UserDefault.h"

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    std::string fileText() const
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    engine_test::ScratchDir dir;
    std::filesystem::path file = dir.path() / "UserDefault.json";
};

TEST_F(UserDefaultTest, ValuesPersistAcrossInstances)
{
    {
        engine::UserDefault ud(file);
        ud.setStringForKey("name", "张三");
        ud.setIntegerForKey("count", -42);
        ud.setBoolForKey("flag", true);
        ud.setDoubleForKey("ratio", 0.1);
        ud.setStringForKey("gone", "soon");
        ud.deleteValueForKey("gone");
    }
    engine::UserDefault ud(file);
    EXPECT_EQ(ud.getStringForKey("name"), "张三");
    EXPECT_EQ(ud.getIntegerForKey("count"), -42);
    EXPECT_TRUE(ud.getBoolForKey("flag"));
    EXPECT_EQ(ud.getDoubleForKey("ratio"), 0.1);
    EXPECT_FALSE(ud.hasKey("gone"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    const auto doc = nlohmann::json::parse(fileText());
    EXPECT_EQ(doc, (nlohmann::json{{"name", "张三"}, {"count", "-42"}, {"flag", "true"}, {"ratio", "0.1"}}));
}

TEST_F(UserDefaultTest, TypedReadsOfStoredText)
{
    engine::UserDefault ud(file);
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

TEST_F(UserDefaultTest, CorruptFileIsIgnoredAndRewritten)
{
    for (const char* bad : {"{not json", "[1,2,3]", "\"text\""}) {
        SCOPED_TRACE(bad);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bad;
        engine::UserDefault ud(file);
        EXPECT_FALSE(ud.hasKey("a"));
        ud.setStringForKey("a", "1");
        EXPECT_EQ(nlohmann::json::parse(fileText()), (nlohmann::json{{"a", "1"}}));
    }
}

TEST_F(UserDefaultTest, FileNestedTooDeepIsIgnored)
{
    std::ofstream(file, std::ios::binary)
        << R"({"a": "1", "deep": )" << std::string(100000, '[') << std::string(100000, ']') << "}";
    engine::UserDefault ud(file);
    EXPECT_FALSE(ud.hasKey("a"));
}

TEST_F(UserDefaultTest, NonTextValuesInTheFileReadAsText)
{
    std::ofstream(file, std::ios::binary) << R"({"n": 5, "b": false, "s": "x", "o": {"skip": 1}})";
    engine::UserDefault ud(file);
    EXPECT_EQ(ud.getIntegerForKey("n"), 5);
    EXPECT_FALSE(ud.getBoolForKey("b", true));
    EXPECT_EQ(ud.getStringForKey("s"), "x");
    EXPECT_FALSE(ud.hasKey("o"));
}

}  // namespace
