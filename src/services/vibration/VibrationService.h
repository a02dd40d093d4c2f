#pragma once

#include "services/vibration/IVibrationService.h"

#include <functional>

namespace Services {

class IPersistantProgressService;

// Desktops have no vibrator: by default the buzz is a diagnostic line. A device (or a
// test) gives the call that really vibrates.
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
