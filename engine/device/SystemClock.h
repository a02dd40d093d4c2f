#pragma once

#include "engine/device/IClock.h"

namespace Engine {

// The machine's wall clock read in its local time zone, stored as if it were UTC.
class SystemClock final : public IClock {
public:
    double Now() const override;
};

// A clock set by hand (tests, tools) or moved by the headless backend's simulated time.
class ManualClock final : public IClock {
public:
    explicit ManualClock(double now = 1'800'000'000.0) : _now(now) {}
    double Now() const override { return _now; }
    void Set(double now) { _now = now; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now;
};

} // namespace Engine
