#pragma once

#include "services/rewards/IResourceCollectProcessor.h"

#include <stdexcept>
#include <string>

namespace Services {

class IResourceCollectorFactory;

// The flight every resource shares: from where it was earned, a short drop, then to the
// counter of its resource.
class AResourceCollectProcessor : public IResourceCollectProcessor {
public:
    static constexpr const char* EffectsFolder = "Effects/";
    static constexpr float DropDistance = 50;
    static constexpr float DropDuration = 0.33f;
    static constexpr float FlyDuration = 0.58f;
    static constexpr const char* CollectSound = "get_resources";

    std::optional<Engine::Vector2> Destination() const override { return FindCounterIcon(ResourceName()); }

    explicit AResourceCollectProcessor(IResourceCollectorFactory& factory) : _factory(factory) {}

    // Throws std::invalid_argument("Incorrect name resource " + name) without its template.
    void CreateEffectAndFly(Engine::Vector2 position, Engine::GameObject& parent) override {
        CreateEffectAndFly(position, parent, {});
    }
    void CreateEffectAndFly(Engine::Vector2 position, Engine::GameObject& parent, std::function<void()> landed) override;
    virtual std::string ResourceName() const = 0;

protected:
    IResourceCollectorFactory& Factory() const { return _factory; }
    // A reward never takes: a negative value would spend the balance instead of paying.
    static void RequireNonNegative(int value) {
        if (value < 0) throw std::domain_error("value");
    }
    // The first active counter icon of a resource in the scene.
    static std::optional<Engine::Vector2> FindCounterIcon(const std::string& resourceName);

private:
    IResourceCollectorFactory& _factory;
};

} // namespace Services
