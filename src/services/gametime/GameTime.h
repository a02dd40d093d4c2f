#pragma once

#include "engine/scene/Component.h"

namespace Services {

class IPersistantProgressService;
class ISavedLoadService;

// Counts play time frame by frame and saves it every whole minute, when the game loses
// focus and when it quits, so only a kill loses the seconds since the last minute.
class GameTime final : public Engine::Component {
public:
    static constexpr int SecondsInMinute = 60;

    void Construct(IPersistantProgressService& progress, ISavedLoadService& saveLoad);

    double SecondsPassedInGame() const { return _secondsPassedInGame; }
    int Minutes() const { return static_cast<int>(_secondsPassedInGame) / SecondsInMinute; }

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

protected:
    void Update() override;

private:
    void Save();

    double _secondsPassedInGame = 0;
    int _lastSavedMinutes = 0;
    bool _isStarted = false;
    IPersistantProgressService* _progress = nullptr;
    ISavedLoadService* _saveLoad = nullptr;
};

} // namespace Services
