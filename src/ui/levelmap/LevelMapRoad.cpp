/*
 * Builds the map's road from rectangles and round dots laid along a list of points, and measures
 * how far a point lies from it. Build makes the layers from the bottom up, verge, sand, then ruts,
 * through AddStrip and AddSlab, and stores the points in the new component. DistanceTo works from
 * those stored points alone and treats the road as a line without width.
 */
#include "ui/levelmap/LevelMapRoad.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/Widgets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace UI {

namespace {

// Each layer gets a holder of its own that fills the road, so one layer is drawn whole before the
// next.
Engine::GameObject& Holder(const char* name, Engine::GameObject& parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    rect.Stretch();
    return rect.GetGameObject();
}

// Finds how far along a to b the point projects, as a share t, and holds t within the segment.
// With a (0,0), b (10,0) and point (13,4), t is 1.3, held to 1, so the distance is measured to b
// and is 5.
float DistanceToSegment(Engine::Vector2 point, Engine::Vector2 a, Engine::Vector2 b) {
    Engine::Vector2 along = b - a;
    float lengthSquared = along.x * along.x + along.y * along.y;
    // Two equal points make a segment without length; t = 0 then avoids dividing by zero and
    // measures to a.
    float t = lengthSquared > 0 ? ((point.x - a.x) * along.x + (point.y - a.y) * along.y) / lengthSquared : 0;
    return Engine::Vector2::Distance(point, Engine::Vector2::Lerp(a, b, std::clamp(t, 0.0f, 1.0f)));
}

} // namespace

LevelMapRoad& LevelMapRoad::Build(Engine::GameObject& parent, std::vector<Engine::Vector2> points) {
    if (points.size() < 2) throw std::invalid_argument("road needs two points");
    Engine::RectTransform& road = Engine::RectTransform::Create("Road", &parent);
    road.Stretch();
    Engine::GameObject& object = road.GetGameObject();
    object.SetSiblingIndex(0);
    // The verge is 118 wide and the sand 96, so 11 units of verge show on each side.
    AddStrip(Holder("Verge", object), points, VergeWidth, Verge, true);
    AddStrip(Holder("Sand", object), points, Width, Sand, true);
    // Short dashes down the middle, one per slab, so the bends read as a worn track.
    Engine::GameObject& ruts = Holder("Ruts", object);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        AddSlab(ruts, "Rut " + std::to_string(i), Engine::Vector2::Lerp(points[i], points[i + 1], 0.3f),
                Engine::Vector2::Lerp(points[i], points[i + 1], 0.7f), RutWidth, Rut);
    auto& component = object.AddComponent<LevelMapRoad>();
    // Moved only now, because the strips and ruts above still read the points.
    component._points = std::move(points);
    return component;
}

void LevelMapRoad::AddStrip(Engine::GameObject& holder, const std::vector<Engine::Vector2>& points, float width,
                            Engine::Color color, bool roundJoints) {
    // Written as i + 1 < size, since size() - 1 would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        AddSlab(holder, "Slab " + std::to_string(i), points[i], points[i + 1], width, color);
    if (!roundJoints) return;
    // Discs fill the wedges the turned slabs leave open at each bend and round both ends.
    for (std::size_t i = 0; i < points.size(); ++i) {
        Engine::RectTransform& dot = Widgets::Box("Joint " + std::to_string(i), holder,
                                                  {points[i].x - width / 2, points[i].y - width / 2}, {width, width});
        // The box was placed by its corner; with the pivot in the middle, the position is given
        // again as the joint itself.
        dot.SetPivot({0.5f, 0.5f});
        dot.SetAnchoredPosition(points[i]);
        Widgets::AddImage(dot.GetGameObject(), DotSprite, color);
    }
}

void LevelMapRoad::AddSlab(Engine::GameObject& holder, const std::string& name, Engine::Vector2 from, Engine::Vector2 to,
                           float width, Engine::Color color) {
    // A slab is laid flat and then turned about its middle. From (0,0) to (30,40) it is 50 long,
    // centred on (15,20) and turned by about 53 degrees.
    Engine::Vector2 along = to - from;
    float length = along.Length();
    Engine::Vector2 middle = Engine::Vector2::Lerp(from, to, 0.5f);
    Engine::RectTransform& slab = Widgets::Box(name, holder, {middle.x - length / 2, middle.y - width / 2}, {length, width});
    slab.SetPivot({0.5f, 0.5f});
    slab.SetAnchoredPosition(middle);
    // Degrees clockwise on the y-down canvas, as the renderer turns them.
    slab.GetTransform().SetLocalRotation(std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float>);
    Widgets::AddImage(slab.GetGameObject(), "", color);
}

float LevelMapRoad::DistanceTo(Engine::Vector2 point) const {
    // Stays infinite when there is no segment to measure.
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 1 < _points.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(point, _points[i], _points[i + 1]));
    return nearest;
}

} // namespace UI
