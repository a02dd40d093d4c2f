/*
 * Runs the tutorial steps one after another over the game screen and decides when the soft hints
 * may work. Construct stores the screen's parts, then starts either the details guide or the step
 * at the saved index. CompleteCurrentStepTutorial clears a step away, saves the next index and
 * starts from there, so progress through the steps rests on that index. Steps and hints are kept
 * apart by switching the SoftTutorial component off and on. The recharge guide comes in
 * separately, from a board event.
 */
#include "ui/tutorials/HardTutorial.h"

#include "core/board/Board.h"
#include "core/info/InfoPanelController.h"
#include "core/tasks/TasksController.h"
#include "data/progress/GameStateProgress.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/registry/GameContext.h"
#include "services/progress/IDeviceMarks.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "ui/tutorials/HandTutorialFactory.h"
#include "ui/tutorials/HardTutorialScreen.h"
#include "ui/tutorials/SoftTutorial.h"
#include "ui/tutorials/TutorialDetails.h"
#include "ui/tutorials/TutorialFirstOrder.h"
#include "ui/tutorials/TutorialGenerator.h"
#include "ui/tutorials/TutorialGreetings.h"
#include "ui/tutorials/TutorialOptions.h"
#include "ui/tutorials/TutorialRechargeGenerator.h"
#include "ui/tutorials/TutorialSpider.h"
#include "ui_management/ITouchLocker.h"

#include <stdexcept>

namespace UI {

namespace {
// Adds the step to a new child that fills the parent. The step does not begin here: it waits for
// its Construct call.
template <typename Step>
HardTutorialScreen& Make(Engine::GameObject& parent, const std::string& name) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    rect.Stretch();
    return rect.GetGameObject().AddComponent<Step>();
}
} // namespace

const TutorialScreens& TutorialScreens::Default() {
    // A place in this list is the saved step index: 0 is the greeting, 3 the web, and 4 means that
    // all are done. Moving or inserting an entry changes what an index already saved refers to.
    static const TutorialScreens screens({
        [](Engine::GameObject& parent) -> HardTutorialScreen& { return Make<TutorialGreetings>(parent, "TutorialGreetings"); },
        [](Engine::GameObject& parent) -> HardTutorialScreen& { return Make<TutorialGenerator>(parent, "TutorialGenerator"); },
        [](Engine::GameObject& parent) -> HardTutorialScreen& { return Make<TutorialFirstOrder>(parent, "TutorialFirstOrder"); },
        [](Engine::GameObject& parent) -> HardTutorialScreen& { return Make<TutorialSpider>(parent, "TutorialSpider"); },
    });
    return screens;
}

const TutorialScreens::Template& TutorialScreens::Get(int tutorialStepIndex) const {
    // An index equal to Count is refused too, so a caller must test for the finished state first,
    // as TryStartCurrentStepTutorial does.
    if (tutorialStepIndex < 0 || tutorialStepIndex >= Count())
        throw std::out_of_range("tutorialStepIndex " + std::to_string(tutorialStepIndex) + " of " + std::to_string(Count()));
    return _screens[static_cast<std::size_t>(tutorialStepIndex)];
}

// The skip option is copied once, so changing it later does not affect this object.
HardTutorial::HardTutorial()
    : _progress(Infrastructure::GameContext::Current().Services().Require<Services::IPersistantProgressService>()),
      _saveLoad(Infrastructure::GameContext::Current().Services().Require<Services::ISavedLoadService>()),
      _deviceMarks(Infrastructure::GameContext::Current().Services().Require<Services::IDeviceMarks>()),
      _touchLocker(Infrastructure::GameContext::Current().Services().Require<TovaneUIManagement::ITouchLocker>()),
      _skipped(Infrastructure::GameContext::Current().State<TutorialOptions>().SkipHardTutorial) {}

void HardTutorial::Construct(SoftTutorial& softTutorial, Core::Board& board, Core::TasksController& tasks,
                             Core::InfoPanelController* info, const TutorialScreens& screens) {
    // The fields are filled before anything starts, since both starting paths below pass the board
    // on and the step path reads the screen list.
    _softTutorial = &softTutorial;
    _board = &board;
    _tasks = &tasks;
    _infoPanel = info;
    _screens = &screens;
    // Skipped, nobody listens, so a dry generator runs its timer like any other.
    if (!_skipped) _needsRecharge = board.GeneratorNeedsRecharge.Subscribe([this] { ShowGeneratorRechargeTutorial(); });
    // The two paths exclude each other: on this level the step list is not started here, whatever
    // the saved index.
    if (_progress.GetProgress<Data::GameStateProgress>().Level == DetailsLevel) {
        TryShowTutorialDetails();
        return;
    }
    TryStartCurrentStepTutorial();
}

