/*
 * Finds what a script can point at by taking a fresh snapshot of the drawn objects at each call.
 * Visible lays out the world, walks its canvases from back to front and records the visible part,
 * name and kind of each object. Find and List read that snapshot backwards, so the object in front
 * comes first. Nothing is cached, so a lookup costs a full walk, and the spots hold plain object
 * pointers that do not keep the objects alive.
 */
#include "engine/script/ScriptTargets.h"

#include "engine/input/EventHandlers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/script/ScriptTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UITree.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace Engine {

namespace {
// The renderer skips objects fainter than this.
constexpr float InvisibleAlpha = 0.002f;

// The first enabled mark decides. A disabled one counts as absent, so the object goes back to its
// own name and kind.
ScriptTarget* MarkOf(const GameObject& object) {
    for (ScriptTarget* mark : object.GetComponents<ScriptTarget>())
        if (mark->Enabled()) return mark;
    return nullptr;
}

// Handlers are recognised by the interface they implement, whatever their component class;
// disabled ones do not count.
bool ReceivesClicks(const GameObject& object) {
    for (const auto& component : object.Components())
        if (component->Enabled() && dynamic_cast<IPointerClickHandler*>(component.get())) return true;
    return false;
}

// "control", "drop-area", or empty for an object that is neither.
std::string KindOf(const GameObject& object) {
    ScriptTarget* mark = MarkOf(object);
    // Tested first, so a drop area that also takes clicks is still listed as a drop area.
    if (mark && mark->TargetKind == ScriptTarget::Kind::DropArea) return "drop-area";
    if ((mark && mark->TargetKind == ScriptTarget::Kind::Control) || ReceivesClicks(object)) return "control";
    return {};
}

// Below a target that keeps its controls off the list.
bool HiddenFromList(const GameObject& object) {
    // Starts at the parent: the object carrying the mark stays on the list, and only what lies
    // below it is left off.
    for (const GameObject* above = object.Parent(); above; above = above->Parent())
        if (ScriptTarget* mark = MarkOf(*above); mark && !mark->ListInside) return true;
    return false;
}

// Every drawn object with the part of its rectangle on screen, back to front, named
// as scripts name it.
std::vector<ScriptTargetSpot> Visible(const World& world) {
    // Has to run before the rectangles are read below, so that they match the current layout.
    Raycaster::LayoutAll(world);
    Vector2 canvasSize = Screen::CanvasSize();
    Rect screen{0, 0, canvasSize.x, canvasSize.y};
    std::vector<ScriptTargetSpot> shown;
    for (Canvas* canvas : Canvas::SortedRoots(world)) {
        UITree::Walk(*canvas, [&](GameObject& object, const Rect& clip, float alpha) {
            auto* rect = object.GetComponent<RectTransform>();
            if (!rect || alpha <= InvisibleAlpha) return;
            Rect part = Rect::Intersect(Rect::Intersect(rect->WorldRect(), clip), screen);
            if (part.Empty()) return;
            // The centre of the visible part, not of the whole rectangle: a control half off the
            // screen is pressed where it shows.
            Vector2 centre = part.Center();
            // Scales from canvas to reference units: on a canvas 2160 wide, x 540 becomes 270 of
            // 1080.
            Vector2 reference{centre.x * Screen::ReferenceWidth / canvasSize.x,
                              centre.y * Screen::ReferenceHeight / canvasSize.y};
            shown.push_back({ScriptTargets::NameOf(object), KindOf(object), &object, part, reference});
        });
    }
    // Numbered targets count from the left (then from the top) among those shown.
    std::map<std::string, std::vector<ScriptTargetSpot*>> numbered;
    // Pointers into shown are taken only now that it has stopped growing, since growth could move
    // its elements.
    for (ScriptTargetSpot& spot : shown)
        if (ScriptTarget* mark = MarkOf(*spot.object); mark && mark->Numbered) numbered[spot.name].push_back(&spot);
    for (auto& [name, spots] : numbered) {
        // Stable, so spots at the same position keep their drawing order and numbering is
        // repeatable.
        std::stable_sort(spots.begin(), spots.end(), [](const ScriptTargetSpot* a, const ScriptTargetSpot* b) {
            return a->rect.x != b->rect.x ? a->rect.x < b->rect.x : a->rect.y < b->rect.y;
        });
        // Numbering starts at 1 even for a lone spot, so a numbered target is found as Name-1 and
        // no longer by its plain name.
        for (std::size_t i = 0; i < spots.size(); ++i) spots[i]->name = name + "-" + std::to_string(i + 1);
    }
    return shown;
}
} // namespace

// Gives the name without the number that Visible adds to numbered targets.
const std::string& ScriptTargets::NameOf(const GameObject& object) {
    ScriptTarget* mark = MarkOf(object);
    return mark && !mark->Name.empty() ? mark->Name : object.Name();
}

// The match is exact, and plain objects and those kept off the list can be found too.
std::optional<ScriptTargetSpot> ScriptTargets::Find(const World& world, const std::string& name) {
    std::vector<ScriptTargetSpot> shown = Visible(world);
    // Drawn last is in front: the first a pointer would hit.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (it->name == name) return *it;
    return std::nullopt;
}

std::vector<ScriptTargetSpot> ScriptTargets::List(const World& world) {
    std::vector<ScriptTargetSpot> shown = Visible(world);
    std::vector<ScriptTargetSpot> targets;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (!it->kind.empty() && !HiddenFromList(*it->object)) targets.push_back(*it);
    return targets;
}

std::string ScriptTargets::Describe(const std::vector<ScriptTargetSpot>& targets) {
    std::ostringstream out;
    // Rounds to the nearest whole number with halves away from zero: 10.5 gives 11 and -0.5 gives
    // -1.
    auto whole = [](float value) { return static_cast<long>(std::lround(value)); };
    for (const ScriptTargetSpot& target : targets)
        out << '@' << target.name << ' ' << target.kind << ' ' << whole(target.rect.x) << ' ' << whole(target.rect.y) << ' '
            << whole(target.rect.width) << ' ' << whole(target.rect.height) << '\n';
    return out.str();
}

} // namespace Engine
