#pragma once
// Scene-graph node: ordered children (by z-order, then order of arrival), tag,
// name, parent, transform basics, enter and exit.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kInvalidTag = -1;

    static std::shared_ptr<Node> create();
    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Type name used by the dump.
    virtual const char* typeName() const { return "Node"; }

    void addChild(const std::shared_ptr<Node>& child, int localZOrder = 0, int tag = kInvalidTag);
    void addChild(const std::shared_ptr<Node>& child, int localZOrder, std::string_view name);
    void removeChild(const std::shared_ptr<Node>& child);
    void removeFromParent();
    void removeAllChildren();
    void removeChildByTag(int tag);
    void removeChildByName(std::string_view name);

    // Children in drawing order.
    const std::vector<std::shared_ptr<Node>>& getChildren() const;
    std::shared_ptr<Node> getChildByTag(int tag) const;
    std::shared_ptr<Node> getChildByName(std::string_view name) const;
    Node* getParent() const { return parent_; }

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // True between enter and exit: the node hangs under the running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();

    // One line of the dump: type, name, tag, z, position, size, visibility and
    // whatever the node type adds.
    virtual std::string describe() const;
    // The subtree, one node a line, children indented by two spaces.
    std::string dump() const;

private:
    void checkNewChild(const std::shared_ptr<Node>& child) const;
    void insertChild(const std::shared_ptr<Node>& child, int localZOrder);
    void sortChildren() const;
    void dumpInto(std::string& out, int depth) const;

    Node* parent_ = nullptr;
    mutable std::vector<std::shared_ptr<Node>> children_;
    mutable bool childrenDirty_ = false;
    unsigned arrival_ = 0;
    unsigned nextArrival_ = 0;
    int localZOrder_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    bool visible_ = true;
    bool running_ = false;
};

class Scene : public Node {
public:
    static std::shared_ptr<Scene> create();
    const char* typeName() const override { return "Scene"; }
};

}  // namespace engine
