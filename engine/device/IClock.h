#pragma once

namespace Engine {

// The device's local wall clock: seconds since 1970-01-01 00:00 read as a plain date,
// with no time-zone conversion (local time as if it were UTC).
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
};

} // namespace Engine
