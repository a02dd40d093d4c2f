#pragma once

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/LifeToken.h"

#include <cstdint>
#include <memory>

namespace Engine {

class GameObject;
class Transform;

// A behaviour attached to a scene object. Lifecycle, as in common game engines:
// Awake (first activation), OnEnable, Start (before the first Update), Update,
// LateUpdate, OnDisable, OnDestroy.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& GetGameObject() const { return *_owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    std::weak_ptr<void> Life() const { return _life.Watch(); }

    // Routines end with this component: when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void OnApplicationFocus(bool hasFocus) {}
    // The game is ending the normal way (a quit asked for, or the run's last frame); once.
    virtual void OnApplicationQuit() {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Not overridden: the world learns it on the first call and stops calling.
    virtual void Update() { _noUpdate = true; }
    virtual void LateUpdate() { _noLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    void NotifyActivated();
    void NotifyDeactivated();
    void NotifyDestroyed();
    void RunStartIfNeeded();

    GameObject* _owner = nullptr;
    LifeToken _life;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;
    bool _noUpdate = false;
    bool _noLateUpdate = false;
    // What GameObject::ComponentCast has learnt of this component's type, one bit per kind.
    mutable std::uint64_t _castsNot = 0;
    mutable std::uint64_t _castsSame = 0;
};

} // namespace Engine
