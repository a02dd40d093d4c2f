#pragma once

#include <string>

namespace Services {

// A survivor who places orders and earns bullets while on screen.
class CharacterConfig {
public:
    CharacterConfig(std::string name, int earnCount, int idleTime)
        : _name(std::move(name)), _earnCount(earnCount), _idleTime(idleTime) {}

    const std::string& Name() const { return _name; }
    // Bullets per payout.
    int EarnCount() const { return _earnCount; }
    // Seconds between payouts; always 1 or more.
    int IdleTime() const { return _idleTime; }
    // Whole payouts per minute times the payout: 60 / 7 counts as 8 payouts.
    int EarnPerMinute() const { return _earnCount * static_cast<int>(60.0 / _idleTime); }

private:
    std::string _name;
    int _earnCount;
    int _idleTime;
};

} // namespace Services
