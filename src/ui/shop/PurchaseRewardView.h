#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Services {
class PurchaseDatabase;
}

namespace Shop {

// The amounts a store product pays, each beside its resource's icon; only what it pays shows.
class PurchaseRewardView final : public Engine::Component {
public:
    // A row of entries inside `parent`, `iconSize` icons, from the left or centred.
    static PurchaseRewardView& Build(Engine::GameObject& parent, Engine::Vector2 topLeft, Engine::Vector2 size, float iconSize,
                                     bool centred = true);

    void Setup(const Services::PurchaseDatabase& products, const std::string& id);
    const std::string& Shown() const { return _id; }

private:
    struct Entry {
        Engine::GameObject* Root = nullptr;
        Engine::Text* Value = nullptr;
    };
    static Entry BuildEntry(Engine::GameObject& row, const std::string& name, const std::string& icon, float iconSize);

    Entry _crystalsValue;
    Entry _bulletsValue;
    Entry _energyValue;
    std::string _id;
};

} // namespace Shop
