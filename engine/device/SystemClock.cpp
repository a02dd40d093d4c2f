#include "engine/device/SystemClock.h"

#include <chrono>
#include <ctime>

namespace Engine {

double SystemClock::Now() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    double fraction = duration<double>(now.time_since_epoch()).count() - static_cast<double>(seconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Local calendar time counted as UTC: no time-zone conversion in stored moments.
    return static_cast<double>(timegm(&local)) + fraction;
}

} // namespace Engine
