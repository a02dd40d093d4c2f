#include "services/vibration/VibrationService.h"

#include "engine/log/Log.h"
#include "services/progress/IPersistantProgressService.h"

namespace Services {

VibrationService::VibrationService(IPersistantProgressService& progress, Vibrator vibrate)
    : _progress(progress), _vibrate(std::move(vibrate)) {
    if (!_vibrate) _vibrate = [](int milliseconds) { Engine::Log::Debug("vibrate " + std::to_string(milliseconds) + " ms"); };
}

void VibrationService::TryVibrate() {
    if (!_progress.GetProgress<Data::LocalDeviceSettings>().IsHapticOn()) return;
    _vibrate(DurationMilliseconds);
}

} // namespace Services
