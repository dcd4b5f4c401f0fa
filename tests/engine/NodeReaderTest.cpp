/*
 * Puts JSON text through a scratch file and readNodeFile, checking that well-formed input becomes
 * a node tree and that a missing, mistyped or too deeply nested file gives null instead of a
 * partial tree.
 */
#include "engine/NodeReader.h"

#include <gtest/gtest.h>

#include <string>

#include "ScratchDir.h"
#include "engine/FileUtils.h"

namespace {

class NodeReaderTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::Node> read(const std::string& text)
    {
        files.writeStringToFile(text, "node.json");
        return engine::readNodeFile(files, "node.json");
    }

    // Must stay above files, whose initializer calls dir.path(): members are constructed in
    // declaration order.
    engine_test::ScratchDir dir;
    engine::FileUtils files{dir.path() / "writable", dir.path()};
};

TEST_F(NodeReaderTest, ReadsTheTree)
{
    auto root = read(R"({"name": "root", "children": [
        {"name": "ok", "tag": 4, "x": 10, "y": 20, "width": 100, "height": 50, "visible": false},
        {"children": [{"name": "deep"}]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "root");
    ASSERT_EQ(root->getChildren().size(), 2u);
    auto ok = root->getChildByName("ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTag(), 4);
    EXPECT_EQ(ok->getPosition().x, 10);
    EXPECT_EQ(ok->getContentSize().height, 50);
    EXPECT_FALSE(ok->isVisible());
    EXPECT_EQ(root->getChildren()[1]->getChildren().at(0)->getName(), "deep");
}

TEST_F(NodeReaderTest, AnythingElseGivesNull)
{
    EXPECT_EQ(engine::readNodeFile(files, "missing.json"), nullptr);
    // One bad value rejects the whole file. 99999999999 does not fit a 32-bit int, 1e300 is beyond
    // float, and the last entry fails although its first child is valid.
    const char* bad[] = {
        "not json",
        "[1, 2]",
        R"({"name": 3})",
        R"({"tag": 1.5})",
        R"({"tag": 99999999999})",
        R"({"x": "1"})",
        R"({"width": 1e300})",
        R"({"visible": 1})",
        R"({"children": {}})",
        R"({"children": [{"name": "a"}, 7]})",
    };
    for (const char* text : bad)
        EXPECT_EQ(read(text), nullptr) << text;

    std::string deep;
    // The innermost object gets kMaxNodeFileDepth + 1 ancestors. The second loop closes them all,
    // so depth and not syntax is what gives null.
    for (int i = 0; i < engine::kMaxNodeFileDepth + 1; ++i)
        deep += R"({"children": [)";
    deep += "{}";
    for (int i = 0; i < engine::kMaxNodeFileDepth + 1; ++i)
        deep += "]}";
    EXPECT_EQ(read(deep), nullptr);
}

}  // namespace
