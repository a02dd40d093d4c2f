#pragma once

#include "engine/events/Event.h"

#include <map>
#include <memory>
#include <string>

namespace Services {

// Amounts already paid whose flying icons have not reached their counter yet. A counter
// shows its balance without them, so it rolls when the icons land, not when the reward is
// paid. Run state: one per run (GameContext::State).
class ResourceArrivals {
public:
    // While a copy of it lives, `amount` of the resource is held back from its counter.
    using Hold = std::shared_ptr<void>;

    [[nodiscard]] Hold HoldBack(const std::string& resource, int amount);
    int Held(const std::string& resource) const;

    // A hold was dropped: the resource's counter may show more now.
    Engine::Event<const std::string&> Landed;

private:
    void Release(const std::string& resource, int amount);

    std::map<std::string, int> _held;
};

} // namespace Services
