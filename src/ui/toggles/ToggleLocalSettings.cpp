/*
 * Binds one toggle to one flag of the device settings record. On waking, the saved flag flows into
 * the toggle; after that the flow turns round, and a change event makes the subclass write the
 * flag, saves the record and plays a click. The subclasses differ only in the getter and setter of
 * the record they pair up.
 */
#include "ui/toggles/ToggleLocalSettings.h"

#include "data/progress/LocalDeviceSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "infrastructure/registry/GameContext.h"
#include "services/audio/IAudioService.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"

#include <stdexcept>

namespace UI {

// The progress and save services are required, while audio is optional: it is kept as a pointer
// and checked before the click is played.
ToggleLocalSettings::ToggleLocalSettings()
    : _persistantProgressService(
          Infrastructure::GameContext::Current().Services().Require<Services::IPersistantProgressService>()),
      _saveLoadService(Infrastructure::GameContext::Current().Services().Require<Services::ISavedLoadService>()),
      _audioService(Infrastructure::GameContext::Current().Services().Single<Services::IAudioService>()) {}

void ToggleLocalSettings::Awake() {
    _toggle = GetGameObject().GetComponent<Engine::Toggle>();
    if (!_toggle) throw std::logic_error("ToggleLocalSettings without a Toggle on " + GetGameObject().Name());
    // Before listening: showing the saved state neither writes nor saves.
    _toggle->SetIsOn(IsOnBySavedProgress(), false);
    // The event's own value is ignored, because the subclasses read the state back from the toggle
    // through ToggleIsOn.
    _toggle->ValueChanged.Add([this](bool) { OnValueChanged(); }, Life());
    // Runs last, so a subclass's hook finds the toggle showing the saved state and already
    // listened to.
    OnAwake();
}

void ToggleLocalSettings::OnValueChanged() {
    ChangeStateInProgress();
    // Must follow the write above, or the record would be stored with the old value.
    _saveLoadService.Save<Data::LocalDeviceSettings>();
    // After the change: switching sound off is silent, switching it on clicks.
    if (_audioService) _audioService->PlaySoundOneShot(TovaneSounds::AudioFileName::button_click);
}

Data::LocalDeviceSettings& ToggleLocalSettings::Settings() const {
    return _persistantProgressService.GetProgress<Data::LocalDeviceSettings>();
}

bool ToggleLocalSettings::ToggleIsOn() const { return _toggle && _toggle->IsOn(); }

void ToggleLocalSound::ChangeStateInProgress() { Settings().SetIsSoundOn(ToggleIsOn()); }
bool ToggleLocalSound::IsOnBySavedProgress() const { return Settings().IsSoundOn(); }

void ToggleLocalMusic::ChangeStateInProgress() { Settings().SetIsMusicOn(ToggleIsOn()); }
bool ToggleLocalMusic::IsOnBySavedProgress() const { return Settings().IsMusicOn(); }

void ToggleLocalHaptic::ChangeStateInProgress() { Settings().SetIsHapticOn(ToggleIsOn()); }
bool ToggleLocalHaptic::IsOnBySavedProgress() const { return Settings().IsHapticOn(); }

void TogglePushes::ChangeStateInProgress() { Settings().SetIsSendPush(ToggleIsOn()); }
bool TogglePushes::IsOnBySavedProgress() const { return Settings().IsSendPush(); }

} // namespace UI
