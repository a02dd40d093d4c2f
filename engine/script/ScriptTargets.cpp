#include "engine/script/ScriptTargets.h"

#include "engine/input/EventHandlers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/script/ScriptTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UITree.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

namespace Engine {

namespace {
// The renderer skips objects fainter than this.
constexpr float InvisibleAlpha = 0.002f;

ScriptTarget* MarkOf(const GameObject& object) {
    for (ScriptTarget* mark : object.GetComponents<ScriptTarget>())
        if (mark->Enabled()) return mark;
    return nullptr;
}

// Every drawn object with the part of its rectangle on screen, back to front.
void ForEachVisible(const World& world, const std::function<void(GameObject&, const Rect&)>& visit) {
    Raycaster::LayoutAll(world);
    Vector2 canvasSize = Screen::CanvasSize();
    Rect screen{0, 0, canvasSize.x, canvasSize.y};
    for (Canvas* canvas : Canvas::SortedRoots(world)) {
        UITree::Walk(*canvas, [&](GameObject& object, const Rect& clip) {
            auto* rect = object.GetComponent<RectTransform>();
            if (!rect || CanvasGroup::AlphaOf(object) <= InvisibleAlpha) return;
            Rect shown = Rect::Intersect(Rect::Intersect(rect->WorldRect(), clip), screen);
            if (shown.Empty()) return;
            visit(object, shown);
        });
    }
}

ScriptTargetSpot Spot(GameObject& object, const Rect& shown, const std::string& kind) {
    Vector2 canvasSize = Screen::CanvasSize();
    Vector2 centre = shown.Center();
    Vector2 reference{centre.x * Screen::ReferenceWidth / canvasSize.x, centre.y * Screen::ReferenceHeight / canvasSize.y};
    return {ScriptTargets::NameOf(object), kind, &object, shown, reference};
}

bool ReceivesClicks(const GameObject& object) {
    for (const auto& component : object.Components())
        if (component->Enabled() && dynamic_cast<IPointerClickHandler*>(component.get())) return true;
    return false;
}

// "control", "drop-area", or empty for an object that is neither.
std::string KindOf(const GameObject& object) {
    ScriptTarget* mark = MarkOf(object);
    if (mark && mark->TargetKind == ScriptTarget::Kind::DropArea) return "drop-area";
    if (mark || ReceivesClicks(object)) return "control";
    return {};
}

// Below a target that keeps its controls off the list.
bool HiddenFromList(const GameObject& object) {
    for (const GameObject* above = object.Parent(); above; above = above->Parent())
        if (ScriptTarget* mark = MarkOf(*above); mark && !mark->ListInside) return true;
    return false;
}
} // namespace

const std::string& ScriptTargets::NameOf(const GameObject& object) {
    ScriptTarget* mark = MarkOf(object);
    return mark && !mark->Name.empty() ? mark->Name : object.Name();
}

std::optional<ScriptTargetSpot> ScriptTargets::Find(const World& world, const std::string& name) {
    std::optional<ScriptTargetSpot> front;
    // Drawn later is in front: the last match is the first a pointer would hit.
    ForEachVisible(world, [&](GameObject& object, const Rect& shown) {
        if (NameOf(object) == name) front = Spot(object, shown, KindOf(object));
    });
    return front;
}

std::vector<ScriptTargetSpot> ScriptTargets::List(const World& world) {
    std::vector<ScriptTargetSpot> targets;
    ForEachVisible(world, [&](GameObject& object, const Rect& shown) {
        std::string kind = KindOf(object);
        if (kind.empty() || HiddenFromList(object)) return;
        targets.push_back(Spot(object, shown, kind));
    });
    std::reverse(targets.begin(), targets.end());
    return targets;
}

std::string ScriptTargets::Describe(const std::vector<ScriptTargetSpot>& targets) {
    std::ostringstream out;
    auto whole = [](float value) { return static_cast<long>(std::lround(value)); };
    for (const ScriptTargetSpot& target : targets)
        out << '@' << target.name << ' ' << target.kind << ' ' << whole(target.rect.x) << ' ' << whole(target.rect.y) << ' '
            << whole(target.rect.width) << ' ' << whole(target.rect.height) << '\n';
    return out.str();
}

} // namespace Engine
