#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Core {
class Board;
}

namespace Engine {
class RectTransform;
}

namespace Services {
class IItemsStorageService;
}

namespace UI {

class GiftButton;

// The band under the info panel: the gift button shows exactly while the gift box holds
// items, and the backpack strip gives it room by narrowing from 600 to 420.
class BottomPanelController final : public Engine::Component {
public:
    static constexpr float BackpackWidthWithGift = 420;
    static constexpr float BackpackWidthAlone = 600;

    void Construct(Core::Board& board, GiftButton& giftButton, Engine::RectTransform& backpackPanel,
                   Services::IItemsStorageService& itemsStorage);
    void Layout();

protected:
    void OnDestroy() override { _giftChanged.Disconnect(); }

private:
    Engine::Ref<Core::Board> _board;
    Engine::Ref<GiftButton> _giftButton;
    Engine::Ref<Engine::RectTransform> _backpackPanel;
    Services::IItemsStorageService* _itemsStorage = nullptr;
    Engine::Connection _giftChanged;
};

} // namespace UI
