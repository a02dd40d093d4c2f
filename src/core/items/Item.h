#pragma once

#include "core/effects/NoSpaceAnimPlayer.h"
#include "core/levels/Sfx.h"
#include "data/items/FacadeItemData.h"
#include "data/items/ItemData.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
} // namespace Engine

namespace Services {
class IMergePolicy;
}

namespace Core {

class Board;
class Cell;
class ItemDrag;
class ItemForceMovement;
class ItemInBackpack;

// One item on the board: its identity, its cell, its picture and markers.
class Item final : public Engine::Component {
public:
    // Parts of the item template, found by name.
    static constexpr const char* PictureName = "Picture";
    static constexpr const char* MaxMarkerName = "MaxMarker";
    static constexpr float ResourceGeneratorImageScale = 0.83f;

    // The merge rules of the current run.
    Item();

    void Construct(Board& board, const Core::ItemData& itemData, Core::Cell* cell, const std::string& sprite);

    const Core::ItemData& ItemData() const { return _itemData; }
    Core::FacadeItemData FacadeItemData() const;
    Core::Cell* Cell() const { return _cell; }
    void SetCell(Core::Cell* cell) { _cell = cell; }
    const std::string& Sprite() const { return _sprite; }
    Board& GetBoard() const { return *_board; }
    // Stored in the backpack strip; its cell is then its slot.
    bool InBackpack() const;

    // A merge took the item off the board: it only plays its part of the merge, takes no
    // more touches and goes when that ends.
    void LeaveBoard();
    bool LeavingBoard() const { return _leavingBoard; }

    void SetupMaxMarkerPosition();
    // Locked: the item's picture no longer receives pointer input (tutorials).
    void LockTouch(bool isLock);
    void BlockRaycasts(bool isBlock);
    bool MaxMarkerShown() const;

    // From the backpack when it is stored there, otherwise from the board.
    void Delete();
    void DeleteFromBoard();
    void DeleteFromBackpack();
    void DestroyAndDeleteFromBoard();
    // A stored item goes to a random free cell, or stays with the no-space effect on a full board.
    void FromBackpackOnBoardInRandomCell();

    Core::ItemDrag& ItemDrag();
    Core::ItemForceMovement& ItemForceMovement();
    Core::ItemInBackpack& ItemInBackpack();
    Engine::Image* Picture() const;

private:
    Engine::GameObject* MaxMarker() const;

    const Services::IMergePolicy& _mergePolicy;
    Sfx _sfx;
    NoSpaceAnimPlayer _noSpace{_sfx};
    Core::ItemData _itemData;
    Core::Cell* _cell = nullptr;
    Board* _board = nullptr;
    std::string _sprite;
    Core::ItemDrag* _itemDrag = nullptr;
    Core::ItemForceMovement* _itemForceMovement = nullptr;
    Core::ItemInBackpack* _itemInBackpack = nullptr;
    bool _leavingBoard = false;
};

} // namespace Core
