#pragma once
// The scene-file loader: a node tree from a JSON file.
//
// A file holds one node record; every field is optional:
//   {"name": "root", "tag": 3, "x": 0, "y": 0, "width": 100, "height": 40,
//    "visible": true, "children": [ <node record>, ... ]}
// The nodes are plain nodes, added in the order of the list.

#include <memory>
#include <string_view>

#include "engine/Node.h"

namespace engine {

class FileUtils;

// The tree of the file, or null when the file is missing, is not JSON, nests
// deeper than kMaxNodeFileDepth, or a field has the wrong type.
inline constexpr int kMaxNodeFileDepth = 64;
std::shared_ptr<Node> readNodeFile(const FileUtils& files, std::string_view filename);

}  // namespace engine
