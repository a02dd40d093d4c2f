#pragma once

#include "data/progress/BoardState.h"

#include <string>

namespace Core {

class Board;

// Whether the board shows exactly the items of a saved board: every item object standing
// on the board is its grid's entry and the saved item of its cell, and every saved item
// has its object. An item leaving the board in a merge is not standing there, but it must
// still be animating. A check for scripted sessions (tests, --check-board), not for play.
class BoardSceneCheck {
public:
    BoardSceneCheck() = delete;

    // Empty when they agree; otherwise what is wrong, naming the first cell that disagrees.
    // A completed level's board no longer saves, so it always agrees.
    static std::string Disagreement(const Board& board, const Data::BoardState& saved);
};

} // namespace Core
