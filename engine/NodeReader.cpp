/*
 * Turns a JSON file into a tree of nodes. readNodeFile loads and parses the text, then build walks
 * the records recursively, finishing each child before it is attached to its parent. A bad field
 * at any depth makes its build call return null and every caller above passes that on, so the
 * result is the whole tree or nothing.
 */
#include "engine/NodeReader.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>

#include "engine/FileUtils.h"
#include "engine/Json.h"

namespace engine {
namespace {

using nlohmann::json;

bool readNumber(const json& record, const char* key, float& out)
{
    auto it = record.find(key);
    if (it == record.end())
        return true;
    if (!it->is_number())
        return false;
    const auto value = it->get<double>();
    // A double beyond float's range has no defined conversion, so a value such as 1e39 is refused
    // before the cast.
    if (!(value >= -std::numeric_limits<float>::max() && value <= std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(value);
    return true;
}

std::shared_ptr<Node> build(const json& record, int depth)
{
    // The root has depth 1, so a record at depth 64 is still built and one at depth 65 fails the
    // load.
    if (!record.is_object() || depth > kMaxNodeFileDepth)
        return nullptr;
    auto node = Node::create();
    if (auto it = record.find("name"); it != record.end()) {
        if (!it->is_string())
            return nullptr;
        node->setName(it->get<std::string>());
    }
    if (auto it = record.find("tag"); it != record.end()) {
        if (!it->is_number_integer())
            return nullptr;
        // Read in a wider type first, so that 3000000000 is refused instead of being narrowed to
        // some other tag.
        const auto tag = it->get<long long>();
        if (tag < std::numeric_limits<int>::min() || tag > std::numeric_limits<int>::max())
            return nullptr;
        node->setTag(static_cast<int>(tag));
    }
    // readNumber leaves its output alone when the key is absent, so starting from the node's own
    // values keeps the default of each omitted field.
    Vec2 position = node->getPosition();
    Size size = node->getContentSize();
    if (!readNumber(record, "x", position.x) || !readNumber(record, "y", position.y)
        || !readNumber(record, "width", size.width) || !readNumber(record, "height", size.height))
        return nullptr;
    node->setPosition(position);
    node->setContentSize(size);
    if (auto it = record.find("visible"); it != record.end()) {
        if (!it->is_boolean())
            return nullptr;
        node->setVisible(it->get<bool>());
    }
    if (auto it = record.find("children"); it != record.end()) {
        if (!it->is_array())
            return nullptr;
        for (const json& childRecord : *it) {
            auto child = build(childRecord, depth + 1);
            if (!child)
                return nullptr;
            node->addChild(child, 0, child->getTag());
        }
    }
    return node;
}

}  // namespace

std::shared_ptr<Node> readNodeFile(const FileUtils& files, std::string_view filename)
{
    std::optional<std::string> data = files.getDataFromFile(filename);
    if (!data)
        return nullptr;
    // Each level of nodes is a record and its list of children.
    const JsonParse parsed = parseJson(*data, 2 * kMaxNodeFileDepth);
    // 64 nested records, each with a children list, make 128 nested containers, which is the limit
    // given to parseJson; build still counts the records itself.
    if (!parsed.value)
        return nullptr;
    return build(*parsed.value, 1);
}

}  // namespace engine
