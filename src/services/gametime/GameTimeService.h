#pragma once

#include "services/gametime/IGameTimeService.h"

namespace Services {

class GameTime;
class IPersistantProgressService;
class ISavedLoadService;

class GameTimeService final : public IGameTimeService {
public:
    GameTimeService(IPersistantProgressService& progress, ISavedLoadService& saveLoad)
        : _progress(progress), _saveLoad(saveLoad) {}

    int SecondsPassedInGame() const override;
    // Creates the "GameTime" object that counts play time; it survives scene loads.
    void Initialize() override;

private:
    IPersistantProgressService& _progress;
    ISavedLoadService& _saveLoad;
    GameTime* _gameTime = nullptr;
};

} // namespace Services
