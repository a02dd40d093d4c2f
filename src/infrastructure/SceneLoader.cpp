/*
 * Loads a scene in a routine on the runner, then calls back; if the scene is already active, the
 * callback runs without delay or reload.
 */
#include "infrastructure/SceneLoader.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace Infrastructure {

void SceneLoader::LoadScene(const std::string& name, std::function<void()> onLoaded, float delay) {
    _runner.StartCoroutine(Load(name, std::move(onLoaded), delay));
}

// Parameters are taken by value because the routine outlives LoadScene's arguments across its
// waits.
Engine::Routine SceneLoader::Load(std::string name, std::function<void()> onLoaded, float delay) {
    Engine::World& world = Engine::World::Current();
    if (world.ActiveScene().Name() == name) {
        if (onLoaded) onLoaded();
        co_return;
    }
    co_await Engine::WaitForSeconds{delay};
    Engine::Log::Debug("loading scene " + name);
    auto load = world.LoadSceneAsync(name);
    co_await Engine::WaitUntil{[load] { return load->isDone; }};
    if (onLoaded) onLoaded();
}

} // namespace Infrastructure
