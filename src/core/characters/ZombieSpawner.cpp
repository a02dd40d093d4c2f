/*
 * Replaces the current zombie with one built from the saved level's template and hands it the
 * random source it needs to begin.
 */
#include "core/characters/ZombieSpawner.h"

#include "core/characters/Zombie.h"
#include "data/progress/GameStateProgress.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "services/progress/IPersistantProgressService.h"

#include <stdexcept>

namespace Core {

std::string ZombieSpawner::TemplateFor(int gameLevel) {
    std::string path = TemplatePrefix + std::to_string(gameLevel);
    if (Engine::Templates::Has(path)) return path;
    return std::string(TemplatePrefix) + "1";
}

Zombie& ZombieSpawner::Spawn() {
    if (!_random || !_progress) throw std::logic_error("ZombieSpawner not constructed");
    // The old zombie goes before the new one is made, so references from an earlier Spawn or
    // Spawned are invalid from here on.
    if (_zombie) Engine::GameObject::DestroyImmediate(&_zombie->GetGameObject());
    Engine::GameObject& object =
        Engine::Templates::Instantiate(TemplateFor(_progress->GetProgress<Data::GameStateProgress>().Level), &GetGameObject());
    // The search includes inactive children, so a template may start hidden.
    _zombie = object.GetComponentInChildren<Zombie>(true);
    if (!_zombie) throw std::logic_error("no zombie in its template");
    _zombie->Construct(*_random);
    return *_zombie;
}

} // namespace Core
