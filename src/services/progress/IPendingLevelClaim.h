#pragma once

#include "infrastructure/registry/IService.h"

#include <optional>

namespace Services {

// The level-complete window of a finished game level until the player has dealt with it
// (claimed the extra bullets or gone on). It is saved in the same commit as the level
// advance, so a game quit or killed in between shows the window again at the next start.
class IPendingLevelClaim : public Infrastructure::IService {
public:
    virtual void Set(int completedLevel) = 0;
    // The completed level still waiting, when the saved game level is the one after it.
    virtual std::optional<int> Pending() const = 0;
    virtual void Clear() = 0;
};

} // namespace Services
