/*
 * Builds the "no space" plate as a named template and shows a copy of it over a given object. Play
 * registers the template if needed, lays the copy out under the given parent, then hands it to the
 * screen's canvas and pulls it in from the screen edges before it starts the sound. After that the
 * NoSpaceLeftEffect on the plate moves it and destroys it, so the caller has nothing to clean up.
 */
#include "core/effects/NoSpaceAnimPlayer.h"

#include "core/effects/NoSpaceLeftEffect.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScriptTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"

#include <algorithm>

namespace Core {

namespace {

constexpr const char* Message = LocalizeService::TextKeys::NoSpace;
constexpr Engine::Color Parchment = Engine::Color::Hex(0xF2E6C9);
constexpr Engine::Color Ink = Engine::Color::Hex(0x3E2E20);

Engine::GameObject& Build(Engine::GameObject* parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(NoSpaceAnimPlayer::PathToPrefab, parent);
    rect.Place({0.5f, 0.5f}, {0, 0}, {340, 104});
    Engine::GameObject& object = rect.GetGameObject();
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    // Never in the way of the finger.
    group.BlocksRaycasts = false;
    auto& plate = object.AddComponent<Engine::Image>();
    plate.SetSprite("UI/panel");
    plate.ImageType = Engine::Image::Type::Sliced;
    plate.SliceBorder = {56, 56, 56, 56};
    plate.BorderScale = 0.6f;
    plate.SetColor(Parchment);
    plate.RaycastTarget = false;

    Engine::RectTransform& label = Engine::RectTransform::Create("Text", &object);
    label.Stretch();
    auto& text = label.GetGameObject().AddComponent<Engine::Text>();
    LocalizeService::UILocalization::Add(text, Message);
    text.Font = "Title";
    text.FontSize = 60;
    text.SetColor(Ink);
    text.RaycastTarget = false;
    object.AddComponent<NoSpaceLeftEffect>().Lifetime = NoSpaceAnimPlayer::Lifetime;
    // Scripts wait for it ("wait until @no-space").
    object.AddComponent<Engine::ScriptTarget>(Engine::ScriptTarget::Kind::Named, NoSpaceAnimPlayer::ScriptName);
    return object;
}

// The canvas the screen is drawn with: the nearest one above that draws on its own.
Engine::GameObject* ScreenCanvas(Engine::GameObject& from) {
    // The walk begins with the object itself. Null comes back when no canvas up the chain is a
    // sorting root, and Play then leaves the plate under its parent.
    for (Engine::GameObject* object = &from; object; object = object->Parent())
        for (Engine::Canvas* canvas : object->GetComponents<Engine::Canvas>())
            if (canvas->IsSortingRoot()) return object;
    return nullptr;
}

} // namespace

void NoSpaceAnimPlayer::RegisterTemplate() {
    // Play calls this each time, so a name that is already registered is left as it is.
    if (!Engine::Templates::Has(PathToPrefab)) Engine::Templates::Register(PathToPrefab, &Build);
}

Engine::GameObject& NoSpaceAnimPlayer::Play(Engine::GameObject& parent) const {
    RegisterTemplate();
    Engine::RectTransform::ApplyLayoutRecursive(parent);
    Engine::GameObject& effect = Engine::Templates::Instantiate(PathToPrefab, &parent);
    Engine::RectTransform::Of(effect).ApplyLayout();
    if (Engine::GameObject* canvas = ScreenCanvas(parent)) {
        // Comes after the layout, so the plate already has its place over the parent when it
        // leaves it.
        Engine::RectTransform::Reparent(effect, canvas, true);
        effect.SetAsLastSibling();
    }
    effect.GetTransform().SetLocalScale({1, 1});
    // Whole on the screen, even over a cell at the board's edge.
    Engine::Vector2 at = effect.GetTransform().Position();
    Engine::Vector2 half = Engine::RectTransform::Of(effect).Size() * 0.5f;
    constexpr float Margin = 16;
    Engine::Vector2 canvas = Engine::Screen::CanvasSize();
    // The centre keeps half the plate plus the margin from each edge: a 340 by 104 plate stays 186
    // from the sides and 68 from top and bottom. The inner max matters on a canvas narrower than
    // 372, where the upper bound would drop below the lower one, which std::clamp does not allow.
    at.x = std::clamp(at.x, half.x + Margin, std::max(half.x + Margin, canvas.x - half.x - Margin));
    at.y = std::clamp(at.y, half.y + Margin, std::max(half.y + Margin, canvas.y - half.y - Margin));
    effect.GetTransform().SetPosition(at);
    _sfx.Play("not_enough_space");
    return effect;
}

} // namespace Core
