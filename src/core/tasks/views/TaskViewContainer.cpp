/*
 * Runs one order card, from its counters to the claim. Setup creates a counter per requested item,
 * and UpdateState passes progress on to them and listens for counters that become full or stop
 * being full. When the whole order is collected, a one-item order offers the button inside its
 * counter, while a larger one swaps its counters for a combined view after a short wait, and swaps
 * back if an item is lost. Construct must come before Setup, and Setup before the other calls,
 * which read the order through a stored pointer.
 */
#include "core/tasks/views/TaskViewContainer.h"

#include "core/tasks/TasksController.h"
#include "core/tasks/views/MultipleCompletionSimulation.h"
#include "core/tasks/views/SingleTaskView.h"
#include "core/tasks/views/TaskAnimations.h"
#include "core/tasks/views/TaskViewTemplates.h"
#include "data/progress/MultipleItemsTaskProgress.h"
#include "engine/anim/Animator.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/registry/GameContext.h"
#include "services/audio/IAudioService.h"
#include "services/factory/IAssetsProvider.h"
#include "services/vibration/IVibrationService.h"

#include <stdexcept>

namespace Core {

// The services are bound as references here, so a game context must be current when the card is
// created, and the services must outlive it.
TaskViewContainer::TaskViewContainer()
    : _assets(Infrastructure::GameContext::Current().Services().Require<Services::IAssetsProvider>()),
      _audio(Infrastructure::GameContext::Current().Services().Require<Services::IAudioService>()),
      _vibration(Infrastructure::GameContext::Current().Services().Require<Services::IVibrationService>()) {}

void TaskViewContainer::Construct(std::string singleTaskViewPrefab, std::string multipleCompletion) {
    _singleTaskViewPrefab = std::move(singleTaskViewPrefab);
    _multipleCompletion = std::move(multipleCompletion);
}

// Keeps the address of the order, which must outlive the card. Counters are appended to the list,
// so call this once per card.
void TaskViewContainer::Setup(Data::MultipleItemsTaskProgress& order, TasksController* tasksController,
                              std::optional<Services::TaskConfig> taskConfig) {
    _itemsTaskProgress = &order;
    _tasksController = tasksController;
    _taskConfig = std::move(taskConfig);
    // Without a child of that name the counters go directly under the card.
    Engine::GameObject* counters = GetGameObject().Find(CountersName);
    Engine::GameObject& parent = counters ? *counters : GetGameObject();
    for (const auto& requirement : order.SingleTaskProgresses()) {
        Engine::GameObject& counter = Engine::Templates::Instantiate(_singleTaskViewPrefab, &parent);
        auto* view = counter.GetComponent<SingleTaskView>();
        if (!view) throw std::logic_error("no SingleTaskView in " + _singleTaskViewPrefab);
        view->Setup(requirement);
        _singleViews.push_back(view);
    }
    auto& rect = Engine::RectTransform::Of(GetGameObject());
    rect.SetSizeDelta({TaskViewTemplates::CardWidth(static_cast<int>(_singleViews.size())), rect.SizeDelta().y});
    ShowPortrait();
}

// The portrait shows only when the order has a task config. A missing portrait or face is
// tolerated, unlike a missing counter view, which throws.
void TaskViewContainer::ShowPortrait() {
    Engine::GameObject* portrait = GetGameObject().Find(PortraitName);
    if (!portrait) return;
    portrait->SetActive(_taskConfig.has_value());
    Engine::GameObject* face = portrait->Find("Face");
    auto* image = face ? face->GetComponent<Engine::Image>() : nullptr;
    if (!_taskConfig || !image) return;
    image->SetSprite(_assets.CharacterIconSprite(_taskConfig->Character()));
}

// Counts requested items, not their amounts: an order for two of the same item under one
// requirement is still single.
bool TaskViewContainer::TaskIsSingle() const { return _itemsTaskProgress->SingleTaskProgresses().size() == 1; }

void TaskViewContainer::SetStaticState() {
    for (SingleTaskView* view : _singleViews) view->SetStaticState();
}

void TaskViewContainer::SetStateFromProgress() {
    // Comes first because the check after it goes by each counter's last shown count, not by the
    // order's progress.
    SetStaticState();
    CheckIfCompleteAndSetButtonComplete();
}

// For an order that is already collected when shown: the claim control appears at once, with no
// wait, bell or vibration. One unfinished counter is enough to leave the card as it is.
void TaskViewContainer::CheckIfCompleteAndSetButtonComplete() {
    for (SingleTaskView* view : _singleViews)
        if (!view->AllFound()) return;
    if (TaskIsSingle()) {
        SetupCompleteButton();
        if (auto* animator = GetGameObject().GetComponentInChildren<Engine::Animator>(true))
            animator->SetTrigger(TaskAnimations::CompleteStatic);
        return;
    }
    SwitchToMultipleSimulation();
    if (_simulation) _simulation->ShowCompleteImmediately();
}

void TaskViewContainer::UpdateState() {
    // A counter reports only on itself, so both handlers look at the whole order before they act.
    for (SingleTaskView* view : _singleViews) view->UpdateState([this] { OnBecameFull(); }, [this] { OnLeftFull(); });
}

void TaskViewContainer::OnBecameFull() {
    // With counters at 1/1 and 0/1, the first being full changes nothing yet.
    if (!_itemsTaskProgress->AllCollected()) return;
    if (TaskIsSingle()) {
        SetupCompleteButton();
        if (auto* animator = GetGameObject().GetComponentInChildren<Engine::Animator>(true))
            animator->SetTrigger(TaskAnimations::ChekmarkToComplete);
    } else if (!_switchPending && !_simulation) {
        _switchPending = true;
        // The pending flag and the existing view are checked above, so two counters filling
        // together start one switch, not two.
        _switchRoutine = StartRoutine(SwitchAfterDelay());
    }
    _vibration.TryVibrate();
    _audio.PlaySoundOneShot(TovaneSounds::AudioFileName::bell);
}

void TaskViewContainer::OnLeftFull() {
    // A single order needs no undoing here: its counter's own transition back to the counting look
    // hides the button.
    if (_itemsTaskProgress->Completed() || _itemsTaskProgress->AllCollected() || TaskIsSingle()) return;
    // A switch still waiting is called off too, so the combined view never shows for an
    // order that is no longer collected.
    if (_switchPending) {
        StopRoutine(_switchRoutine);
        _switchPending = false;
    }
    if (_simulation) RemoveSimulation();
}

Engine::Routine TaskViewContainer::SwitchAfterDelay() {
    co_await Engine::WaitForSeconds{SwitchToSimulationDelay};
    // Cleared before the test, so the order can schedule a new switch later even if this one is
    // dropped. The test is repeated because progress may have changed during the wait.
    _switchPending = false;
    if (_itemsTaskProgress->AllCollected() && !_itemsTaskProgress->Completed()) SwitchToMultipleSimulation();
}

void TaskViewContainer::RemoveSimulation() {
    Engine::GameObject::Destroy(&_simulation->GetGameObject());
    // SwitchToMultipleSimulation does nothing while this is set, so clearing it lets the order be
    // collected again.
    _simulation = nullptr;
    for (SingleTaskView* view : _singleViews) view->GetTransform().SetLocalScale({1, 1});
}

void TaskViewContainer::SetupCompleteButton() {
    // Keeps the click listener single when the order is lost and collected again; a second one
    // would run the claim twice per press.
    if (_completeButton) return;
    _animator = GetGameObject().GetComponentInChildren<Engine::Animator>(true);
    _completeButton = GetGameObject().GetComponentInChildren<Engine::Button>(true);
    if (!_animator || !_completeButton) throw std::logic_error("order view without its claim button");
    // Tied to this view: the listener ends with it.
    _completeButton->Clicked.Add([this] { OnCompleteClick(*_animator); }, Life());
}

void TaskViewContainer::SwitchToMultipleSimulation() {
    if (_simulation) return;
    // Counters are scaled to nothing but stay alive, so UpdateState still reaches them and they
    // can report a lost item.
    for (SingleTaskView* view : _singleViews) view->GetTransform().SetLocalScale({0, 0});
    Engine::GameObject& object = Engine::Templates::Instantiate(_multipleCompletion, &GetGameObject());
    auto* simulation = object.GetComponent<MultipleCompletionSimulation>();
    if (!simulation) throw std::logic_error("no MultipleCompletionSimulation in " + _multipleCompletion);
    // Stored before OnCreate, which is handed this card and may ask it for the view.
    _simulation = simulation;
    simulation->OnCreate(_singleViews, *this);
}

void TaskViewContainer::OnCompleteClick(Engine::Animator& animator) {
    if (!_itemsTaskProgress || _itemsTaskProgress->Completed() || !_itemsTaskProgress->AllCollected()) return;
    Engine::Button* pressed = TaskIsSingle() ? _completeButton : (_simulation ? _simulation->CompleteButton() : nullptr);
    if (pressed) pressed->SetInteractable(false);
    // A card without a controller is treated like a refused claim. The button was disabled before
    // this call, so it cannot be pressed again while the claim runs.
    if (!_tasksController || !_tasksController->OnTaskComplete(*_itemsTaskProgress, _taskConfig)) {
        // Refused (the board no longer holds the items): the control stays usable.
        if (pressed) pressed->SetInteractable(true);
        return;
    }
    // Played only after the claim is accepted. The caller passes the animator of the view that was
    // pressed, and both controllers know this trigger.
    animator.SetTrigger(TaskAnimations::ObjectToCurrency);
    _vibration.TryVibrate();
}

} // namespace Core
