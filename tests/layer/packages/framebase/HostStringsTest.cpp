/*
 * Checks that a host text passes through a global on its way to the caller, and that an unknown
 * key overwrites the previous text.
 */
#include "packages/framebase/HostStrings.h"

#include <gtest/gtest.h>

#include "support/LayerTest.h"

namespace {

class HostStringsTest : public testing_support::LayerTest {};

TEST_F(HostStringsTest, LeavesTheHostTextInTheGlobal)
{
    // The host table takes the group first and then the key, while the lookups below take the key
    // first.
    host.strings().set("ExchangeScene", "EntitySuccess", "请保持电话畅通");
    layer::getZZString(rt, "EntitySuccess", "ExchangeScene");
    ASSERT_TRUE(rt.global("ZZStringFromCPlus").isText());
    EXPECT_EQ(*rt.global("ZZStringFromCPlus").text(), "请保持电话畅通");
    EXPECT_EQ(layer::hostString(rt, "EntitySuccess", "ExchangeScene"), "请保持电话畅通");

    // An unknown key leaves the empty text, replacing the last one.
    EXPECT_EQ(layer::hostString(rt, "AddressAdd", "ExchangeScene"), "");
    EXPECT_EQ(*rt.global("ZZStringFromCPlus").text(), "");
}

}  // namespace
