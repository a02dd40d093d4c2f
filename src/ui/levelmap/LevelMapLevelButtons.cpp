/*
 * Matches the map's level buttons to the saved progress level. ShowState is the way in: its first
 * call finds and numbers the buttons, then it either sets them at rest or starts two routines, one
 * completing the level just won and one unlocking the next. LevelButtonFor and Buttons() work on
 * the same list, which is empty until ShowState has run.
 */
#include "ui/levelmap/LevelMapLevelButtons.h"

#include "core/levels/Sfx.h"
#include "data/progress/GameStateProgress.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/registry/GameContext.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/vibration/IVibrationService.h"
#include "ui/levelmap/LevelButton.h"
#include "ui/levelmap/LevelButtonAnimator.h"

#include <stdexcept>

namespace UI {

LevelMapLevelButtons::LevelMapLevelButtons()
    : _progress(Infrastructure::GameContext::Current().Services().Require<Services::IPersistantProgressService>()),
      _vibration(Infrastructure::GameContext::Current().Services().Require<Services::IVibrationService>()) {}

int LevelMapLevelButtons::CurrentProgressLevel() const { return _progress.GetProgress<Data::GameStateProgress>().Level; }

void LevelMapLevelButtons::InitButtons() {
    // Numbered once: the move to the first place reverses the found order, so a second
    // numbering would count the levels backwards.
    if (!_levelButtons.empty()) return;
    // Inactive buttons are found too, so a hidden one still takes its number.
    _levelButtons = GetGameObject().GetComponentsInChildren<LevelButton>(true);
    for (std::size_t i = 0; i < _levelButtons.size(); ++i) {
        LevelButton& button = *_levelButtons[i];
        button.LevelNumber = static_cast<int>(i) + 1;
        button.ShowNumber();
        // The higher levels are drawn first, so the lower ones' glow lies over the path above.
        button.GetGameObject().SetSiblingIndex(0);
        Engine::Log::Debug("SetAsFirstSibling " + button.GetGameObject().Name());
    }
}

void LevelMapLevelButtons::ShowState(bool fromCompletedLevel) {
    InitButtons();
    int current = CurrentProgressLevel();
    if (!fromCompletedLevel) {
        for (LevelButton* button : _levelButtons) {
            // Buttons above the current level get no trigger here. At level 3 of 5, buttons 1 and
            // 2 play passed, 3 plays current, and 4 and 5 are left as they are.
            if (button->LevelNumber < current)
                button->Animator().Play(LevelButtonAnimator::PassedStaticTrigger);
            else if (button->LevelNumber == current) {
                button->Animator().Play(LevelButtonAnimator::CurrentStaticTrigger);
                button->SetTasksProgress();
            }
        }
        return;
    }
    _fromCompletedLevel = true;
    for (LevelButton* button : _levelButtons) {
        // The saved level has already moved on, so the level just won is current - 1. With current
        // at 5, buttons 1 to 3 are passed, 4 starts as current and completes, and 5 unlocks.
        if (button->LevelNumber < current - 1)
            button->Animator().Play(LevelButtonAnimator::PassedStaticTrigger);
        else if (button->LevelNumber == current - 1) {
            button->Animator().Play(LevelButtonAnimator::CurrentStaticTrigger);
            StartRoutine(CompleteNextFrame(button));
        } else if (button->LevelNumber == current) {
            button->SetTasksProgress();
            StartRoutine(UnlockLater(button));
        }
    }
}

LevelButton& LevelMapLevelButtons::LevelButtonFor(int index) const {
    // The index counts from 0 while LevelNumber counts from 1, so index 0 gives level 1. A
    // negative index is rejected before the cast, which would turn it into a huge one.
    if (index < 0 || index >= static_cast<int>(_levelButtons.size())) throw std::out_of_range("level");
    return *_levelButtons[static_cast<std::size_t>(index)];
}

Engine::Routine LevelMapLevelButtons::CompleteNextFrame(Engine::Ref<LevelButton> button) {
    co_await Engine::NextFrame{};
    // The button may be destroyed during the wait; then the sound is skipped as well.
    if (!button) co_return;
    button->Animator().Play(LevelButtonAnimator::CompleteTrigger);
    _sfx.Play("done_mission");
}

Engine::Routine LevelMapLevelButtons::UnlockLater(Engine::Ref<LevelButton> button) {
    // The wait lets the completion of the level before start first.
    co_await Engine::WaitForSeconds{UnlockDelay};
    if (!button) co_return;
    button->Animator().Play(LevelButtonAnimator::UnlockTrigger);
    _sfx.Play("new_mission");
    _vibration.TryVibrate();
}

} // namespace UI
