#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Services {
class IResourcesStorageService;
}

namespace Core {

class Generator;

// Recharges a discharged generator at once for its crystal price. The button is usable
// only while the balance covers the price; it forgets the generator once used and
// whenever it is disabled.
class RechargeGeneratorButton final : public Engine::Component {
public:
    void Construct(Engine::Button& button, Engine::Text& costText);
    void Setup(Generator& generator, Services::IResourcesStorageService& resourcesStorage);

    // Returns whether the generator was recharged.
    bool Execute();
    bool IsSetUp() const { return _generator.Get() != nullptr && _resourcesStorage != nullptr; }
    bool CanAfford() const;
    int ConfigResetCostCrystals() const;
    // Matches the button's state to the balance.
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
};

} // namespace Core
