#pragma once

#include "localization/TextKeys.h"

#include "engine/math/Vector2.h"

namespace Core {
class BackpackView;
class Board;
} // namespace Core

namespace UI {

class BottomPanelController;
class GiftButton;
class UIScreenGame;

// Fills the game screen's bottom band, left to right: the backpack window's button, the
// backpack strip (a drop target, 600 wide, 420 while the gift button shows), the gift
// button and the shop button. The strip is built from the save at once.
class BottomPanelBuilder {
public:
    static constexpr Engine::Vector2 WindowButtonPosition{16, 12};
    static constexpr Engine::Vector2 WindowButtonSize{116, 116};
    static constexpr Engine::Vector2 StripPosition{144, 10};
    static constexpr float StripHeight = 120;
    static constexpr Engine::Vector2 GiftPosition{584, 10};
    static constexpr Engine::Vector2 GiftSize{160, 120};
    static constexpr Engine::Vector2 ShopPosition{764, 10};
    static constexpr Engine::Vector2 ShopSize{300, 120};
    // Scripts name them (README, "Script targets").
    static constexpr const char* StripScriptName = "backpack";
    static constexpr const char* GiftName = "gift";
    static constexpr const char* ShopName = "shop";
    static constexpr const char* EmptyText = LocalizeService::TextKeys::BackpackEmpty;

    struct Parts {
        Core::BackpackView* Backpack = nullptr;
        BottomPanelController* Controller = nullptr;
        GiftButton* Gift = nullptr;
    };

    BottomPanelBuilder() = delete;
    // The board must already stand.
    static Parts Build(UIScreenGame& screen, Core::Board& board);
};

} // namespace UI
