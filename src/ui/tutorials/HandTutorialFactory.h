#pragma once

#include "data/items/Vector2Int.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

namespace Engine {
class GameObject;
}

namespace UI {

class HandTutorial;

// The one maker of tutorial hands in a run: at most one hand is on screen, so a new hand
// removes the last one, whoever asked for it. It also tells scripts where the hand is.
class HandTutorialFactory {
public:
    // The run's factory (kept in the run's game context).
    static HandTutorialFactory& Current();

    // A still hand at a world position, under `parent`.
    HandTutorial& CreateHand(Engine::Vector2 position, Engine::GameObject& parent);
    // A hand tapping on `control` forever, fingertip at `position`.
    HandTutorial& CreateEndlessTapHandAt(Engine::Vector2 position, Engine::GameObject& parent, Engine::GameObject& control);
    // A hand dragging from `position` to `destination` forever, from one board cell to another.
    HandTutorial& CreateHandAtAndMoveTo(Engine::Vector2 position, Engine::Vector2 destination, Engine::GameObject& parent,
                                        Core::Vector2Int fromCell, Core::Vector2Int toCell);
    // The middle of an object's rectangle on the canvas, where a hand taps it.
    static Engine::Vector2 CentreOf(Engine::GameObject& object);
    // The hand shown now, or nullptr.
    HandTutorial* Hand() const { return _hand.Get(); }
    void DestroyHand();

private:
    Engine::Ref<HandTutorial> _hand;
};

} // namespace UI
