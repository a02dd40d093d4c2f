#pragma once

#include "engine/scene/Ref.h"

namespace Engine {
class IClock;
class IRandom;
} // namespace Engine

namespace Core {
class BackpackView;
class Board;
class CharactersLevel;
class CloudsController;
class InfoPanelController;
class LevelMediator;
class TasksController;
class ZombieSpawner;
} // namespace Core

namespace Services {
class IPersistantProgressService;
}

namespace UI {

class BottomPanelController;
class EnergyTimer;
class GiftButton;
class HardTutorial;
class SoftTutorial;
class LevelUpView;
class UIScreenGame;

// Fills every new game screen, in a fixed order: the board (started from the saved
// progress) and the backpack strip with the bottom band, then the orders, player level and clouds around it, then the battle band
// and the level flow (which starts the level), then the item info panel, then the tutorials. Each part gets the ones before it;
// the order also fixes the random draws of a seeded run and which part is drawn over which. While the composer lives it fills
// each game screen as it opens.
class GameScreenComposer {
public:
    // What the game screen last filled holds; each turns empty when that screen goes.
    struct Screen {
        Engine::Ref<Core::Board> Board;
        Engine::Ref<EnergyTimer> Energy;
        Engine::Ref<Core::TasksController> Tasks;
        Engine::Ref<LevelUpView> LevelView;
        Engine::Ref<Core::CloudsController> Clouds;
        Engine::Ref<Core::CharactersLevel> Characters;
        Engine::Ref<Core::ZombieSpawner> ZombieSpawner;
        Engine::Ref<Core::LevelMediator> Mediator;
        Engine::Ref<Core::InfoPanelController> Info;
        Engine::Ref<Core::BackpackView> Backpack;
        Engine::Ref<BottomPanelController> BottomPanel;
        Engine::Ref<GiftButton> Gift;
        Engine::Ref<HardTutorial> Tutorial;
        Engine::Ref<SoftTutorial> Hints;
    };

    // Needs the services of start-up registered and the progress loaded by the time a game
    // screen opens.
    GameScreenComposer(const Engine::IClock& clock, Engine::IRandom& random, Services::IPersistantProgressService& progress);
    ~GameScreenComposer();
    GameScreenComposer(const GameScreenComposer&) = delete;
    GameScreenComposer& operator=(const GameScreenComposer&) = delete;

    const Screen& Compose(UIScreenGame& screen);
    const Screen& Last() const { return _screen; }

private:
    const Engine::IClock& _clock;
    Engine::IRandom& _random;
    Services::IPersistantProgressService& _progress;
    Screen _screen;
};

} // namespace UI
