#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LifeToken.h"
#include "engine/scene/Transform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

class Scene;

// A node of the scene hierarchy: a name, a transform, components and children.
// Parents own their children; scenes own their root objects.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // A new object under `parent`, or at the root of the active scene.
    static GameObject& Create(const std::string& name, GameObject* parent = nullptr);
    // Destroys at the end of the frame; its routines stop at once.
    static void Destroy(GameObject* object);
    static void DestroyImmediate(GameObject* object);
    // Moves a root object into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    std::weak_ptr<void> Life() const { return _life.Watch(); }
    Scene* GetScene() const { return _scene; }

    bool ActiveSelf() const { return _activeSelf; }
    // Kept up to date by SetActive, SetParent and destruction, so reading it costs nothing.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool PendingDestroy() const { return _pendingDestroy; }

    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject* Child(std::size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
    // Finds a descendant by a "/"-separated path of names.
    GameObject* Find(const std::string& path) const;
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        const int kind = TypeSlot<T>();
        if (kind >= 0 && kind == _foundKind) return static_cast<T*>(_found);
        if (KnownToLack<T>()) return nullptr;
        for (auto& component : _components)
            if (auto* found = ComponentCast<T>(component.get())) {
                _foundKind = kind;
                _found = found;
                return found;
            }
        RememberLack<T>();
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        if (KnownToLack<T>()) return found;
        for (auto& component : _components)
            if (auto* typed = ComponentCast<T>(component.get())) found.push_back(typed);
        if (found.empty()) RememberLack<T>();
        return found;
    }

    // Calls `visit` with each component that is a T, in order.
    template <typename T, typename Visit>
    void ForEachComponent(Visit visit) const {
        if (KnownToLack<T>()) return;
        bool any = false;
        for (auto& component : _components)
            if (auto* typed = ComponentCast<T>(component.get())) {
                any = true;
                visit(*typed);
            }
        if (!any) RememberLack<T>();
    }

    // `component` as a T, or null: one dynamic_cast per concrete type, then a lookup by
    // the type's id (how a concrete type converts is a fact of the program). The layout and
    // the drawing ask this for every object every frame: the component itself remembers
    // the answers for the first 64 kinds asked (not a T, or a T at its own address), and a
    // few recent types answer from a small table before the map is searched.
    template <typename T>
    static T* ComponentCast(Component* component) {
        const int kind = TypeSlot<T>();
        const std::uint64_t bit = kind >= 0 ? std::uint64_t{1} << kind : 0;
        if (component->_castsNot & bit) return nullptr;
        if (component->_castsSame & bit) return reinterpret_cast<T*>(component);
        T* cast = LookUpCast<T>(component);
        if (!cast)
            component->_castsNot |= bit;
        else if (reinterpret_cast<char*>(cast) == reinterpret_cast<char*>(component))
            component->_castsSame |= bit;
        return cast;
    }

    // Depth first, this object included; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (auto& child : _children)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->_parent)
            if (auto* found = object->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    void DestroyComponent(Component* component);

private:
    friend class Component;
    friend class Scene;
    friend class World;

    bool DestroyStarted() const { return _destroyStarted; }
    GameObject(std::string name, Scene* scene);

    void Attach(std::unique_ptr<Component> component);
    void NotifyActivation(bool activated);
    void StopRoutinesRecursive();
    void MarkPendingRecursive();
    void NotifyDestroyRecursive();
    void SetSceneRecursive(Scene* scene);
    void RefreshActive();
    void MarkChanged();
    void ForgetKinds() {
        _lacks = 0;
        _foundKind = -1;
        _found = nullptr;
    }
    std::unique_ptr<GameObject> DetachFromOwner();

    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;

    template <typename T>
    static T* LookUpCast(Component* component) {
        struct Recent {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = kNotA;
        };
        static Recent recent[16];
        static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        const std::type_info* type = &typeid(*component);
        Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 3) & 15];
        if (slot.type != type) {
            auto it = offsets.find(type);
            if (it == offsets.end()) {
                T* cast = dynamic_cast<T*>(component);
                std::ptrdiff_t offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : kNotA;
                it = offsets.emplace(type, offset).first;
            }
            slot = {type, it->second};
        }
        return slot.offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + slot.offset);
    }

    // Which kinds of component this object is known to lack, one bit per kind asked for
    // (the first 64 kinds); forgotten whenever a component comes or goes. Walks up the tree
    // (canvas groups above every button, each frame) then skip the objects with none.
    static int NextTypeSlot() {
        static int next = 0;
        return next < 64 ? next++ : -1;
    }
    template <typename T>
    static int TypeSlot() {
        static const int slot = NextTypeSlot();
        return slot;
    }
    template <typename T>
    bool KnownToLack() const {
        int slot = TypeSlot<T>();
        return slot >= 0 && ((_lacks >> slot) & 1u);
    }
    template <typename T>
    void RememberLack() const {
        int slot = TypeSlot<T>();
        if (slot >= 0) _lacks |= std::uint64_t{1} << slot;
    }

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& component : _components)
            if (auto* typed = ComponentCast<T>(component.get())) found.push_back(typed);
        for (auto& child : _children) child->CollectInChildren<T>(found, includeInactive);
    }

    std::string _name;
    Scene* _scene;
    GameObject* _parent = nullptr;
    Transform _transform;
    LifeToken _life;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    mutable std::uint64_t _lacks = 0;
    // The last component GetComponent found, as the kind asked for (the layout and the hit
    // tests ask every object for its rectangle); forgotten with the kinds it lacks.
    mutable int _foundKind = -1;
    mutable void* _found = nullptr;
    bool _pendingDestroy = false;
    bool _destroying = false;
    bool _destroyStarted = false;
};

} // namespace Engine
