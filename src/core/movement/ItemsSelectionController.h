#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Core {

class Board;
class Item;
class ItemSelection;

// Which item is selected. The item info panel listens to ItemShown and NothingShown.
class ItemsSelectionController final : public Engine::Component {
public:
    Engine::Event<Item&> ItemShown;
    Engine::Event<> NothingShown;

    void SetSelectedItem(ItemSelection& item);
    void OnItemStartTouched(Item& item);
    ItemSelection* CurrentSelected() const { return _currentSelected.Get(); }

protected:
    void Start() override;

private:
    void OnItemsAppearedOrDeleted();

    Engine::Ref<ItemSelection> _currentSelected;
    Engine::Connection _boardChanged;
};

} // namespace Core
