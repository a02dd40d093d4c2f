#pragma once

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace UI {

// The heads-up bar, band 0-110 of both screens: back button (game screen only), level
// star, energy, bullets and crystals counters, settings. The counters are placeholders
// (children "LevelCounter", "EnergyCounter", "BulletsCounter", "CrystalsCounter", each
// with a "Value" text) that the heads-up views fill; the energy counter also has a hidden
// "Timer" text for the countdown.
class HudBar {
public:
    static constexpr float Height = 110;
    // Names scripts tap (README, "Script targets").
    static constexpr const char* BackButtonName = "back";
    static constexpr const char* SettingsButtonName = "settings";
    // The energy counter's countdown text, under "EnergyCounter"; an EnergyTimer fills it.
    static constexpr const char* EnergyTimerName = "Timer";

    struct Parts {
        Engine::GameObject* Bar = nullptr;
        Engine::Button* BackButton = nullptr;
        Engine::Button* SettingsButton = nullptr;
    };

    static Parts Build(Engine::GameObject& screen, bool withBackButton);

private:
    static void AddEnergyCountdown(Engine::GameObject& counter, float width);
    static void BindBalances(Engine::GameObject& bar);
    static void BindPlusButtons(Engine::GameObject& bar);
};

} // namespace UI
