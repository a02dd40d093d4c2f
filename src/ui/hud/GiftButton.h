#pragma once

#include "core/effects/NoSpaceAnimPlayer.h"
#include "engine/scene/Ref.h"
#include "ui/buttons/ActionButton.h"

namespace Core {
class Board;
}

namespace Engine {
class Text;
}

namespace Services {
class IItemsStorageService;
}

namespace UI {

// Takes the oldest item out of the gift box onto a random free cell; it drops out of the
// button and flies to its cell. With a full board the box is left as it is.
class GiftButton final : public ActionButtons::ActionButton {
public:
    static constexpr const char* Alert = "Alert";
    static constexpr float DropDistance = 50;
    static constexpr float DropSeconds = 0.33f;
    static constexpr float FlySeconds = 0.4f;

    void Construct(Services::IItemsStorageService& itemsStorage, Core::Board& board);
    // The badge with the number of gifts waiting.
    void SetCountText(Engine::Text& text);
    void ShowCount(int count);
    void Execute() override;
    // The hint's nudge: fires "Alert" on the button's animator when it has one.
    void PlayAlert();

private:
    Services::IItemsStorageService* _itemsStorage = nullptr;
    Engine::Ref<Core::Board> _board;
    Engine::Ref<Engine::Text> _countText;
    Core::NoSpaceAnimPlayer _noSpace;
};

} // namespace UI
