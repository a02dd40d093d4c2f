#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class GameObject;
}

namespace Core {

class Board;
class InfoPanelItem;
class InfoPanelRechargeGenerator;
class Item;

// Shows exactly one of its panels for the board's selection: the hint with nothing
// selected, the recharge panel for a generator that is out of items, the item panel otherwise.
class InfoPanelController final : public Engine::Component {
public:
    void Construct(Board& board, Engine::GameObject& emptyPanel, InfoPanelItem& itemPanel,
                   InfoPanelRechargeGenerator& itemGeneratorPanel);

    void OnNoSelection();
    void OnItemSelected(Item& item);

    Engine::GameObject* CurrentPanel() const { return _currentPanel; }
    // The item the panel shows, or null.
    Item* ShownItem() const { return _shownItem.Get(); }
    Engine::GameObject& EmptyPanel() const { return *_emptyPanel; }
    InfoPanelItem& ItemPanel() const { return *_itemPanel; }
    InfoPanelRechargeGenerator& ItemGeneratorPanel() const { return *_itemGeneratorPanel; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowPanel(Engine::GameObject& panel);

    // Beside the panel on the screen, not under it.
    Engine::Ref<Board> _board;
    Engine::GameObject* _emptyPanel = nullptr;
    InfoPanelItem* _itemPanel = nullptr;
    InfoPanelRechargeGenerator* _itemGeneratorPanel = nullptr;
    Engine::GameObject* _currentPanel = nullptr;
    Engine::Ref<Item> _shownItem;
    Engine::Connection _itemShown;
    Engine::Connection _nothingShown;
};

} // namespace Core
