#pragma once

#include "data/items/Vector2Int.h"
#include "engine/scene/Component.h"

namespace Core {

// One square of the board; its coordinate is set when the board starts.
class Cell final : public Engine::Component {
public:
    Vector2Int Coord;

    int X() const { return Coord.x; }
    int Y() const { return Coord.y; }
};

} // namespace Core
