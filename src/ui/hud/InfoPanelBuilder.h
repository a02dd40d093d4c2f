#pragma once

namespace Core {
class Board;
class InfoPanelController;
} // namespace Core

namespace UI {

class UIScreenGame;

// Fills the game screen's info band with the item info panel for the board's selection.
class InfoPanelBuilder {
public:
    // Scripts tap the picture's info button by this name.
    static constexpr const char* InfoButtonName = "item-info";

    InfoPanelBuilder() = delete;
    static Core::InfoPanelController& Build(UIScreenGame& screen, Core::Board& board);
};

} // namespace UI
