#pragma once

#include "data/items/CellData.h"

namespace Core {

// Two cells whose items merge: the one found first and its partner.
struct PairData {
    CellData First;
    CellData Second;
};

} // namespace Core
