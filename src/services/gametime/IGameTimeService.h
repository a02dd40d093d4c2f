#pragma once

#include "infrastructure/registry/IService.h"

namespace Services {

// Seconds the game has run in the foreground, across sessions.
class IGameTimeService : public Infrastructure::IService {
public:
    // Throws std::logic_error "GameTimeService needs initialization" before Initialize().
    virtual int SecondsPassedInGame() const = 0;
    virtual void Initialize() = 0;
};

} // namespace Services
