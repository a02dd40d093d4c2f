#pragma once

#include "core/hints/PairFinder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/tutorials/SoftTutorialChoice.h"

namespace Core {
class Board;
class Generator;
class TasksController;
} // namespace Core

namespace Engine {
class GameObject;
}

namespace Services {
class IResourcesStorageService;
}

namespace UI {

class GiftButton;
class HandTutorial;

// After three seconds without a touch, points at the most useful next thing to do.
class SoftTutorial final : public Engine::Component {
public:
    static constexpr float IdleSeconds = 3;
    static constexpr float ScrollDuration = 0.2f;

    SoftTutorial();

    // The screen's parts; `gift` is the gift box's button, or none.
    void Construct(Core::Board& board, Core::TasksController& tasks, GiftButton* gift);
    void Stop() { _stopped = true; }
    void Resume() { _stopped = false; }
    bool Stopped() const { return _stopped; }

    // What the hint would point at now, and giving it.
    SoftHint Choose() const;
    void ShowHints();
    HandTutorial* Hand() const { return _hand.Get(); }

protected:
    void Update() override;

private:
    Core::Generator* TappableGenerator() const;
    bool GiftShown() const;

    Services::IResourcesStorageService& _resources;
    Core::PairFinder _pairFinder;
    Engine::Ref<Core::Board> _board;
    Engine::Ref<Core::TasksController> _tasks;
    Engine::Ref<GiftButton> _gift;
    float _timeSinceLastPointerReleased = 0;
    bool _stopped = false;
    bool _showingHint = false;
    Engine::Ref<HandTutorial> _hand;
};

} // namespace UI
