#pragma once

#include "engine/script/ScriptCommand.h"

#include <functional>
#include <optional>

namespace Engine {

class GameObject;

// What a pointing hand on screen shows the player: a tap on a control, or a drag from
// one cell of the grid to another. The game says where its hand is; scripts follow it.
struct ScriptHand {
    // The control the hand taps, or nullptr for a drag.
    GameObject* control = nullptr;
    std::optional<ScriptCell> fromCell;
    std::optional<ScriptCell> toCell;
};

// The hand on screen now, or nothing when none shows.
using ScriptHandResolver = std::function<std::optional<ScriptHand>()>;

} // namespace Engine
