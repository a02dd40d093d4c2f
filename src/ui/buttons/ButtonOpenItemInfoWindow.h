#pragma once

#include "core/info/IItemInfoButton.h"
#include "data/items/ItemData.h"
#include "ui/buttons/ActionButton.h"

namespace TovaneUIManagement {
class IWindowsService;
}

namespace ActionButtons {

// The "i" on an item's picture: the item's chain, where it comes from, in a higher layer.
class ButtonOpenItemInfoWindow final : public ActionButton, public Core::IItemInfoButton {
public:
    ButtonOpenItemInfoWindow();
    void Construct(const Core::ItemData& itemData) override { _itemData = itemData; }
    // Nothing while no item was given.
    void Execute() override;

    const Core::ItemData& Item() const { return _itemData; }

private:
    TovaneUIManagement::IWindowsService& _windowsService;
    Core::ItemData _itemData;
};

} // namespace ActionButtons
