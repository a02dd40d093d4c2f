/*
 * Adds up frame times on top of the stored play time and writes the total back through the
 * progress and save services. Nothing is counted or saved until Construct has run.
 */
#include "services/gametime/GameTime.h"

#include "data/progress/GameStateProgress.h"
#include "engine/time/Time.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"

#include <algorithm>
#include <limits>

namespace Services {

void GameTime::Construct(IPersistantProgressService& progress, ISavedLoadService& saveLoad) {
    _progress = &progress;
    _saveLoad = &saveLoad;
    _secondsPassedInGame = progress.GetProgress<Data::GameStateProgress>().SecondsInGame;
    // With 125 stored seconds this is 2, so the next minute save comes at 180.
    _lastSavedMinutes = Minutes();
    _isStarted = true;
}

void GameTime::Update() {
    if (!_isStarted) return;
    _secondsPassedInGame += Engine::Time::DeltaTime();
    if (Minutes() > _lastSavedMinutes) Save();
}

void GameTime::OnApplicationFocus(bool hasFocus) {
    if (_isStarted && !hasFocus) Save();
}

void GameTime::OnApplicationQuit() {
    if (_isStarted) Save();
}

void GameTime::Save() {
    constexpr double most = std::numeric_limits<int>::max();
    // Clamped before the cast, because converting a double outside the int range is undefined.
    _progress->GetProgress<Data::GameStateProgress>().SecondsInGame =
        static_cast<int>(std::clamp(_secondsPassedInGame, 0.0, most));
    _saveLoad->Save<Data::GameStateProgress>();
    _lastSavedMinutes = Minutes();
}

} // namespace Services
