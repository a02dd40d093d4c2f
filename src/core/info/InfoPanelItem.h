#pragma once

#include "core/info/ItemTexts.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Services {
class IResourcesStorageService;
class IStaticDataProvider;
} // namespace Services

namespace Core {

class Board;
class Item;
class ItemInfoImage;
class SellItemForBulletsButton;

// The selected item's picture, name and description, with a sell button for plain items.
class InfoPanelItem final : public Engine::Component {
public:
    // The tables (prices) and the balances of the current run.
    InfoPanelItem();

    void Construct(ItemInfoImage& itemInfoImage, Engine::Text& name, Engine::Text& description,
                   Engine::GameObject& sellButtonContainer, SellItemForBulletsButton& sellButton);
    void Show(Item& item, Board& board);

    // Only unlocked plain items that are not resources are sold.
    static bool IsSellable(const Item& item);

    SellItemForBulletsButton& SellButton() const { return *_sellButton; }
    Engine::GameObject& SellButtonContainer() const { return *_sellButtonContainer; }
    Engine::Text& Name() const { return *_name; }
    Engine::Text& Description() const { return *_description; }

private:
    const Services::IStaticDataProvider& _staticData;
    Services::IResourcesStorageService& _storage;
    ItemTexts _texts;
    ItemInfoImage* _itemInfoImage = nullptr;
    Engine::Text* _name = nullptr;
    Engine::Text* _description = nullptr;
    Engine::GameObject* _sellButtonContainer = nullptr;
    SellItemForBulletsButton* _sellButton = nullptr;
};

} // namespace Core
