#pragma once

#include "services/vibration/IVibrationService.h"

#include <functional>

namespace Services {

class IPersistantProgressService;

// By default the buzz rumbles a connected game pad, and is a diagnostic line without one.
// A device (or a test) may give the call that really vibrates.
class VibrationService final : public IVibrationService {
public:
    static constexpr int DurationMilliseconds = 100;
    using Vibrator = std::function<void(int milliseconds)>;

    explicit VibrationService(IPersistantProgressService& progress, Vibrator vibrate = {});

    void TryVibrate() override;

private:
    IPersistantProgressService& _progress;
    Vibrator _vibrate;
};

} // namespace Services
