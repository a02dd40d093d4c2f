#pragma once

#include "ui/screens/GameScreenOrders.h"

#include <string>

namespace Engine {
class IRandom;
}

namespace Core {
class Board;
class CharactersLevel;
class LevelMediator;
class ZombieSpawner;
} // namespace Core

namespace UI {

class UIScreenGame;

// Fills the battle band of the game screen (the survivors and the spawner of the level's
// zombie, over the ruins) and puts the level flow on the screen, which starts the level.
class GameScreenLevel {
public:
    static constexpr const char* BulletsEarnEffect = "Battle/BulletsEarnEffect";
    static constexpr const char* DamageNumber = "Battle/DamageNumber";
    static constexpr const char* Shot = "Battle/Shot";
    static constexpr const char* ShotPicture = "Battle/shot";
    static constexpr const char* HitPicture = "Battle/hit";
    static constexpr float SurvivorWidth = 170;
    static constexpr float SurvivorHeight = 250;

    struct Parts {
        Core::LevelMediator* Mediator = nullptr;
        Core::CharactersLevel* Characters = nullptr;
        Core::ZombieSpawner* ZombieSpawner = nullptr;
    };

    GameScreenLevel() = delete;
    static Parts Build(UIScreenGame& screen, Core::Board& board, const GameScreenOrders::Parts& orders, Engine::IRandom& random);
    // The zombie templates "Zombie_<level>", the earn effect, the shot and the damage
    // number; once.
    static void RegisterTemplates();
    // The gun a survivor holds.
    static std::string WeaponPicture(const std::string& survivor);

private:
    static void ConnectLevelFlow(Core::LevelMediator& mediator);
    static Core::CharactersLevel& BuildSurvivors(UIScreenGame& screen, Engine::IRandom& random);
    static Core::ZombieSpawner& BuildZombieSpawner(UIScreenGame& screen, Engine::IRandom& random);
    // The battle band's backdrop: the place of the zombie the saved game level fights.
    static void ShowBackdrop(UIScreenGame& screen);
    static void AimAtZombie(UIScreenGame& screen, Core::CharactersLevel& characters, Core::ZombieSpawner& spawner);
};

} // namespace UI
