#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Services {
class IResourcesStorageService;
}

namespace Core {

class Generator;

// Recharges a discharged generator at once for its crystal price; with too few crystals
// it leads to where crystals are sold instead. It forgets the generator once used and
// whenever it is disabled.
class RechargeGeneratorButton final : public Engine::Component {
public:
    // `onShortOfCrystals` runs for a tap the balance does not cover (the shop's crystals).
    void Construct(Engine::Button& button, Engine::Text& costText, std::function<void()> onShortOfCrystals = nullptr);
    void Setup(Generator& generator, Services::IResourcesStorageService& resourcesStorage);

    // Returns whether the generator was recharged.
    bool Execute();
    bool IsSetUp() const { return _generator.Get() != nullptr && _resourcesStorage != nullptr; }
    bool CanAfford() const;
    int ConfigResetCostCrystals() const;
    // Usable while set up; short of crystals, a tap leads to the shop.
    void Refresh();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Button* _button = nullptr;
    Engine::Text* _costText = nullptr;
    Engine::Ref<Generator> _generator;
    Services::IResourcesStorageService* _resourcesStorage = nullptr;
    Engine::Connection _clicked;
    std::function<void()> _onShortOfCrystals;
};

} // namespace Core
