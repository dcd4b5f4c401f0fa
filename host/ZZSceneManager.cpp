#include "host/ZZSceneManager.h"

#include <stdexcept>
#include <string>

#include "engine/Director.h"
#include "engine/EscapedText.h"
#include "engine/Node.h"
#include "host/Host.h"

namespace zz {
namespace {

// The node's name, escaped, or else its type.
std::string nameOrType(const engine::Node& node)
{
    return node.getName().empty() ? std::string(node.typeName()) : engine::escapeText(node.getName());
}

void requireNode(const engine::Node* node, const char* operation)
{
    if (!node)
        throw std::invalid_argument(std::string("ZZSceneManager::") + operation + ": the argument is null");
}

}  // namespace

engine::Director& ZZSceneManager::director() const
{
    if (!director_)
        throw std::logic_error("ZZSceneManager: no director attached");
    return *director_;
}

void ZZSceneManager::openScene(const std::shared_ptr<engine::Scene>& scene)
{
    requireNode(scene.get(), "openScene");
    director().replaceScene(scene);
    log_.record("openScene " + nameOrType(*scene));
}

void ZZSceneManager::pushScene(const std::shared_ptr<engine::Scene>& scene)
{
    requireNode(scene.get(), "pushScene");
    director().pushScene(scene);
    log_.record("pushScene " + nameOrType(*scene));
}

void ZZSceneManager::popScene()
{
    director().popScene();
    log_.record("popScene");
}

void ZZSceneManager::showHallScene()
{
    if (!director_)
        return;
    auto hall = engine::Scene::create();
    hall->setName("HallScene");
    director_->replaceScene(hall);
}

void ZZSceneManager::openGlobalUI(const std::shared_ptr<engine::Node>& view)
{
    requireNode(view.get(), "openGlobalUI");
    log_.record("openGlobalUI " + nameOrType(*view));
}

}  // namespace zz
