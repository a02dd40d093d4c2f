#include "ui/levelmap/ButtonStartGame.h"

#include "core/levels/Sfx.h"
#include "data/progress/GameStateProgress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/AllServices.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "ui/screens/UIScreenGame.h"
#include "ui_management/screens/IScreensService.h"

namespace UI {

namespace {
int CurrentLevel() {
    auto* progress = Infrastructure::AllServices::Container().Single<Services::IPersistantProgressService>();
    return progress ? progress->GetProgress<Data::GameStateProgress>().Level : 1;
}
} // namespace

void ButtonStartGame::Construct(Engine::Button& button, Engine::Text& text) {
    _text = &text;
    button.Clicked.Add([this] { Execute(); }, Life());
    Start();
}

bool ButtonStartGame::AllLevelsPassed() {
    auto* staticData = Infrastructure::AllServices::Container().Single<Services::IStaticDataProvider>();
    return staticData && staticData->GameLevelsDB().TotalLevelsCount() < CurrentLevel();
}

void ButtonStartGame::Start() {
    if (!_text) return;
    if (AllLevelsPassed())
        LocalizeService::UILocalization::Set(*_text, LocalizeService::TextKeys::LevelMapComingSoon);
    else
        LocalizeService::UILocalization::Set(*_text, LocalizeService::TextKeys::LevelMapPlay, {std::to_string(CurrentLevel())});
}

void ButtonStartGame::Execute() {
    if (AllLevelsPassed()) return;
    Core::Sfx::Play("button_click");
    if (auto* screens = Infrastructure::AllServices::Container().Single<TovaneUIManagement::IScreensService>())
        screens->Open<UIScreenGame>();
}

} // namespace UI