int HardTutorial::CurrentTutorialIndex() const { return _progress.GetProgress<Data::GameStateProgress>().CurrentTutorialIndex; }

void HardTutorial::TryStartCurrentStepTutorial() {
    // With the four default steps, index 3 still starts the last one and index 4 ends here,
    // handing over to the hints. The comparison also covers a saved index beyond the end of a
    // shorter list.
    if (_skipped || CurrentTutorialIndex() >= _screens->Count()) {
        if (_softTutorial) _softTutorial->SetEnabled(true);
        return;
    }
    if (_softTutorial) _softTutorial->SetEnabled(false);
    HardTutorialScreen& step = _screens->Get(CurrentTutorialIndex())(GetGameObject());
    // Recorded before Construct, so a step that completes during its own construction can still be
    // found and removed.
    _currentTutorialScreen = &step;
    step.Construct(*this, *_board);
}

void HardTutorial::CompleteCurrentStepTutorial() {
    if (_currentTutorialScreen) Engine::GameObject::Destroy(&_currentTutorialScreen->GetGameObject());
    _currentTutorialScreen = nullptr;
    // The hand may hang under an object other than the step, so removing the step is not enough to
    // remove it.
    HandTutorialFactory::Current().DestroyHand();
    // The new index is saved before the next step is built, so closing the game during step 2
    // resumes at step 2 and does not repeat step 1.
    IncrementCurrentTutorialStepAndSave();
    TryStartCurrentStepTutorial();
}

void HardTutorial::IncrementCurrentTutorialStepAndSave() {
    auto& state = _progress.GetProgress<Data::GameStateProgress>();
    state.CurrentTutorialIndex += 1;
    _saveLoad.Save<Data::GameStateProgress>();
}

// Only lets the hints work again; the current step, its hand and the saved index stay as they are.
void HardTutorial::StopTutorial() {
    if (_softTutorial) _softTutorial->SetEnabled(true);
}

HandTutorial& HardTutorial::CreateHandAt(Engine::Vector2 position, Engine::GameObject& parent, Engine::GameObject& control) {
    return HandTutorialFactory::Current().CreateEndlessTapHandAt(position, parent, control);
}

void HardTutorial::ShowGeneratorRechargeTutorial() {
    if (_skipped) return;
    // Touches are locked at once, so the player cannot act on the board during the delay.
    // ShowRechargeLater gives the lock back.
    _touchLocker.Lock();
    if (_softTutorial) _softTutorial->SetEnabled(false);
    StartRoutine(ShowRechargeLater());
}

Engine::Routine HardTutorial::ShowRechargeLater() {
    co_await Engine::WaitForSeconds{RechargeDelay};
    // Comes before the board check, so a board that went away during the wait does not leave
    // touches locked.
    _touchLocker.Unlock();
    if (!_board) co_return;
    Engine::RectTransform& rect = Engine::RectTransform::Create("TutorialRechargeGenerator", &GetGameObject());
    rect.Stretch();
    rect.GetGameObject().AddComponent<TutorialRechargeGenerator>().Construct(*this, *_board);
}

void HardTutorial::TryShowTutorialDetails() {
    if (_skipped) return;
    if (_deviceMarks.Has(DetailsKey)) return;
    Engine::RectTransform& rect = Engine::RectTransform::Create("TutorialDetails", &GetGameObject());
    rect.Stretch();
    rect.GetGameObject().AddComponent<TutorialDetails>().Construct(*this, *_board);
    // The mark is set once the guide is built, not when it is finished, so a guide broken off
    // halfway does not appear again on this device.
    _deviceMarks.Set(DetailsKey, 1);
}

void HardTutorial::OnDestroy() {
    // Drops the subscription, whose callback captures this object.
    _needsRecharge = {};
    // A killed step runs again from its start next time, with the board as saved.
}

} // namespace UI
