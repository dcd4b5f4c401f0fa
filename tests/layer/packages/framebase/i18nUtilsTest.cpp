#include "packages/framebase/i18nUtils.h"

#include <gmock/gmock.h>

#include "layer/packages/framebase/FrameBaseFixture.h"
#include "runtime/Error.h"

namespace layer::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;

class I18nTest : public FrameBaseTest {
protected:
    I18nTest() { rt.require("packages.framebase.i18nUtils"); }
    i18nUtils& i18n() { return currentI18n(rt); }
};

TEST_F(I18nTest, LookupsAfterLoad)
{
    EXPECT_THAT(i18n().get("str_common", "comm_sure"), Optional(std::string()));
    EXPECT_FALSE(i18n().hasTable());

    setDebug(3);
    i18n().load("app.string", "zh");
    EXPECT_THAT(lines, ElementsAre("app.string_zh"));
    EXPECT_THAT(i18n().get("str_common", "comm_sure"), Optional(std::string("确定")));
    EXPECT_THAT(i18n().get("str_auction", "ac_bid_txt1_2"), Optional(std::string("拥有唯一最低价：%.2f元")));
    EXPECT_THAT(i18n().get("str_common", "no_such_key"), Optional(std::string()));
    EXPECT_THAT(i18n().get("str_none", "comm_sure"), Optional(std::string()));
}

TEST_F(I18nTest, NonTextArgumentsGiveNothing)
{
    i18n().load("app.string", "zh");
    EXPECT_EQ(i18n().get("str_common", 5), std::nullopt);
    EXPECT_EQ(i18n().get(rt::Value(), "comm_sure"), std::nullopt);
    EXPECT_THAT(lines,
                ElementsAre("[ZuZuLog]/error - params must been string type",
                            "[ZuZuLog]/error - params must been string type"));
}

TEST_F(I18nTest, FailedLoadLeavesNoTable)
{
    i18n().load("app.string", "zh");
    i18n().load("app.string", "xx");
    EXPECT_THAT(lines, ElementsAre("[ZuZuLog]/error - load string file failed, not default string file exist"));
    EXPECT_FALSE(i18n().hasTable());
    EXPECT_THAT(i18n().get("str_common", "comm_sure"), Optional(std::string()));
}

TEST_F(I18nTest, EveryModuleLoadGivesANewEmptyService)
{
    i18nUtils* first = &i18n();
    first->load("app.string", "zh");
    rt.unload("packages.framebase.i18nUtils");
    rt.require("packages.framebase.i18nUtils");
    EXPECT_NE(&i18n(), first);
    EXPECT_FALSE(i18n().hasTable());
}

TEST_F(I18nTest, AbsentServiceFails)
{
    rt.removeGlobal("i18n");
    EXPECT_THROW(currentI18n(rt), rt::AssertionError);
}

}  // namespace
}  // namespace layer::testing
