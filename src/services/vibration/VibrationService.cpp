/*
 * Passes a fixed 100 ms buzz to a callback when the device settings allow it. The constructor
 * replaces an empty callback, so TryVibrate can call it unchecked.
 */
#include "services/vibration/VibrationService.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "services/progress/IPersistantProgressService.h"

namespace Services {

VibrationService::VibrationService(IPersistantProgressService& progress, Vibrator vibrate)
    : _progress(progress), _vibrate(std::move(vibrate)) {
    // A desktop has no vibrator: a connected game pad rumbles instead, or nothing does.
    if (!_vibrate)
        _vibrate = [](int milliseconds) {
            // Looked up at each buzz, so the service can be built before any application exists.
            Engine::Application* app = Engine::Application::Current();
            if (app && app->Backend().Rumble(milliseconds)) return;
            Engine::Log::Debug("vibrate " + std::to_string(milliseconds) + " ms: no game pad to rumble");
        };
}

void VibrationService::TryVibrate() {
    if (!_progress.GetProgress<Data::LocalDeviceSettings>().IsHapticOn()) return;
    _vibrate(DurationMilliseconds);
}

} // namespace Services
