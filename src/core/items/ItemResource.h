#pragma once

#include "engine/scene/Component.h"

namespace Services {
class IResourceCollectorFactory;
class IStaticDataProvider;
} // namespace Services

namespace Core {

// A resource item (experience, energy, bullets): the first tap selects it, a tap on the
// selected item collects it.
class ItemResource final : public Engine::Component {
public:
    // The collectors and the tables of the current run.
    ItemResource();

    void OnClick();
    // Pays the item table's Value for this item, flies it to its counter and removes it.
    void GiveReward();

protected:
    void Start() override;

private:
    Services::IResourceCollectorFactory& _collectors;
    const Services::IStaticDataProvider& _staticData;
};

} // namespace Core
