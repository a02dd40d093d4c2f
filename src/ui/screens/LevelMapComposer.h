#pragma once

#include "engine/scene/Ref.h"

namespace Engine {
class IClock;
}

namespace Services {
class ILevelUpService;
class IResourcesStorageService;
} // namespace Services

namespace TovaneUIManagement {
class IWindowsService;
}

namespace UI {

class EnergyTimer;
class LevelUpView;
class UIScreenLevelMap;

// Fills every new level map's heads-up bar as the game screen's is filled: the energy
// counter refills and counts down (EnergyTimer), and the player level star alerts while a
// level can be claimed and opens the level-up window. While the composer lives it fills
// each level map as it opens.
class LevelMapComposer {
public:
    // What the level map last filled holds; each turns empty when that screen goes.
    struct Screen {
        Engine::Ref<EnergyTimer> Energy;
        Engine::Ref<LevelUpView> LevelView;
    };

    LevelMapComposer(const Engine::IClock& clock, Services::IResourcesStorageService& resources,
                     Services::ILevelUpService& levelUp, TovaneUIManagement::IWindowsService& windows);
    ~LevelMapComposer();
    LevelMapComposer(const LevelMapComposer&) = delete;
    LevelMapComposer& operator=(const LevelMapComposer&) = delete;

    const Screen& Compose(UIScreenLevelMap& screen);
    const Screen& Last() const { return _screen; }

private:
    const Engine::IClock& _clock;
    Services::IResourcesStorageService& _resources;
    Services::ILevelUpService& _levelUp;
    TovaneUIManagement::IWindowsService& _windows;
    Screen _screen;
};

} // namespace UI
