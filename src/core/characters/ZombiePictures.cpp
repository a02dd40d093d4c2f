#include "core/characters/ZombiePictures.h"

#include "services/staticdata/tables/GameLevelsDB.h"

namespace Core {

int ZombiePictures::ZombieNumberForLevel(const Services::GameLevelsDB& levels, int gameLevel) {
    int last = 1;
    for (const auto& [zombie, killLevel] : levels.ZombiesToKill()) {
        if (killLevel >= gameLevel) return zombie;
        last = zombie;
    }
    return last;
}

} // namespace Core
