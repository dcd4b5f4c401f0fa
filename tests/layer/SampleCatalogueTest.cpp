// The samples' modules come with their own catalogue: the layer's holds none
// of them.

#include "layer/sampleCatalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layer/catalogue.h"

namespace {

TEST(SampleCatalogueTest, TheLayersCatalogueHoldsNoSample)
{
    std::vector<std::string> layerModules;
    for (const rt::ModuleDef& def : layer::catalogue())
        layerModules.push_back(def.name);
    for (const rt::ModuleDef& sample : layer::sampleCatalogue())
        EXPECT_THAT(layerModules, ::testing::Not(::testing::Contains(sample.name)));
}

}  // namespace
