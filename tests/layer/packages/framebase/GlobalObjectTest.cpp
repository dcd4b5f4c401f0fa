/*
 * Checks how a service is looked up in the globals. Without a module name an absent service is an
 * assertion error, while with one the module is loaded and its object is found by later lookups.
 */
#include <gtest/gtest.h>

#include "app/utilities/ToolCom.h"
#include "packages/framebase/GlobalObject.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

class GlobalObjectTest : public testing_support::LayerTest {};

TEST_F(GlobalObjectTest, AServiceThatIsAbsentOrOfAnotherTypeFailsAnAssertion)
{
    EXPECT_THROW(layer::globalOf<layer::ToolCom>(rt, "ToolCom"), rt::AssertionError);
    rt.setGlobal("ToolCom", 1);
    EXPECT_THROW(layer::globalOf<layer::ToolCom>(rt, "ToolCom"), rt::AssertionError);
    // Naming the module does not help here: the global holds a number, which is neither replaced
    // nor accepted.
    EXPECT_THROW(layer::globalOf<layer::ToolCom>(rt, "ToolCom", "app.utilities.ToolCom"), rt::AssertionError);
}

TEST_F(GlobalObjectTest, AServiceOnDemandLoadsItsModuleOnce)
{
    const auto first = layer::globalOf<layer::ToolCom>(rt, "ToolCom", "app.utilities.ToolCom");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(layer::globalOf<layer::ToolCom>(rt, "ToolCom"), first);
    EXPECT_EQ(layer::globalOf<layer::ToolCom>(rt, "ToolCom", "app.utilities.ToolCom"), first);
}

}  // namespace
