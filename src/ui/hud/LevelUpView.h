#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace Services {
class IVibrationService;
class ILevelUpService;
class ResourceArrivals;
} // namespace Services

namespace UI {

class LevelUpProgressbar;

// The player level on the heads-up bar: the level, the progress bar and an alert while a
// level can be claimed. A tap asks for the level-up window. Experience on its way as flying
// stars is shown when they land: the bar fills and the number rolls then.
class LevelUpView final : public Engine::Component {
public:
    static constexpr const char* RestartTrigger = "Restart";
    static constexpr const char* DisappearTrigger = "Disappear";

    struct Parts {
        Engine::Text* CurrentSavedLevel = nullptr;
        Engine::Text* CurrentSavedLevelInEffect = nullptr;
        LevelUpProgressbar* Progressbar = nullptr;
        Engine::GameObject* AlertToNextLevel = nullptr;
        Engine::Animator* AlertAnim = nullptr;
        Engine::GameObject* Icon = nullptr;
        Engine::Button* Button = nullptr;
    };

    // A tap below the highest level calls `openWindow` (the level-up window).
    LevelUpView();
    void Construct(Services::ILevelUpService& levelUp, Parts parts, std::function<void()> openWindow = {});

    Engine::GameObject* Icon() const { return _parts.Icon; }
    bool AlertShown() const;
    // The experience shown: the total less what is still flying here as stars.
    int ShownExp() const;
    // Raised on a tap that may open the level-up window.
    Engine::Event<> OpenWindowRequested;

protected:
    void OnDestroy() override;

private:
    void OnClick();
    void OnChanged();
    void ShowLevel();
    void UpdateAlert();
    bool CanClaimShown() const;

    Services::ILevelUpService* _levelUp = nullptr;
    // None in tests that build the view alone.
    Services::IVibrationService* _vibration = nullptr;
    Services::ResourceArrivals& _arrivals;
    Parts _parts;
    std::function<void()> _openWindow;
    Engine::Connection _expIncreased;
    Engine::Connection _canModifyView;
    Engine::Connection _landed;
};

} // namespace UI
