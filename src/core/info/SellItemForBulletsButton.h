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

class Board;
class Item;

// Sells the shown item for bullets. It forgets the item once sold and whenever it is
// disabled, so a stale or repeated tap can neither pay twice nor remove another item.
class SellItemForBulletsButton final : public Engine::Component {
public:
    void Construct(Engine::Button& button, Engine::Text& costText);
    void Setup(Board& board, Item& item, Services::IResourcesStorageService& resourcesStorage, int itemCost);

    // Returns whether the item was sold.
    bool Execute();
    bool IsSetUp() const { return _board != nullptr && _processingItem.Get() != nullptr && _resourcesStorage != nullptr; }
    int Cost() const { return _itemCost; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Forget();

    Engine::Button* _button = nullptr;
    Engine::Text* _costText = nullptr;
    Engine::Ref<Board> _board;
    Engine::Ref<Item> _processingItem;
    Services::IResourcesStorageService* _resourcesStorage = nullptr;
    int _itemCost = 0;
    Engine::Connection _clicked;
};

} // namespace Core
