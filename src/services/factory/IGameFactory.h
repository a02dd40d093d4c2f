#pragma once

#include "data/items/FacadeItemData.h"
#include "data/items/ItemData.h"
#include "infrastructure/registry/IService.h"

namespace Core {
class Board;
class Cell;
class Item;
} // namespace Core

namespace Services {

// Builds item objects from their templates; placing them into the grid is the board's step.
class IGameFactory : public Infrastructure::IService {
public:
    // With a fresh generator state.
    virtual Core::Item& CreateItem(const Core::ItemData& data, Core::Cell& cell, Core::Board& board) = 0;
    // Restoring the generator state the facade carries.
    virtual Core::Item& CreateItem(const Core::FacadeItemData& facade, Core::Cell& cell, Core::Board& board) = 0;
};

} // namespace Services
