#include "ui/levelmap/LevelButton.h"

#include "core/levels/Sfx.h"
#include "core/tasks/AllTasksProgressFactory.h"
#include "data/progress/GameStateProgress.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/AllServices.h"
#include "services/progress/IPersistantProgressService.h"
#include "ui/screens/UIScreenGame.h"
#include "ui_management/screens/IScreensService.h"

#include <string>

namespace UI {

void LevelButton::Construct(Engine::Button& button, LevelButtonAnimator& animator, Engine::Text& textTasksProgress,
                            Engine::Text* numberText) {
    _button = &button;
    _animator = &animator;
    _textTasksProgress = &textTasksProgress;
    _numberText = numberText;
    button.Clicked.Add([this] { Execute(); }, Life());
}

void LevelButton::Execute() {
    auto& services = Infrastructure::AllServices::Container();
    auto* progress = services.Single<Services::IPersistantProgressService>();
    if (!progress || progress->GetProgress<Data::GameStateProgress>().Level != LevelNumber) return;
    Core::Sfx::Play("button_click");
    if (auto* screens = services.Single<TovaneUIManagement::IScreensService>()) screens->Open<UIScreenGame>();
}

void LevelButton::SetTasksProgress() {
    Data::AllTasksProgress& tasks = Core::AllTasksProgressFactory::UpdateAndGetNew();
    _textTasksProgress->SetText(std::to_string(tasks.CompletedCount()) + "/" +
                                std::to_string(tasks.MultipleItemsTaskProgresses().size()));
}

void LevelButton::ShowNumber() {
    if (_numberText) _numberText->SetText(std::to_string(LevelNumber));
}

} // namespace UI
