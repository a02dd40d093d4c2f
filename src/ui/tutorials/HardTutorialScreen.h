#pragma once

#include "data/items/Vector2Int.h"
#include "engine/scene/Component.h"

#include <string>

namespace Core {
class Board;
class Item;
} // namespace Core

namespace Engine {
class GameObject;
class RectTransform;
} // namespace Engine

namespace Services {
class IGameEventsRaiser;
}

namespace UI {

class HardTutorial;

// A step of the tutorial: made by HardTutorial over the game screen, it restricts the
// board to the taught action, points at it with the hand and hands back control.
class HardTutorialScreen : public Engine::Component {
public:
    // Where step bubbles stand: over the battle band, clear of the orders and the board.
    static constexpr float BubbleTop = 150;
    static constexpr float BubbleLeft = 40;
    static constexpr float BubbleWidth = 1000;

    HardTutorialScreen();

    void Construct(HardTutorial& hardTutorial, Core::Board& board);

    // Every item on the board takes touches, can be dragged anywhere and selected again.
    void AllItemsToNormalState();

protected:
    virtual void OnConstructed() {}

    // Only the item in `from` may move, and only onto `to`; a hand drags from one to the other.
    void ShowMerge(Core::Vector2Int from, Core::Vector2Int to);
    static void LockItem(Core::Item& item, bool locked);
    Engine::RectTransform& Bubble(const std::string& text, const std::string& portrait = "rebekka");

    HardTutorial* _hardTutorial = nullptr;
    Core::Board* _board = nullptr;
    Services::IGameEventsRaiser& _gameEventsRaiser;
};

} // namespace UI
