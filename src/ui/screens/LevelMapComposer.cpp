/*
 * Hooks itself into the opening of level maps: the constructor registers a callback under
 * PartName, and each call runs Compose, which adds the tutorial mediator, then the energy timer
 * and the level star.
 */
#include "ui/screens/LevelMapComposer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/hud/EnergyTimer.h"
#include "ui/hud/LevelStarBuilder.h"
#include "ui/hud/LevelUpView.h"
#include "ui/levelmap/LevelMapTutorialMediator.h"
#include "ui/screens/HudBar.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui_management/screens/ScreenParts.h"

#include <string>

namespace UI {

namespace {
constexpr const char* PartName = "LevelMapHud";
} // namespace

LevelMapComposer::LevelMapComposer(const Engine::IClock& clock, Services::IResourcesStorageService& resources,
                                   Services::ILevelUpService& levelUp, TovaneUIManagement::IWindowsService& windows)
    : _clock(clock), _resources(resources), _levelUp(levelUp), _windows(windows) {
    // The callback captures this, so the registration must end with the composer; the destructor
    // removes it by the same name.
    TovaneUIManagement::ScreenParts::Register<UIScreenLevelMap>(PartName, [this](UIScreenLevelMap& screen) { Compose(screen); });
}

LevelMapComposer::~LevelMapComposer() { TovaneUIManagement::ScreenParts::Unregister<UIScreenLevelMap>(PartName); }

const LevelMapComposer::Screen& LevelMapComposer::Compose(UIScreenLevelMap& screen) {
    // Cleared first, so a map without a bar does not keep the previous map's timer and level view.
    _screen = Screen();
    Engine::GameObject* hud = screen.GetGameObject().Find("HudBar");
    auto& tutorial = screen.GetGameObject().AddComponent<LevelMapTutorialMediator>();
    tutorial.Construct(screen.GetGameObject(), screen.LevelButtons(), screen.StartButton());
    _screen.Tutorial = &tutorial;
    // The tutorial is already attached here, so it does not depend on the bar.
    if (!hud) return _screen;
    _screen.Energy = HudBar::AttachEnergyTimer(*hud, _resources, _clock);
    _screen.LevelView = &LevelStarBuilder::Build(*hud, _levelUp, _windows);
    return _screen;
}

} // namespace UI
