#pragma once

#include "engine/math/Vector2.h"

#include <functional>
#include <optional>

namespace Engine {
class GameObject;
}

namespace Services {

// Credits one resource and can fly its icon to the resource's counter.
class IResourceCollectProcessor {
public:
    virtual ~IResourceCollectProcessor() = default;
    // The world position of the counter's icon, found now; none when no counter is shown.
    virtual std::optional<Engine::Vector2> Destination() const = 0;
    // Credits at once; a negative value fails as the balance or the level-up service does.
    virtual void GiveReward(int value) = 0;
    // Only the effect: call GiveReward first.
    virtual void CreateEffectAndFly(Engine::Vector2 position, Engine::GameObject& parent) = 0;
    // The same; `landed` runs when the icon reaches its counter (at once without a counter).
    virtual void CreateEffectAndFly(Engine::Vector2 position, Engine::GameObject& parent, std::function<void()> landed) = 0;
};

} // namespace Services
