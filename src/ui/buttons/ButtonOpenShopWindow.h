#pragma once

#include "engine/scene/Component.h"
#include "ui/windows/ShopOpenReason.h"

namespace Engine {
class Button;
}
namespace TovaneUIManagement {
class IWindowsService;
}

namespace UI {

// Opens the shop in the current layer, on the section of its reason.
class ButtonOpenShopWindow final : public Engine::Component {
public:
    // The windows service of the current run.
    explicit ButtonOpenShopWindow(ShopOpenReason reason = ShopOpenReason::None);

    // Adds itself to the button's object and takes its clicks.
    static ButtonOpenShopWindow& AddTo(Engine::Button& button, ShopOpenReason reason);
    void Execute();
    ShopOpenReason Reason() const { return _shopOpenReason; }

private:
    TovaneUIManagement::IWindowsService& _windows;
    ShopOpenReason _shopOpenReason;
};

} // namespace UI
