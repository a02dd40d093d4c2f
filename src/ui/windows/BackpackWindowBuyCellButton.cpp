/*
 * Sells backpack slots for bullets, one per press. Construct stores its collaborators and shows
 * the first price, so it comes before any use; UpdatePrice and Execute both ask the window's
 * processor for the limit and the price rather than keeping copies. A purchase takes the bullets
 * and then has the window add the cell, while a short balance opens the shop instead.
 */
#include "ui/windows/BackpackWindowBuyCellButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "ui/windows/UIWindowWarning.h"
#include "ui/windows/WarningType.h"
#include "ui/windows/WindowBackpack.h"
#include "ui/windows/WindowShop.h"
#include "ui_management/IWindowsService.h"

namespace UI {

void BackpackWindowBuyCellButton::Construct(WindowBackpack& window, Engine::Text& priceText,
                                            Services::IResourcesStorageService& resources,
                                            TovaneUIManagement::IWindowsService& windows) {
    _window = &window;
    _priceText = &priceText;
    _resources = &resources;
    _windows = &windows;
    UpdatePrice();
}

void BackpackWindowBuyCellButton::UpdatePrice() {
    if (!_window) return;
    auto& processor = _window->Processor();
    if (!processor.CanIncrementLimit()) {
        // The tile hides its own object at the limit, and nothing in this class shows it again.
        GetGameObject().SetActive(false);
        return;
    }
    if (_priceText) _priceText->SetText(std::to_string(processor.PriceUnlockNextCell()));
}

void BackpackWindowBuyCellButton::Execute() {
    if (!_window || !_resources) return;
    auto& processor = _window->Processor();
    if (!processor.CanIncrementLimit()) return;
    int price = processor.PriceUnlockNextCell();
    // A balance equal to the price is enough: 50 bullets buy a slot at 50 and leave 0.
    if (_resources->Value<Services::BulletsProgress>() < price) {
        OpenShortOfBullets();
        return;
    }
    _resources->AddValue<Services::BulletsProgress>(-price);
    // The window adds the tile, then asks this button for the next price.
    _window->AddCell();
}

// The one place a short balance is answered: the shop, at its bullet packs.
void BackpackWindowBuyCellButton::OpenShortOfBullets() {
    if (_windows) _windows->OpenInHigherLayer<WindowShop>(ShopOpenReason::Bullets);
}

} // namespace UI
