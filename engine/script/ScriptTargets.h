#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class World;

// A named object that a script can point at.
struct ScriptTargetSpot {
    std::string name;
    // "control", "drop-area", or empty for a plain object.
    std::string kind;
    GameObject* object = nullptr;
    // The part of the object's rectangle left on screen, in canvas units.
    Rect rect;
    // Its centre on the 1080 x 1920 reference canvas, where scripts press.
    Vector2 point;
};

// Finds interface objects by name for scripts ("tap @settings"). An object counts when
// it is drawn: active, under an enabled canvas, not fully transparent, and with some of
// its rectangle on screen and inside the masks above it. Names are matched front to
// back in drawing order, as pointer hits are; the first one wins.
class ScriptTargets {
public:
    ScriptTargets() = delete;

    // The name scripts use for an object: its ScriptTarget's name, else its own.
    static const std::string& NameOf(const GameObject& object);
    static std::optional<ScriptTargetSpot> Find(const World& world, const std::string& name);
    // The controls (click receivers and marked targets) and drop areas on screen, front
    // to back.
    static std::vector<ScriptTargetSpot> List(const World& world);
    // One line per target: "@name kind x y width height" (canvas units, rounded).
    static std::string Describe(const std::vector<ScriptTargetSpot>& targets);
};

} // namespace Engine
