/*
 * Creates the play-time counter as a persistent scene object and reads it in whole seconds,
 * dropping the fraction. Initialize must come before the first read, which otherwise throws.
 */
#include "services/gametime/GameTimeService.h"

#include "engine/scene/GameObject.h"
#include "services/gametime/GameTime.h"

#include <stdexcept>

namespace Services {

int GameTimeService::SecondsPassedInGame() const {
    if (!_gameTime) throw std::logic_error("GameTimeService needs initialization");
    return static_cast<int>(_gameTime->SecondsPassedInGame());
}

void GameTimeService::Initialize() {
    Engine::GameObject& object = Engine::GameObject::Create("GameTime");
    _gameTime = &object.AddComponent<GameTime>();
    // Loads the stored seconds, without which the counter's Update does nothing.
    _gameTime->Construct(_progress, _saveLoad);
    Engine::GameObject::DontDestroyOnLoad(&object);
}

} // namespace Services
