#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <string_view>

namespace Data {

// A moment of the device's local wall clock, with no time zone attached: the clock's
// reading is taken as a plain date and time. Stored moments are seconds since
// 1970-01-01 00:00 of that clock, so no time-zone conversion ever happens.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

class DataExtension {
public:
    DataExtension() = delete;

    // Seconds since 1970-01-01 00:00, with fraction.
    static double ToSeconds(DateTime time);
    // The same, truncated toward zero.
    static std::int64_t ToLongSeconds(DateTime time);

    // 1970-01-01 00:00 plus that many seconds, to the nearest microsecond.
    // Throws std::out_of_range("seconds") for a value that is not finite or too large.
    static DateTime SecondsToDateTime(double seconds);
    template <std::integral T>
    static DateTime SecondsToDateTime(T seconds) {
        return SecondsToDateTimeLong(static_cast<std::int64_t>(seconds));
    }

    // A decimal integer as the tables write it: optional sign, digits, surrounding
    // spaces allowed. Otherwise (also when it does not fit in 32 bits) throws
    // std::invalid_argument: not a number: "text".
    static int ParseInt(std::string_view text);

private:
    static DateTime SecondsToDateTimeLong(std::int64_t seconds);
};

} // namespace Data
