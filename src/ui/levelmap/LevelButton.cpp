/*
 * Backs one level's button on the map: its number, its task counter and the tap that enters the
 * level. Construct stores the widgets and connects the tap; LevelNumber is set separately, and
 * must be in place before ShowNumber runs or a tap is judged.
 */
#include "ui/levelmap/LevelButton.h"

#include "core/levels/Sfx.h"
#include "core/tasks/AllTasksProgressFactory.h"
#include "data/progress/GameStateProgress.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "ui/screens/UIScreenGame.h"
#include "ui_management/screens/IScreensService.h"

#include <string>

namespace UI {

LevelButton::LevelButton()
    : _progress(Infrastructure::GameContext::Current().Services().Require<Services::IPersistantProgressService>()),
      _staticData(Infrastructure::GameContext::Current().Services().Require<Services::IStaticDataProvider>()),
      _screens(Infrastructure::GameContext::Current().Services().Require<TovaneUIManagement::IScreensService>()),
      _tasksProgressFactory(Infrastructure::GameContext::Current().State<Core::AllTasksProgressFactory>()) {}

void LevelButton::Construct(Engine::Button& button, LevelButtonAnimator& animator, Engine::Text& textTasksProgress,
                            Engine::Text* numberText) {
    _button = &button;
    _animator = &animator;
    _textTasksProgress = &textTasksProgress;
    // The number text may be null, and ShowNumber then does nothing; the other widgets come as
    // references and are used without a check.
    _numberText = numberText;
    button.Clicked.Add([this] { Execute(); }, Life());
}

void LevelButton::Execute() {
    // The game screen is opened without a level number, so a tap on another level has to stop
    // here: with the progress at level 7, buttons 6 and 8 ignore it.
    if (_progress.GetProgress<Data::GameStateProgress>().Level != LevelNumber) return;
    _sfx.Play("button_click");
    _screens.Open<UIScreenGame>();
}

void LevelButton::SetTasksProgress() {
    // Asks the factory for updated progress on each call, so the text is as fresh as the last
    // call; 2 completed of 5 reads "2/5". Needs Construct first.
    Data::AllTasksProgress& tasks = _tasksProgressFactory.UpdateAndGetNew(_progress, _staticData);
    _textTasksProgress->SetText(std::to_string(tasks.CompletedCount()) + "/" +
                                std::to_string(tasks.MultipleItemsTaskProgresses().size()));
}

void LevelButton::ShowNumber() {
    if (_numberText) _numberText->SetText(std::to_string(LevelNumber));
}

} // namespace UI
