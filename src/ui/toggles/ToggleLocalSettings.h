#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Toggle;
}

namespace Data {
class LocalDeviceSettings;
}

namespace Services {
class IAudioService;
class IPersistantProgressService;
class ISavedLoadService;
} // namespace Services

namespace UI {

// A switch of the settings window bound to one device setting. It starts from the saved
// setting without writing anything; every change writes the setting and saves the
// settings record in the same frame.
class ToggleLocalSettings : public Engine::Component {
public:
    ToggleLocalSettings();

    Engine::Toggle* GetToggle() const { return _toggle; }

protected:
    void Awake() override;
    virtual void OnAwake() {}
    // Copies the toggle into the setting.
    virtual void ChangeStateInProgress() = 0;
    virtual bool IsOnBySavedProgress() const = 0;

    Data::LocalDeviceSettings& Settings() const;
    bool ToggleIsOn() const;

private:
    void OnValueChanged();

    Services::IPersistantProgressService& _persistantProgressService;
    Services::ISavedLoadService& _saveLoadService;
    Services::IAudioService* _audioService;
    Engine::Toggle* _toggle = nullptr;
};

class ToggleLocalSound final : public ToggleLocalSettings {
protected:
    void ChangeStateInProgress() override;
    bool IsOnBySavedProgress() const override;
};

class ToggleLocalMusic final : public ToggleLocalSettings {
protected:
    void ChangeStateInProgress() override;
    bool IsOnBySavedProgress() const override;
};

class ToggleLocalHaptic final : public ToggleLocalSettings {
protected:
    void ChangeStateInProgress() override;
    bool IsOnBySavedProgress() const override;
};

class TogglePushes final : public ToggleLocalSettings {
protected:
    void ChangeStateInProgress() override;
    bool IsOnBySavedProgress() const override;
};

} // namespace UI
