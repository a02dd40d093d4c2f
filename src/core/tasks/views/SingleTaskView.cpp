/*
 * Shows how much of one requirement is collected, as text such as 1/2 and through animator
 * triggers. Construct comes first, then Setup, which keeps the progress object and its count.
 * UpdateState compares the kept count with the live one, picks the trigger for that change and
 * stores the new count. The lower text follows NeedTextUpdate from the event handler, so a clip
 * decides when the number changes.
 */
#include "core/tasks/views/SingleTaskView.h"

#include "core/info/ItemInfoImage.h"
#include "core/tasks/views/SingleTaskAnimationEventHandler.h"
#include "core/tasks/views/TaskAnimations.h"
#include "data/progress/SingleItemTaskProgress.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace Core {

void SingleTaskView::Construct(Engine::Animator& animator, ItemInfoImage& itemImage, Engine::Text& amountLower,
                               Engine::Text& amountHigher, SingleTaskAnimationEventHandler& eventHandler) {
    _animator = &animator;
    _itemImage = &itemImage;
    _amountLower = &amountLower;
    _amountHigher = &amountHigher;
    _singleTaskAnimationEventHandler = &eventHandler;
    _textUpdate = eventHandler.NeedTextUpdate.Subscribe([this] { UpdateLowerText(); });
}

void SingleTaskView::Setup(const Data::SingleItemTaskProgress& taskProgress) {
    if (!_animator) throw std::logic_error("SingleTaskView is not constructed");
    // Kept by pointer and read live, so the progress must outlive its use here.
    _taskProgress = &taskProgress;
    _itemImage->Show(taskProgress.TargetItemAmount().ItemData(), false);
    _lastValue = CurrentTaskValue();
    UpdateLowerText();
    // The full amount, such as 2/2, set once here and not touched by later updates.
    _amountHigher->SetText(std::to_string(Target()) + "/" + std::to_string(Target()));
}

int SingleTaskView::CurrentTaskValue() const { return _taskProgress->CurrentAmount(); }
int SingleTaskView::Target() const { return _taskProgress->TargetItemAmount().Amount(); }
std::string SingleTaskView::CurrentText() const { return std::to_string(CurrentTaskValue()) + "/" + std::to_string(Target()); }
std::string SingleTaskView::Sprite() const { return _itemImage->Image()->Sprite(); }
const std::string& SingleTaskView::LowerText() const { return _amountLower->String(); }
std::string SingleTaskView::CurrentClipName() const { return _animator->CurrentState(); }

void SingleTaskView::UpdateLowerText() {
    if (_taskProgress) _amountLower->SetText(CurrentText());
}

void SingleTaskView::SetStaticState() {
    // Tested before the count of one, so 1 of 1 shows the checkmark and 1 of 2 shows the one.
    if (_lastValue == Target())
        _animator->SetTrigger(TaskAnimations::ChekmarkStatic);
    else if (CurrentTaskValue() == 1)
        _animator->SetTrigger(TaskAnimations::OneStatic);
    else
        _animator->SetTrigger(TaskAnimations::ZeroStatic);
}

// A loss is reported before the triggers are set, a gain after the new count is stored. For a
// target of 2, going from 2 to 1 calls onLostAllCollected and from 1 to 2 calls onAllCollected.
void SingleTaskView::UpdateState(const std::function<void()>& onAllCollected, const std::function<void()>& onLostAllCollected) {
    int last = _lastValue;
    int current = CurrentTaskValue();
    if (last == Target() && current < last && onLostAllCollected) onLostAllCollected();
    if (Target() == 1)
        UpdateForTarget1();
    else
        UpdateForTarget2();
    // Stored only now, because the two methods above still read the old count.
    _lastValue = current;
    if (last < current && current == Target() && onAllCollected) onAllCollected();
}

void SingleTaskView::UpdateForTarget1() {
    int last = _lastValue;
    int current = CurrentTaskValue();
    if (last == 0 && current == 1) {
        _animator->SetTrigger(TaskAnimations::From0To1Of1);
    } else if (last == 1 && current == 0) {
        // A trigger still pending from the completion would otherwise lead to the complete state
        // after the item was lost.
        _animator->ResetTrigger(TaskAnimations::ChekmarkToComplete);
        // The way back depends on whether the counting clip is still playing or the view has
        // already moved on.
        bool countingUp = CurrentClipName() == TaskAnimations::From0To1Of1;
        _animator->SetTrigger(countingUp ? TaskAnimations::From1To0Of1 : TaskAnimations::CompleteTo0);
    }
}

// Handles the changes between 0, 1 and 2; an unchanged count sets no trigger.
void SingleTaskView::UpdateForTarget2() {
    int last = _lastValue;
    int current = CurrentTaskValue();
    bool fillingUp = CurrentClipName() == TaskAnimations::From1To2Of2;
    if (last == 0 && current == 1) {
        _animator->SetTrigger(TaskAnimations::From0To1Of2);
    } else if (last == 1 && current == 2) {
        _animator->SetTrigger(TaskAnimations::From1To2Of2);
    } else if (last == 2 && current == 1) {
        _animator->ResetTrigger(TaskAnimations::ChekmarkToComplete);
        _animator->SetTrigger(fillingUp ? TaskAnimations::ChekmarkTo1 : TaskAnimations::CompleteTo1);
    } else if (last == 1 && current == 0) {
        _animator->SetTrigger(TaskAnimations::From1To0Of2);
    } else if (last == 2 && current == 0) {
        _animator->ResetTrigger(TaskAnimations::ChekmarkToComplete);
        _animator->SetTrigger(fillingUp ? TaskAnimations::ChekmarkTo0 : TaskAnimations::CompleteTo0);
    }
}

} // namespace Core
