/*
 * Runs the map's start button: labels it with the current level and opens the game screen on a
 * tap. The level is read from the progress whenever it is needed, so a tap checks the present
 * value, while the label changes when Start runs.
 */
#include "ui/levelmap/ButtonStartGame.h"

#include "core/levels/Sfx.h"
#include "data/progress/GameStateProgress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "ui/screens/UIScreenGame.h"
#include "ui_management/screens/IScreensService.h"

namespace UI {

ButtonStartGame::ButtonStartGame()
    : _progress(Infrastructure::GameContext::Current().Services().Require<Services::IPersistantProgressService>()),
      _staticData(Infrastructure::GameContext::Current().Services().Require<Services::IStaticDataProvider>()),
      _screens(Infrastructure::GameContext::Current().Services().Require<TovaneUIManagement::IScreensService>()) {}

int ButtonStartGame::CurrentLevel() const { return _progress.GetProgress<Data::GameStateProgress>().Level; }

void ButtonStartGame::Construct(Engine::Button& button, Engine::Text& text) {
    // Set before Start, which does nothing without a text. Construct calls Start itself, so the
    // label is filled in even if Start ran earlier.
    _text = &text;
    button.Clicked.Add([this] { Execute(); }, Life());
    Start();
}

// With 50 levels, a current level of 50 can still be played and 51 means that the last one is
// passed.
bool ButtonStartGame::AllLevelsPassed() const { return _staticData.GameLevelsDB().TotalLevelsCount() < CurrentLevel(); }

void ButtonStartGame::Start() {
    if (!_text) return;
    if (AllLevelsPassed())
        LocalizeService::UILocalization::Set(*_text, LocalizeService::TextKeys::LevelMapComingSoon);
    else
        LocalizeService::UILocalization::Set(*_text, LocalizeService::TextKeys::LevelMapPlay, {std::to_string(CurrentLevel())});
}

void ButtonStartGame::Execute() {
    // The button is not disabled when the levels run out, so the tap is dropped here, before the
    // sound.
    if (AllLevelsPassed()) return;
    _sfx.Play("button_click");
    _screens.Open<UIScreenGame>();
}

} // namespace UI
