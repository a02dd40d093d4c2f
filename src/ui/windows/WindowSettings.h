#pragma once

#include "ui_management/windows/Window.h"

#include <string>

namespace Engine {
class GameObject;
class IDeviceInfo;
} // namespace Engine

namespace UI {

// Sound, music, vibration and notification switches, and the ways out to support, the
// privacy policy and the store page. The switches and buttons do the work.
class WindowSettings final : public TovaneUIManagement::Window {
public:
    static constexpr const char* TemplatePath = "UIManagement/Windows/WindowSettings";
    // Scripts tap them by these names.
    static constexpr const char* SoundToggleName = "toggle-sound";
    static constexpr const char* MusicToggleName = "toggle-music";
    static constexpr const char* HapticToggleName = "toggle-haptic";
    static constexpr const char* PushToggleName = "toggle-push";
    static constexpr const char* FeedbackButtonName = "feedback";
    static constexpr const char* PrivacyButtonName = "privacy";
    static constexpr const char* RateButtonName = "rate";

    // The window's words, in one place for the coming language files.
    struct Texts {
        static constexpr const char* Title = "Settings";
        static constexpr const char* Sound = "Sound";
        static constexpr const char* Music = "Music";
        static constexpr const char* Haptic = "Vibration";
        static constexpr const char* Push = "Notifications";
        static constexpr const char* On = "On";
        static constexpr const char* Off = "Off";
        static constexpr const char* Feedback = "Write to us";
        static constexpr const char* Privacy = "Privacy policy";
        static constexpr const char* Rate = "Rate the game";
        static constexpr const char* Version = "Version ";
    };

    WindowSettings();
    static Engine::GameObject& Build(Engine::GameObject* parent);

protected:
    void OnOpening() override;

private:
    const Engine::IDeviceInfo& _device;
};

} // namespace UI
