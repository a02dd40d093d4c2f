/*
 * Checks the IDs, finds or creates the object that carries PushNotifications, and starts it with a
 * scheduler from the factory. The flag is set last, so an exception on the way leaves Initialize
 * free to run again.
 */
#include "push_notifications/PushNotificationsInitializer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "push_notifications/PushNotifications.h"

#include <set>
#include <stdexcept>

namespace TovanePushNotifications {

void PushNotificationsInitializer::Initialize(NotificationsList allNotifications) {
    if (_isInitialized) return;
    std::set<int> seen;
    for (const auto& info : allNotifications)
        if (!seen.insert(info->ID()).second) throw std::invalid_argument(NotificationWithSameIDAlreadyExists);

    PushNotifications* pushes = nullptr;
    Engine::World& world = Engine::World::Current();
    // The persistent scene is searched first and its component wins. An object of that name
    // without the component leaves pushes null, so the search goes on.
    for (Engine::Scene* scene : {&world.PersistentScene(), &world.ActiveScene()})
        if (Engine::GameObject* found = scene->FindRoot(PushNotifications::ObjectName); found && !pushes)
            pushes = found->GetComponent<PushNotifications>();
    if (!pushes) {
        Engine::GameObject& object = Engine::GameObject::Create(PushNotifications::ObjectName);
        Engine::GameObject::DontDestroyOnLoad(&object);
        pushes = &object.AddComponent<PushNotifications>();
    }
    _pushes = Engine::Ref<PushNotifications>(pushes);
    // Copied before the call because the order in which arguments are evaluated is not fixed, and
    // the list could be moved away first. Both lists share the same notification objects.
    NotificationsList forScheduler = allNotifications;
    pushes->Initialize(std::move(allNotifications), _makeScheduler(std::move(forScheduler)));
    _isInitialized = true;
}

} // namespace TovanePushNotifications
