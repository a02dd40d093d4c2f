#pragma once

#include "ui/buttons/ActionButton.h"

namespace Engine {
class Text;
}

namespace Services {
class IResourcesStorageService;
}

namespace TovaneUIManagement {
class IWindowsService;
}

namespace UI {

class WindowBackpack;

// The last tile of the backpack window: opens one more slot for its price in bullets.
// Short of bullets, the player is told so in a window over it and nothing is taken.
class BackpackWindowBuyCellButton final : public ActionButtons::ActionButton {
public:
    static constexpr const char* ScriptName = "buy-slot";

    void Construct(WindowBackpack& window, Engine::Text& priceText, Services::IResourcesStorageService& resources,
                   TovaneUIManagement::IWindowsService& windows);
    // Shows the next slot's price, or hides the tile when every slot is open.
    void UpdatePrice();
    void Execute() override;

private:
    void OpenShortOfBullets();

    WindowBackpack* _window = nullptr;
    Engine::Text* _priceText = nullptr;
    Services::IResourcesStorageService* _resources = nullptr;
    TovaneUIManagement::IWindowsService* _windows = nullptr;
};

} // namespace UI
