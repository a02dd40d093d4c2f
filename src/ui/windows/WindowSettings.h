#pragma once

#include "localization/TextKeys.h"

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

    // The window's text keys; the version's {0} is the application's version.
    struct Texts {
        static constexpr const char* Title = LocalizeService::TextKeys::SettingsTitle;
        static constexpr const char* Sound = LocalizeService::TextKeys::SettingsSound;
        static constexpr const char* Music = LocalizeService::TextKeys::SettingsMusic;
        static constexpr const char* Haptic = LocalizeService::TextKeys::SettingsVibration;
        static constexpr const char* Push = LocalizeService::TextKeys::SettingsNotifications;
        static constexpr const char* Language = LocalizeService::TextKeys::SettingsLanguage;
        static constexpr const char* On = LocalizeService::TextKeys::SettingsOn;
        static constexpr const char* Off = LocalizeService::TextKeys::SettingsOff;
        static constexpr const char* Feedback = LocalizeService::TextKeys::SettingsFeedback;
        static constexpr const char* Privacy = LocalizeService::TextKeys::SettingsPrivacy;
        static constexpr const char* Rate = LocalizeService::TextKeys::SettingsRate;
        static constexpr const char* Version = LocalizeService::TextKeys::SettingsVersion;
    };

    WindowSettings();
    static Engine::GameObject& Build(Engine::GameObject* parent);

protected:
    void OnOpening() override;

private:
    const Engine::IDeviceInfo& _device;
};

} // namespace UI
