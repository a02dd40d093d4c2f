#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace UI {

// The sand road of the level map, drawn inside the scrolling list so it stays under the
// level buttons: a dark verge, the sand and a rut down the middle, each made of slabs
// turned along the path and discs that round off the bends.
class LevelMapRoad final : public Engine::Component {
public:
    static constexpr const char* DotSprite = "LevelMap/road_dot";
    static constexpr float Width = 96;
    static constexpr float VergeWidth = 118;
    static constexpr float RutWidth = 10;
    static constexpr Engine::Color Sand = Engine::Color::Hex(0xD9C08C);
    static constexpr Engine::Color Verge = Engine::Color::Hex(0x6B5236);
    static constexpr Engine::Color Rut = Engine::Color::Hex(0xB89C66);

    // Builds "Road" as the first child of `parent`, so everything else lies on it.
    // Throws std::invalid_argument with fewer than two points.
    static LevelMapRoad& Build(Engine::GameObject& parent, std::vector<Engine::Vector2> points);

    const std::vector<Engine::Vector2>& Points() const { return _points; }
    // Distance from the road's centre line, in the parent's units.
    float DistanceTo(Engine::Vector2 point) const;

private:
    static void AddStrip(Engine::GameObject& holder, const std::vector<Engine::Vector2>& points, float width, Engine::Color color,
                         bool roundJoints);
    static void AddSlab(Engine::GameObject& holder, const std::string& name, Engine::Vector2 from, Engine::Vector2 to,
                        float width, Engine::Color color);

    std::vector<Engine::Vector2> _points;
};

} // namespace UI
