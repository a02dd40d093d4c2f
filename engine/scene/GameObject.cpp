/*
 * Maintains the object tree: a parent owns its children, a Scene owns its roots, and moves go
 * through DetachFromOwner. Whether an object is active is cached, so RefreshActive must update the
 * subtree before NotifyActivation tells the components. Destroy marks a subtree, stops its
 * routines and queues it with the World, while DestroyImmediate runs the callbacks and frees it.
 * Changes to structure or activity raise the scene's version.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
using Owned = std::vector<std::unique_ptr<GameObject>>;

// Children and components can be destroyed by the callbacks we run, so walk a snapshot.
template <typename T>
std::vector<std::pair<T*, std::weak_ptr<void>>> Snapshot(const std::vector<std::unique_ptr<T>>& items) {
    std::vector<std::pair<T*, std::weak_ptr<void>>> snapshot;
    snapshot.reserve(items.size());
    // The weak pointer tells whether an item still lives before its raw pointer is used.
    for (auto& item : items) snapshot.emplace_back(item.get(), item->Life());
    return snapshot;
}
} // namespace

GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene), _transform(*this) {}

GameObject::~GameObject() {
    // Children go before this object's own components, the same order as the callbacks in
    // NotifyDestroyRecursive.
    _children.clear();
    ForgetKinds();
    _components.clear();
}

GameObject& GameObject::Create(const std::string& name, GameObject* parent) {
    if (parent) {
        auto child = std::unique_ptr<GameObject>(new GameObject(name, parent->_scene));
        child->_parent = parent;
        // Copying the parent's state is enough, as the new object has no components to notify.
        child->_activeInHierarchy = parent->_activeInHierarchy;
        parent->MarkChanged();
        GameObject& ref = *child;
        parent->_children.push_back(std::move(child));
        return ref;
    }
    return World::Current().ActiveScene().CreateRoot(name);
}

void GameObject::Destroy(GameObject* object) {
    // A repeated call is ignored, so an object is not queued twice.
    if (!object || object->_pendingDestroy || object->_destroying) return;
    // Marking comes before stopping: StartRoutine refuses pending objects, so no routine can start
    // in the subtree once the old ones are stopped.
    object->MarkPendingRecursive();
    object->StopRoutinesRecursive();
    World::Current().QueueDestroy(object);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object || object->_destroyStarted) return;
    // Set before any callback, so a callback that destroys this object again returns at once and
    // the pointer stays valid here.
    object->_destroyStarted = true;
    // Deactivation comes first, so OnDisable runs before OnDestroy.
    if (object->ActiveInHierarchy()) object->NotifyActivation(false);
    object->NotifyDestroyRecursive();
    object->MarkChanged();
    // The object leaves its owner's list before its destructor runs.
    std::unique_ptr<GameObject> owned = object->DetachFromOwner();
    owned.reset();
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // A scene's list holds roots, so the whole tree around the object moves with it.
    GameObject* root = object;
    while (root->_parent) root = root->_parent;
    Scene& persistent = World::Current().PersistentScene();
    if (root->_scene == &persistent) return;
    root->MarkChanged();
    // MarkChanged raised the version of the scene being left; this raises that of the one entered.
    ++persistent._version;
    std::unique_ptr<GameObject> owned = root->DetachFromOwner();
    owned->SetSceneRecursive(&persistent);
    persistent._roots.push_back(std::move(owned));
}

void GameObject::RefreshActive() {
    // Reads the parent's cached value, so the parent must be up to date first; hence the walk from
    // the top down. Under an inactive parent the result is false even when _activeSelf is true.
    _activeInHierarchy = _activeSelf && !_destroying && (!_parent || _parent->_activeInHierarchy);
    for (auto& child : _children) child->RefreshActive();
}

void GameObject::MarkChanged() {
    if (_scene) ++_scene->_version;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    RefreshActive();
    MarkChanged();
    bool nowActive = ActiveInHierarchy();
    // Switching on an object below an inactive parent changes its own flag but sends no callbacks,
    // as its state in the hierarchy stays false.
    if (wasActive != nowActive) NotifyActivation(nowActive);
}

void GameObject::NotifyActivation(bool activated) {
    for (auto& [component, life] : Snapshot(_components)) {
        if (life.expired()) continue;
        if (activated) {
            // A callback may have deactivated this object, which already notified its components
            // and children, so the rest of this activation is dropped.
            if (!ActiveInHierarchy()) return;
            component->NotifyActivated();
        } else {
            component->NotifyDeactivated();
        }
    }
    for (auto& [child, life] : Snapshot(_children)) {
        // A child switched off by its own flag was inactive before and stays so, whatever its
        // parent does.
        if (life.expired() || !child->_activeSelf) continue;
        child->NotifyActivation(activated);
    }
}

void GameObject::StopRoutinesRecursive() {
    for (auto& component : _components) component->StopAllRoutines();
    for (auto& child : _children) child->StopRoutinesRecursive();
}

void GameObject::MarkPendingRecursive() {
    _pendingDestroy = true;
    for (auto& child : _children) child->MarkPendingRecursive();
}

void GameObject::NotifyDestroyRecursive() {
    // With this flag set RefreshActive yields false for the whole subtree, so callbacks during
    // destruction see inactive objects and cannot start routines on them.
    _destroying = true;
    RefreshActive();
    for (auto& [child, life] : Snapshot(_children))
        if (!life.expired()) child->NotifyDestroyRecursive();
    for (auto& [component, life] : Snapshot(_components))
        if (!life.expired()) component->NotifyDestroyed();
    _life.End();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    Owned* list = _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
    if (!list) throw std::logic_error("object has no owner");
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& item) { return item.get() == this; });
    if (it == list->end()) throw std::logic_error("object not found in its owner");
    // Moved out before the erase, which would otherwise delete this object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    // The scene pointer is kept; a caller moving the object elsewhere sets the new parent or scene
    // itself.
    _parent = nullptr;
    return owned;
}

GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* current = this;
    std::size_t start = 0;
    // "A/B" finds child A of this object, then child B of A. The bound includes the path's length,
    // so "A/" goes on to look for a child of A with an empty name.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const GameObject* next = nullptr;
        // Among siblings with the same name the first one wins.
        for (auto& child : current->_children)
            if (child->_name == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<GameObject*>(current);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Moving an object below itself or a descendant would make a cycle of owners.
    for (GameObject* p = parent; p; p = p->_parent)
        if (p == this) throw std::invalid_argument("parent");
    bool wasActive = ActiveInHierarchy();
    Vector2 worldPosition = _transform.Position();
    // Without a new parent the object becomes a root of the scene it is already in.
    Scene* scene = parent ? parent->_scene : _scene;
    MarkChanged();
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(owned));
    } else {
        scene->_roots.push_back(std::move(owned));
    }
    SetSceneRecursive(scene);
    RefreshActive();
    // The first call marked the old scene; _scene may have changed since, so this one marks the
    // new scene.
    MarkChanged();
    if (worldPositionStays) _transform.SetPosition(worldPosition);
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) NotifyActivation(nowActive);
}

int GameObject::SiblingIndex() const {
    const Owned& list = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    Owned& list = _parent ? _parent->_children : _scene->_roots;
    int current = SiblingIndex();
    if (current < 0) return;
    int last = static_cast<int>(list.size()) - 1;
    // Out-of-range indices go to the nearest end: among 4 siblings, 9 becomes 3 and -1 becomes 0.
    int target = std::clamp(index, 0, last);
    if (target == current) return;
    MarkChanged();
    std::unique_ptr<GameObject> owned = std::move(list[current]);
    list.erase(list.begin() + current);
    // The target counts after the removal: moving A in [A, B, C] to 2 leaves [B, C], then gives
    // [B, C, A].
    list.insert(list.begin() + target, std::move(owned));
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    Component* raw = component.get();
    _components.push_back(std::move(component));
    ForgetKinds();
    MarkChanged();
    // On an inactive object Awake waits for the first activation. The component is already in the
    // list, so Awake can find it there.
    if (ActiveInHierarchy()) raw->NotifyActivated();
}

void GameObject::DestroyComponent(Component* component) {
    auto it = std::find_if(_components.begin(), _components.end(), [component](const auto& c) { return c.get() == component; });
    if (it == _components.end()) return;
    component->NotifyDeactivated();
    component->NotifyDestroyed();
    // The callbacks may have added or removed components, which invalidates the first iterator, so
    // the component is searched for again.
    auto again =
        std::find_if(_components.begin(), _components.end(), [component](const auto& c) { return c.get() == component; });
    if (again != _components.end()) _components.erase(again);
    ForgetKinds();
    MarkChanged();
}

} // namespace Engine
