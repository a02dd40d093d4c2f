#pragma once

#include "core/levels/Sfx.h"
#include "engine/events/Event.h"
#include "engine/scene/Ref.h"
#include "ui_management/windows/PayloadWindow.h"

#include <functional>
#include <string>

namespace Engine {
class Animator;
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace Engine

namespace Core {
class InfoItemsGroup;
class TasksController;
} // namespace Core

namespace Services {
class IPendingLevelClaim;
class IResourceCollectorFactory;
class IStaticDataProvider;
class IVibrationService;
} // namespace Services

namespace TovaneUIManagement {
class IScreensService;
}

namespace UI {

// The level-complete window: the level just won, its reward, and an extra 100 bullets
// (at once on the first level, for an advertisement later). Closing it shows the level map.
class WindowOrdersCompleted final : public TovaneUIManagement::PayloadWindow<Core::TasksController*> {
public:
    static constexpr const char* TemplatePath = "UIManagement/Windows/WindowOrdersCompleted";
    static constexpr int RewardBulletsForAd = 100;
    static constexpr const char* DisableTrigger = "Disable";

    // Scripts tap the extra bullets by this name on levels after the first, where they
    // cost an advertisement ("claim" on the first level, where they are free).
    static constexpr const char* AdButtonName = "bullets-ad";

    using RewardedAdHook = std::function<void(std::function<void()> onRewarded)>;

    // Of the current run. Raised once the window has closed and the level map is shown.
    static Engine::Event<>& Closed();
    // Of the current run. Shows a rewarded advertisement and calls back when it was
    // watched to the end; none while no advertising is wired, and then the advertisement
    // button is not offered.
    static RewardedAdHook& RewardedAd();

    // The tables, the collectors, the screens, the hooks and the sounds of the current run.
    WindowOrdersCompleted();

    struct Parts {
        Core::InfoItemsGroup* RewardItemsGroup = nullptr;
        Engine::Text* LevelNumber = nullptr;
        Engine::Text* LevelNumberAdditional = nullptr;
        Engine::Animator* Effect = nullptr;
        Engine::GameObject* AdIcon = nullptr;
        Engine::Button* CompleteRewardedButton = nullptr;
        Engine::Button* CompleteLowerButton = nullptr;
        Engine::RectTransform* Panel = nullptr;
    };

    static Engine::GameObject& Build(Engine::GameObject* parent);
    void SetParts(Parts parts) { _parts = parts; }

    void OnAdditionalRewardClick();
    // The panel's height for the buttons shown: a hidden button leaves no empty band.
    static float PanelHeight(bool rewardedShown, bool lowerShown);
    bool IsTutorial() const { return _startedLevel == 1; }
    int StartedLevel() const { return _startedLevel; }
    const Parts& GetParts() const { return _parts; }

protected:
    void FitPanel();
    void OnConstruct() override;
    void OnOpening(Core::TasksController* const& payload) override;
    void OnStartClosing() override;
    void OnClosed() override;

private:
    struct Hooks {
        Engine::Event<> Closed;
        RewardedAdHook RewardedAd;
    };

    void Collect();
    void Continue();
    void ClearClaim();

    const Services::IStaticDataProvider& _staticData;
    Services::IResourceCollectorFactory& _collectors;
    TovaneUIManagement::IScreensService& _screens;
    Services::IPendingLevelClaim& _claims;
    Services::IVibrationService& _vibration;
    Hooks& _hooks;
    Core::Sfx _sfx;
    Parts _parts;
    Engine::Ref<Core::TasksController> _tasksController;
    int _startedLevel = 0;
    bool _collected = false;
};

} // namespace UI
