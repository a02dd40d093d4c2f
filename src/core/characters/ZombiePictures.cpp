/*
 * Walks the zombies with their kill levels and stops at the first kill level that reaches the game
 * level, so both lookups rely on ascending order.
 */
#include "core/characters/ZombiePictures.h"

#include "services/staticdata/tables/GameLevelsDB.h"

#include <algorithm>

namespace Core {

int ZombiePictures::ZombieNumberForLevel(const Services::GameLevelsDB& levels, int gameLevel) {
    int last = 1;
    for (const auto& [zombie, killLevel] : levels.ZombiesToKill()) {
        if (killLevel >= gameLevel) return zombie;
        last = zombie;
    }
    return last;
}

float ZombiePictures::ShareOfZombieLevels(const Services::GameLevelsDB& levels, int gameLevel) {
    int first = 1;
    for (const auto& [zombie, killLevel] : levels.ZombiesToKill()) {
        if (killLevel >= gameLevel) {
            // A zombie with a single level would otherwise divide by zero.
            if (killLevel <= first) return 1;
            return std::clamp(static_cast<float>(gameLevel - first) / static_cast<float>(killLevel - first), 0.0f, 1.0f);
        }
        // With kill levels 3 and 7, the second zombie starts at 4, and level 5 gives 1/3.
        first = killLevel + 1;
    }
    return 1;
}

} // namespace Core
