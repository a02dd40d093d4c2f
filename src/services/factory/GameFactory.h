#pragma once

#include <functional>

#include "services/factory/IGameFactory.h"

namespace Services {

class IAssetsProvider;
class IResourcesStorageService;

class GameFactory final : public IGameFactory {
public:
    GameFactory(IAssetsProvider& assets, IResourcesStorageService& resources);

    Core::Item& CreateItem(const Core::ItemData& data, Core::Cell& cell, Core::Board& board) override;
    Core::Item& CreateItem(const Core::FacadeItemData& facade, Core::Cell& cell, Core::Board& board) override;

    // A generator tapped without energy; set by the start-up (it opens the energy window).
    std::function<void()> OnGeneratorEnergyOut;

private:
    Core::Item& Build(const Core::FacadeItemData& facade, Core::Cell& cell, Core::Board& board);

    IAssetsProvider& _assets;
    IResourcesStorageService& _resources;
};

} // namespace Services
