/*
 * Creates the tutorial hand and keeps hold of the current one. Both animated variants go through
 * CreateHand, which removes the previous hand, builds the new one and installs the script
 * resolver; they then set what the hand points at and start its animation.
 */
#include "ui/tutorials/HandTutorialFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/registry/GameContext.h"
#include "ui/tutorials/HandTutorial.h"

namespace UI {

HandTutorialFactory& HandTutorialFactory::Current() {
    return Infrastructure::GameContext::Current().State<HandTutorialFactory>();
}

Engine::Vector2 HandTutorialFactory::CentreOf(Engine::GameObject& object) {
    // A rectangle's position need not be its middle, so the centre is taken from its world
    // rectangle; an object without one gives its plain position.
    if (auto* rect = object.GetComponent<Engine::RectTransform>()) return rect->WorldRect().Center();
    return object.GetTransform().Position();
}

void HandTutorialFactory::DestroyHand() {
    // Does nothing when there is no hand, so callers need not check first.
    if (_hand) Engine::GameObject::DestroyImmediate(&_hand->GetGameObject());
    _hand = nullptr;
}

// The returned reference is good only until the next hand is created or DestroyHand is called.
HandTutorial& HandTutorialFactory::CreateHand(Engine::Vector2 position, Engine::GameObject& parent) {
    DestroyHand();
    Engine::RectTransform& rect = Engine::RectTransform::Create("HandTutorial", &parent);
    rect.Place({0.5f, 0.5f}, {0, 0}, {0, 0});
    rect.GetTransform().SetPosition(position);
    auto& hand = rect.GetGameObject().AddComponent<HandTutorial>();
    hand.Build();
    _hand = &hand;
    // Scripts ask the current application for its hand; this factory answers for the run.
    Engine::Ref<HandTutorial> shown = &hand;
    // The resolver stays installed after this call and may outlast the hand, so it captures a Ref
    // and tests it on every query. A destroyed or hidden hand is reported as no hand.
    Engine::ScriptPlayer::SetHandResolver([shown]() -> std::optional<Engine::ScriptHand> {
        if (!shown || !shown->GetGameObject().ActiveInHierarchy()) return std::nullopt;
        return shown->Shown();
    });
    return hand;
}

HandTutorial& HandTutorialFactory::CreateEndlessTapHandAt(Engine::Vector2 position, Engine::GameObject& parent,
                                                          Engine::GameObject& control) {
    HandTutorial& hand = CreateHand(position, parent);
    hand.PointAt(control);
    hand.PlayTapEndless();
    return hand;
}

HandTutorial& HandTutorialFactory::CreateHandAtAndMoveTo(Engine::Vector2 position, Engine::Vector2 destination,
                                                         Engine::GameObject& parent, Core::Vector2Int fromCell,
                                                         Core::Vector2Int toCell) {
    HandTutorial& hand = CreateHand(position, parent);
    hand.PointAlong(fromCell, toCell);
    hand.PlayDragEndless(destination);
    return hand;
}

} // namespace UI
