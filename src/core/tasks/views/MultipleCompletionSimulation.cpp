/*
 * Fills the two pictures of an order and passes a press of its claim button on to the order's
 * card. Construct must come before OnCreate, which attaches the button.
 */
#include "core/tasks/views/MultipleCompletionSimulation.h"

#include "core/tasks/views/SingleTaskView.h"
#include "core/tasks/views/TaskAnimations.h"
#include "core/tasks/views/TaskViewContainer.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Core {

void MultipleCompletionSimulation::Construct(Engine::Image& item1, Engine::Image& item2, Engine::Button& completeButton,
                                             Engine::Animator& animator) {
    _item1 = &item1;
    _item2 = &item2;
    _completeButton = &completeButton;
    _animator = &animator;
}

void MultipleCompletionSimulation::OnCreate(const std::vector<SingleTaskView*>& counters, TaskViewContainer& taskViewContainer) {
    _taskViewContainer = &taskViewContainer;
    // Orders ask for at most two items.
    if (counters.size() > 0) _item1->SetSprite(counters[0]->Sprite());
    if (counters.size() > 1) _item2->SetSprite(counters[1]->Sprite());
    // The handler captures this, so it is tied to the component's life. Each OnCreate call adds
    // another handler.
    _completeButton->Clicked.Add([this] { OnCompleteClick(); }, Life());
}

void MultipleCompletionSimulation::ShowCompleteImmediately() { _animator->SetTrigger(TaskAnimations::AnyStateToCompleteStatic); }

void MultipleCompletionSimulation::OnCompleteClick() {
    // The card receives this view's animator, so it can play the claim on the view that was
    // pressed.
    if (_taskViewContainer) _taskViewContainer->OnCompleteClick(*_animator);
}

} // namespace Core
