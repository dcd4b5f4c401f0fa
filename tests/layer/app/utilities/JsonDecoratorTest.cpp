#include <gtest/gtest.h>

#include <string>

#include "app/utilities/JsonDecorator.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

class JsonDecoratorTest : public testing_support::LayerTest {};

TEST_F(JsonDecoratorTest, DecodeGivesTheValueOrFalseAndTheMessage)
{
    layer::JsonDecorator json(rt);
    auto [ok, list] = json.decode("[1,2]");
    EXPECT_TRUE(ok);
    ASSERT_TRUE(list.table());
    EXPECT_EQ(list.table()->list, (rt::ValueList{1, 2}));

    auto [brace, message] = json.decode("{");
    EXPECT_FALSE(brace);
    ASSERT_TRUE(message.isText());
    EXPECT_FALSE(message.text()->empty());

    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    auto [deepOk, deepMessage] = json.decode(deep);
    EXPECT_FALSE(deepOk);
    EXPECT_EQ(deepMessage, rt::Value("JSON nested deeper than 64 levels"));

    // The message carries at most 40 bytes of the document.
    auto [longOk, longMessage] = json.decode("\"" + std::string(5000, 'x'));
    EXPECT_FALSE(longOk);
    EXPECT_EQ(longMessage.toString().find(std::string(41, 'x')), std::string::npos);
}

TEST_F(JsonDecoratorTest, EncodeGivesTheTextOrFalseAndTheMessage)
{
    layer::JsonDecorator json(rt);
    auto record = rt::Table::make();
    record->set("ExchID", 7);
    EXPECT_EQ(json.encode(record), (std::pair<bool, rt::Value>{true, R"({"ExchID":7})"}));
    auto [ok, message] = json.encode(rt::Function([](const rt::ValueList&) { return rt::ValueList{}; }));
    EXPECT_FALSE(ok);
    EXPECT_EQ(message, rt::Value("cannot encode a value of type function"));

    // List entry 1 and the field "1" cannot both be written.
    auto colliding = rt::Table::makeList({"a"});
    colliding->set("1", "b");
    EXPECT_EQ(json.encode(colliding),
              (std::pair<bool, rt::Value>{false, R"(cannot encode: list entry 1 and a field share the key "1")"}));
}

TEST_F(JsonDecoratorTest, TheCodecGlobalIsTheHostsUnlessOneIsThere)
{
    EXPECT_FALSE(rt.hasGlobal("cjson"));
    layer::JsonDecorator first(rt);
    auto codec = rt.globalObject<zz::JsonCodec>("cjson");
    ASSERT_TRUE(codec);
    rt.unload("app.utilities.JsonDecorator");
    layer::JsonDecorator second(rt);
    EXPECT_EQ(rt.globalObject<zz::JsonCodec>("cjson"), codec);

    rt.setGlobal("cjson", "not a codec");
    EXPECT_THROW(layer::JsonDecorator{rt}, rt::AssertionError);
}

}  // namespace
