#include "packages/framebase/frameBaseInitialization.h"

#include <gmock/gmock.h>

#include "layer/packages/framebase/FrameBaseFixture.h"
#include "runtime/Error.h"
#include "support/OutsideText.h"

namespace layer::testing {
namespace {

using ::testing::ElementsAre;

using HelpersTest = FrameBaseTest;

TEST_F(HelpersTest, PrintTabPrintsNestedRecords)
{
    auto sub = rt::Table::make();
    sub->set("x", true);
    auto record = rt::Table::makeList({"a", rt::Table::makeList({1})});
    record->set("k", "v");
    record->set("sub", sub);
    printTab(rt, *record);
    EXPECT_THAT(lines, ElementsAre("a", "table\t2\t{", "1", "}", "v", "table\tsub\t{", "true", "}"));
}

TEST_F(HelpersTest, PrintTabPrintsTextsEscaped)
{
    const std::string hostile(testing_support::kHostileText);
    const std::string escaped(testing_support::kHostileEscaped);
    auto record = rt::Table::makeList({hostile});
    record->set(hostile, rt::Table::makeList({1}));
    printTab(rt, *record);
    EXPECT_THAT(lines, ElementsAre(escaped, "table\t" + escaped + "\t{", "1", "}"));
}

TEST(HexColour, SixDigitsGiveTheThreeBytes)
{
    EXPECT_EQ(ConvertHex2RGBTab("fff052"), (std::array<int, 3>{255, 240, 82}));
    EXPECT_EQ(ConvertHex2RGBTab("FFF052"), (std::array<int, 3>{255, 240, 82}));
    EXPECT_EQ(ConvertHexToRGB("d37ff6"), (engine::Color3B{0xd3, 0x7f, 0xf6}));
    EXPECT_EQ(ConvertHexToRGB("000000"), (engine::Color3B{0, 0, 0}));
}

TEST(HexColour, OtherTextsFailNamingTheText)
{
    for (std::string_view text : {"fff05", "", "#fff052", "ggg052", "fff0520"}) {
        try {
            ConvertHex2RGBTab(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const rt::AssertionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "<frameBaseInitialization | ConvertHex2RGBTab - colour \"" + std::string(text)
                          + "\" is not six hexadecimal digits");
        }
        EXPECT_THROW(ConvertHexToRGB(text), rt::AssertionError) << text;
    }
}

TEST(CreatEnumTable, NumbersFromTheStart)
{
    const std::vector<std::string> names
        = {"e_type_ddz",   "e_type_maJiang",         "e_type_douNiu",    "e_type_diPai",
           "e_type_dePu",  "e_type_chat_dataHandle", "e_type_chat",      "e_type_activity",
           "e_type_guess", "e_type_Exchange",        "e_type_BuildInEx", "e_type_777",
           "e_type_ysz",   "e_type_fruit",           "e_type_hongbao",   "e_type_tiger100"};
    const auto table = CreatEnumTable(names, 1);
    ASSERT_EQ(table.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(table.at(names[i]), static_cast<int>(i) + 1) << names[i];

    const auto zeroBased = CreatEnumTable({"a", "b"});
    EXPECT_EQ(zeroBased.at("a"), 0);
    EXPECT_EQ(zeroBased.at("b"), 1);
}

TEST(Split, Pieces)
{
    const struct {
        std::string_view text;
        std::string_view separator;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b,,c", ",", {"a", "b", "", "c"}},
        {"a,", ",", {"a", ""}},
        {",a", ",", {"", "a"}},
        {"abc", ",", {"abc"}},
        {"", ",", {""}},
        {"a::b", "::", {"a", "b"}},
        {"a.b%c", ".", {"a", "b%c"}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(c.text, c.separator), c.pieces) << c.text << " / " << c.separator;
}

}  // namespace
}  // namespace layer::testing
