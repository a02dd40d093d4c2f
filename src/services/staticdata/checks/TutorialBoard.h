#pragma once

#include "data/items/Vector2Int.h"

namespace Services {

// Where the first minutes' tutorial expects things on the level-1 board. The tutorial's
// steps read their cells here and the data checker holds the tables to them.
struct TutorialBoard {
    // The generator the player is first told to tap; it fills the two merge cells.
    static constexpr Core::Vector2Int Generator{0, 1};
    // Empty at the start: the generator's two nearest free cells, filled by its first two
    // items, which are equal and merge into what the first order asks for.
    static constexpr Core::Vector2Int MergeFrom{1, 1};
    static constexpr Core::Vector2Int MergeTo{2, 1};
    // A free item beside a webbed copy of itself.
    static constexpr Core::Vector2Int WebFree{3, 1};
    static constexpr Core::Vector2Int WebLocked{3, 2};
};

} // namespace Services
