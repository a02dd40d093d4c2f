/*
 * Holds a scene's root objects, finds them by name in creation order, and destroys them from the
 * newest back.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace Engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() { Unload(); }

GameObject& Scene::CreateRoot(const std::string& name) {
    // The world compares this number to decide whether its component list is stale.
    ++_version;
    _roots.push_back(std::unique_ptr<GameObject>(new GameObject(name, this)));
    return *_roots.back();
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (auto& root : _roots)
        if (root->Name() == name) return root.get();
    return nullptr;
}

// The last root is read afresh on each pass, so roots that callbacks create during the unload go
// too.
void Scene::Unload() {
    // Newest first, so late objects can still reach earlier ones while going away.
    while (!_roots.empty()) {
        GameObject* last = _roots.back().get();
        // Destruction of this root has already begun, so it is dropped from the list instead of
        // being destroyed a second time.
        if (last->DestroyStarted()) {
            _roots.pop_back();
            continue;
        }
        GameObject::DestroyImmediate(last);
    }
}

} // namespace Engine
