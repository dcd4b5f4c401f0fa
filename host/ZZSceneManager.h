#pragma once
// The host's scene manager: shows the layer's scenes through the engine's
// director and records each call in the host call log.

#include <memory>

namespace engine {
class Director;
class Node;
class Scene;
}  // namespace engine

namespace zz {

class CallLog;

class ZZSceneManager {
public:
    explicit ZZSceneManager(CallLog& log) : log_(log) {}
    ZZSceneManager(const ZZSceneManager&) = delete;
    ZZSceneManager& operator=(const ZZSceneManager&) = delete;

    // The director the scenes go to; it must outlive its use here.
    void setDirector(engine::Director* director) { director_ = director; }

    // Replaces the running scene; records "openScene <scene name or type>".
    // A null scene, or no director, throws std::invalid_argument / std::logic_error.
    void openScene(const std::shared_ptr<engine::Scene>& scene);
    // Puts the scene on top of the running one; records "pushScene <name or type>".
    void pushScene(const std::shared_ptr<engine::Scene>& scene);
    // Leaves the top scene; records "popScene".
    void popScene();
    // Replaces the running scene by a new empty scene "HallScene"; records
    // nothing. Does nothing without a director.
    void showHallScene();
    // Records "openGlobalUI <view name or type>"; the stand-in shows nothing.
    void openGlobalUI(const std::shared_ptr<engine::Node>& view);

private:
    engine::Director& director() const;

    CallLog& log_;
    engine::Director* director_ = nullptr;
};

}  // namespace zz
