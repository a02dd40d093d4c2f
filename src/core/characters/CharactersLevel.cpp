/*
 * Shows the survivors who have orders in the current level and makes a random one of them fire at
 * random intervals. Construct supplies the services, the choice is made once, and it ends by
 * starting the firing loop. Stop ends the loop and passes the stop on to the survivors.
 */
#include "core/characters/CharactersLevel.h"

#include "core/characters/CharacterController.h"
#include "data/progress/GameStateProgress.h"
#include "engine/anim/AmbientMotion.h"
#include "engine/device/IRandom.h"
#include "engine/scene/GameObject.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/LevelTaskConditions.h"
#include "services/staticdata/tables/TaskConfig.h"
#include "services/staticdata/tables/TasksDB.h"

namespace Core {

void CharactersLevel::Construct(Engine::IRandom& random, const Services::IPersistantProgressService& progress,
                                const Services::IStaticDataProvider& staticData) {
    _random = &random;
    _progress = &progress;
    _staticData = &staticData;
}

void CharactersLevel::Start() { ChooseCharacters(); }

void CharactersLevel::ChooseCharacters() {
    // A call before Construct does nothing and leaves the choice open for later. After a
    // successful one, further calls neither choose again nor start a second firing loop.
    if (_chosen || !_progress) return;
    _chosen = true;
    int level = _progress->GetProgress<Data::GameStateProgress>().Level;
    std::vector<Services::TaskConfig> tasks;
    // A level without a task table leaves the list empty, so every survivor is hidden.
    if (_staticData->TasksDB().HasLevel(level)) tasks = _staticData->TasksDB().GetLevelTasks(level).TaskConfigsList();
    // Inactive objects are included, otherwise a survivor hidden at the start could never be
    // switched on.
    _characters = GetGameObject().GetComponentsInChildren<CharacterController>(true);
    _charactersActivated.clear();
    for (CharacterController* character : _characters) {
        bool inLevel = false;
        for (const Services::TaskConfig& task : tasks)
            if (task.Character() == character->CharacterName()) inLevel = true;
        character->GetGameObject().SetActive(inLevel);
        if (inLevel) _charactersActivated.push_back(character);
    }
    StartRoutine(Firing());
}

void CharactersLevel::Stop() {
    StopAllRoutines();
    // Hidden survivors are stopped too, as this list holds all that were found.
    for (CharacterController* character : _characters) character->Stop();
}

Engine::Routine CharactersLevel::Firing() {
    while (true) {
        // The delay is drawn anew on each pass and comes before the checks, so a skipped shot
        // still waits and the loop never spins.
        co_await Engine::WaitForSeconds{_random->Range(MinShootDelay, MaxShootDelay)};
        // Shots for show, an idle motion like the sway: none while nobody is looking.
        if (_charactersActivated.empty() || Engine::AmbientMotion::Resting()) continue;
        int index = _random->Range(0, static_cast<int>(_charactersActivated.size()));
        // The chosen survivor may still decline, for instance during its cheer; the shot is then
        // lost and not handed to another.
        _charactersActivated[static_cast<std::size_t>(index)]->PlayShoot();
    }
}

} // namespace Core
