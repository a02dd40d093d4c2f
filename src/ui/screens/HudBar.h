#pragma once

namespace Engine {
class Button;
class GameObject;
class IClock;
} // namespace Engine

namespace Services {
class IResourcesStorageService;
}

namespace UI {

class EnergyTimer;

// The heads-up bar, band 0-110 of both screens: back button (game screen only), level
// star, energy, bullets and crystals counters, settings. The counters are placeholders
// (children "LevelCounter", "EnergyCounter", "BulletsCounter", "CrystalsCounter", each
// with a "Value" text) that the heads-up views fill; the energy counter also has a hidden
// "Timer" tag for the countdown, and the whole counter opens the energy window.
class HudBar {
public:
    static constexpr float Height = 110;
    static constexpr float Top = 15;
    static constexpr float Gap = 12;
    static constexpr float StarWidth = 190;
    static constexpr float EnergyWidth = 240;
    static constexpr float BulletsWidth = 200;
    static constexpr float CrystalsWidth = 200;
    static constexpr float CountdownWidth = 116;
    // Names scripts tap (README, "Script targets").
    static constexpr const char* BackButtonName = "back";
    static constexpr const char* SettingsButtonName = "settings";
    static constexpr const char* EnergyName = "energy";
    // The energy counter's countdown tag, under "EnergyCounter" (its text is "Text"); an
    // EnergyTimer shows and fills it.
    static constexpr const char* EnergyTimerName = "Timer";

    struct Parts {
        Engine::GameObject* Bar = nullptr;
        Engine::Button* BackButton = nullptr;
        Engine::Button* SettingsButton = nullptr;
    };

    static Parts Build(Engine::GameObject& screen, bool withBackButton);
    // Refills and counts down on the bar's energy counter; none when the bar has none.
    static EnergyTimer* AttachEnergyTimer(Engine::GameObject& bar, Services::IResourcesStorageService& resources,
                                          const Engine::IClock& clock);

private:
    static void MakeEnergyButton(Engine::GameObject& counter);
    static void AddEnergyCountdown(Engine::GameObject& counter);
    static void BindBalances(Engine::GameObject& bar);
    static void BindPlusButtons(Engine::GameObject& bar);
};

} // namespace UI
