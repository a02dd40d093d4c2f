/*
 * Names a failing action and takes back what it stored. Mark notes the store's position before an
 * action runs; if an exception escapes, Failed rolls the store back to that position and then
 * logs. Describe builds the action's name from the component's type and its object's path.
 */
#include "engine/app/ActionGuard.h"

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/IKeyValueStore.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Engine {

namespace {

// __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter; if demangling fails,
// the raw name is used.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* parent = object.Parent(); parent; parent = parent->Parent()) path = parent->Name() + "/" + path;
    return path;
}

} // namespace

std::string ActionGuard::Describe(const char* phase, const Component& component) {
    return std::string(phase) + " of " + TypeName(typeid(component)) + " on " + PathOf(component.GetGameObject());
}

ActionGuard::Marks ActionGuard::Mark() const {
    if (!_store) return {};
    return {_store->WriteMark(), _store->HoldMark()};
}

void ActionGuard::Failed(const std::string& action, const char* reason, Marks mark) {
    ++_failures;
    // Each call gets its own statement, since joining them with || would skip the discard whenever
    // holds were dropped.
    bool dropped = _store && _store->DropHoldsSince(mark.holds);
    bool discarded = _store && _store->DiscardWritesSince(mark.writes);
    discarded = discarded || dropped;
    _lastFailure = action + ": " + reason;
    // Only a repeat of the last logged text is skipped: failures A, A, B, A log A, B, A, yet all
    // four are counted.
    if (_lastFailure == _lastLogged) return;
    _lastLogged = _lastFailure;
    Log::Error(_lastFailure + "; the action was dropped" +
               (discarded ? std::string(" and its unsaved writes discarded") : std::string()));
}

} // namespace Engine
