#pragma once

#include <string>

namespace Services {
class GameLevelsDB;
}

namespace Core {

// Which zombie a game level fights: the first zombie not yet killed when the level
// starts; past the last one, the last. Its levels share its picture and its backdrop.
class ZombiePictures {
public:
    ZombiePictures() = delete;
    static int ZombieNumberForLevel(const Services::GameLevelsDB& levels, int gameLevel);
    // How far into its zombie's levels a game level is: 0 at the first, 1 at the one that
    // kills it (and past the last zombie); the backdrop's dusk deepens along them.
    static float ShareOfZombieLevels(const Services::GameLevelsDB& levels, int gameLevel);
    static std::string Picture(int zombieNumber) { return "Zombies/zombie_" + std::to_string(zombieNumber); }
    // The battle backdrop of that zombie's levels: the place they are fought in.
    static std::string Backdrop(int zombieNumber) { return "Battle/background_" + std::to_string(zombieNumber); }
};

} // namespace Core
