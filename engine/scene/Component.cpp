/*
 * Runs a component's lifecycle callbacks as its object is activated, deactivated and destroyed.
 * Flags make Awake and Start run at most once and pair OnEnable with OnDisable, whichever of
 * SetEnabled and the Notify methods comes first. Routines are handed to the current World's
 * scheduler with this component as owner.
 */
#include "engine/scene/Component.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {

Transform& Component::GetTransform() const { return _owner->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _owner && _owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_owner) _owner->MarkChanged();
    // On an inactive object just the flag changes; NotifyActivated calls OnEnable later if it is
    // still set.
    if (!_owner || !_owner->ActiveInHierarchy()) return;
    if (enabled) {
        if (!_awoken) {
            _awoken = true;
            Awake();
        }
        // Awake may itself have disabled the component or triggered OnEnable, so both flags are
        // read again.
        if (!_enableCalled && _enabled) {
            // Set before the callback, so that disabling the component inside OnEnable still leads
            // to OnDisable.
            _enableCalled = true;
            OnEnable();
        }
    } else if (_enableCalled) {
        _enableCalled = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner || !_owner->ActiveInHierarchy() || _owner->PendingDestroy()) {
        Log::Warning("a routine cannot start on the inactive object \"" + (_owner ? _owner->Name() : std::string()) + "\"");
        return 0;
    }
    return World::Current().Routines().Start(std::move(routine), this, _life.Watch());
}

void Component::StopRoutine(RoutineHandle handle) {
    if (World::HasCurrent()) World::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (World::HasCurrent()) World::Current().Routines().StopAllOf(this);
}

void Component::NotifyActivated() {
    // Awake runs on the first activation even for a disabled component; OnEnable waits until it is
    // enabled.
    if (!_awoken) {
        _awoken = true;
        Awake();
    }
    if (_enabled && !_enableCalled && _owner->ActiveInHierarchy()) {
        _enableCalled = true;
        OnEnable();
    }
}

void Component::NotifyDeactivated() {
    StopAllRoutines();
    if (_enableCalled) {
        _enableCalled = false;
        OnDisable();
    }
}

void Component::NotifyDestroyed() {
    StopAllRoutines();
    // A component that was never activated had no Awake and so gets no OnDestroy.
    if (_awoken) OnDestroy();
    _life.End();
}

void Component::RunStartIfNeeded() {
    if (_started) return;
    _started = true;
    Start();
}

} // namespace Engine
