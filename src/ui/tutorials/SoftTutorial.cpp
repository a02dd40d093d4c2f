/*
 * Offers a hint once the player has left the screen alone for IdleSeconds. Update counts the idle
 * time, then ShowHints asks Choose, which gathers facts about the board, orders, energy and gift
 * button and leaves the decision to ChooseSoftHint. An order or a generator gets a tapping hand, a
 * mergeable pair an animation on its items, and the gift an alert. The _showingHint flag carries
 * over from one idle round to the next so that a hand is not rebuilt, and a touch clears both.
 */
#include "ui/tutorials/SoftTutorial.h"

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/generators/Generator.h"
#include "core/hints/ItemHintAnim.h"
#include "core/items/Item.h"
#include "core/tasks/TasksController.h"
#include "core/tasks/views/TaskViewContainer.h"
#include "engine/anim/AmbientMotion.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "infrastructure/registry/GameContext.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "ui/hud/GiftButton.h"
#include "ui/tutorials/HandTutorial.h"
#include "ui/tutorials/HandTutorialFactory.h"

namespace UI {

SoftTutorial::SoftTutorial()
    : _resources(Infrastructure::GameContext::Current().Services().Require<Services::IResourcesStorageService>()) {}

void SoftTutorial::Construct(Core::Board& board, Core::TasksController& tasks, GiftButton* gift) {
    _board = &board;
    _tasks = &tasks;
    _gift = gift;
}

// Takes the first generator in the board's item order that is staying, unlocked and not out of
// items. It uses the board unchecked, so callers must know that there is one.
Core::Generator* SoftTutorial::TappableGenerator() const {
    for (Core::Item* item : _board->Items()) {
        if (item->LeavingBoard() || item->ItemData().IsLocked()) continue;
        auto* generator = item->GetGameObject().GetComponent<Core::Generator>();
        if (generator && !generator->IsOutOfItems()) return generator;
    }
    return nullptr;
}

bool SoftTutorial::GiftShown() const { return _gift && _gift->GetGameObject().ActiveInHierarchy(); }

SoftHint SoftTutorial::Choose() const {
    if (!_board || !_tasks) return SoftHint::None;
    SoftTutorialFacts facts;
    // HardTutorial disables this component while a step runs, so being disabled is read as a
    // running step.
    facts.hardStepRunning = !Enabled();
    facts.levelComplete = _stopped || _board->LevelCompleted();
    facts.claimableOrder = _tasks->Progress() && _tasks->AnyCollectedAndCanBeClaimed();
    Core::PairData pair;
    // Only whether a pair exists matters here; ShowHints searches again to learn which cells it is
    // in.
    facts.mergeablePair = _pairFinder.Find(pair);
    facts.energyLeft = _resources.Value<Services::EnergyProgress>() > 0;
    facts.freeCell = !_board->EmptyLevelIncludedCells().empty();
    facts.tappableGenerator = TappableGenerator() != nullptr;
    facts.giftShown = GiftShown();
    return ChooseSoftHint(facts);
}

void SoftTutorial::Update() {
    if (_stopped) return;
    if (Engine::Input::PointerHeld()) {
        // The factory removes whichever hand is current, so it is asked only when this component
        // still holds one of its own.
        if (_hand) HandTutorialFactory::Current().DestroyHand();
        _hand = nullptr;
        // Reset on every frame of a touch, so the idle time is in effect counted from the release.
        _timeSinceLastPointerReleased = 0;
        _showingHint = false;
        return;
    }
    _timeSinceLastPointerReleased += Engine::Time::DeltaTime();
    if (_timeSinceLastPointerReleased >= IdleSeconds) {
        // Starting again from zero gives a new round after each further IdleSeconds without a
        // touch.
        _timeSinceLastPointerReleased = 0;
        // Nobody is looking: the hints wait for the next touch, as the idle loops do.
        if (Engine::AmbientMotion::Resting()) return;
        ShowHints();
        // Set after ShowHints, so the first round after a touch finds it false and may place a
        // hand, while later rounds find it true.
        _showingHint = true;
    }
}

void SoftTutorial::ShowHints() {
    switch (Choose()) {
    case SoftHint::None: return;
    case SoftHint::Order: {
        // The hand from the earlier round taps without end, so there is nothing to repeat.
        if (_showingHint) return;
        Engine::Ref<SoftTutorial> self = this;
        _tasks->ForceScrollToStart([self] {
            // The scroll may finish after the player has touched the screen, which clears the
            // flag, or after this component is gone. In either case no hand must appear.
            if (!self || !self->_showingHint || !self->_tasks) return;
            Core::TaskViewContainer* view = self->_tasks->FirstViewReadyToComplete();
            Engine::Button* button = view ? view->CompleteButton() : nullptr;
            // The order is looked up only now, after the scroll, and may no longer be ready.
            if (!button) return;
            self->_hand = &HandTutorialFactory::Current().CreateEndlessTapHandAt(
                HandTutorialFactory::CentreOf(button->GetGameObject()), self->_board->GetGameObject(), button->GetGameObject());
        });
        return;
    }
    case SoftHint::Pair: {
        // This case does not test _showingHint, so the animation plays again in each idle round
        // for as long as the pair is the chosen hint.
        Core::PairData pair;
        if (!_pairFinder.Find(pair)) return;
        for (const Core::CellData* cell : {&pair.First, &pair.Second}) {
            Core::Item* item = _board->ItemAt(*cell);
            // An empty cell or an item without the animation is passed over, and the other one
            // still plays.
            if (auto* hint = item ? item->GetGameObject().GetComponent<Core::ItemHintAnim>() : nullptr) hint->Play();
        }
        return;
    }
    case SoftHint::Generator: {
        if (_showingHint) return;
        Core::Generator* generator = TappableGenerator();
        if (!generator) return;
        _hand = &HandTutorialFactory::Current().CreateEndlessTapHandAt(HandTutorialFactory::CentreOf(generator->GetGameObject()),
                                                                       _board->GetGameObject(), generator->GetGameObject());
        return;
    }
    case SoftHint::Gift: _gift->PlayAlert(); return;
    }
}

} // namespace UI
