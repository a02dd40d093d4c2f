/*
 * Fills the shop's cells with offers from the mediator and renews them, either when the timer
 * reaches its time or after a rewarded advertisement. Both ways meet in Refresh, which generates
 * the new items first and then starts SwapViews to replace the cards between two scale animations.
 * The _refreshing flag covers that whole span, so a second renewal cannot start inside it.
 * Construct must run first, as it creates the mediator and the stored services that the cards
 * point to.
 */
#include "ui/shop/ShopItemsForSale.h"

#include "ads/IRewardedAdService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/UILocalization.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "shop/ItemsForSellMediator.h"
#include "shop/ShopItemsTimer.h"
#include "ui/shop/ItemForSale.h"

namespace Shop {

namespace {
// The braces fill the members in order, so this list has to match the declaration of Services_.
ItemsForSellMediator::Services_ MediatorServices(const ShopServices& services) {
    return {services.ItemsStorage, services.Progress, services.SaveLoad, services.StaticData,
            services.Resources,    services.Clock,    services.Random};
}
} // namespace

ShopItemsForSale::ShopItemsForSale() = default;
// Defined here, where ItemsForSellMediator is a complete type; the unique_ptr cannot delete it
// from the header's forward declaration.
ShopItemsForSale::~ShopItemsForSale() = default;

void ShopItemsForSale::Construct(Parts parts, const ShopServices& services, std::function<void()> onShortOfBullets) {
    _parts = std::move(parts);
    // Keeps a copy, because the cards hold a pointer to it and the caller's object may not last as
    // long.
    _services.emplace(services);
    _onShortOfBullets = std::move(onShortOfBullets);
    _itemsForSellMediator = std::make_unique<ItemsForSellMediator>(MediatorServices(services));
    std::vector<Core::ItemAmount> items;
    try {
        items = _itemsForSellMediator->CurrentSavedItems();
    } catch (const NoGeneratorsError&) {
        // The window still opens and input comes back; there is just nothing to sell.
        Engine::Log::Warning("shop: no generator on the board or in the backpack; no offers to show");
    }
    CreateViews(items);
    if (_parts.RefreshButton) _parts.RefreshButton->Clicked.Add([this] { OnRefreshClick(); }, Life());
    if (_parts.Timer) {
        // Subscribed before the ticking starts, so that no TimeReached is missed.
        _parts.Timer->TimeReached.Add([this] { Refresh(); }, Life());
        _parts.Timer->StartTickToNewDate();
    }
}

// With no items, the notice replaces the refresh button. Otherwise the shorter of the two lists
// sets the number of cards, so an item without a cell gets none.
void ShopItemsForSale::CreateViews(const std::vector<Core::ItemAmount>& items) {
    _itemsForSales.clear();
    bool any = !items.empty();
    if (_parts.Notice) {
        LocalizeService::UILocalization::Set(*_parts.Notice, NoOffersText);
        _parts.Notice->GetGameObject().SetActive(!any);
    }
    if (_parts.RefreshButton) _parts.RefreshButton->GetGameObject().SetActive(any);
    for (std::size_t index = 0; index < items.size() && index < _parts.Cells.size(); ++index) {
        ItemForSale& view = ItemForSale::Build(*_parts.Cells[index], static_cast<int>(index));
        // Kept inactive until Construct has filled it, so a half-built card is never active.
        view.GetGameObject().SetActive(false);
        view.Construct(static_cast<int>(index), items[index], *_itemsForSellMediator, *_services, _onShortOfBullets);
        view.GetGameObject().SetActive(true);
        _itemsForSales.emplace_back(&view);
    }
}

// Skips cards that have been destroyed, so callers can use the pointers without a null check.
std::vector<ItemForSale*> ShopItemsForSale::Offers() const {
    std::vector<ItemForSale*> offers;
    for (const auto& offer : _itemsForSales)
        if (offer) offers.push_back(offer.Get());
    return offers;
}

void ShopItemsForSale::OnRefreshClick() {
    Engine::Ref<ShopItemsForSale> self(this);
    // Copied for the callback, which may run when this component, and _services with it, is gone.
    ShopServices services = *_services;
    _services->RewardedAds.Show([self, services] {
        if (self)
            self->Refresh();
        else {
            // Watched to the end after the shop closed: the renewal is still the player's.
            try {
                ItemsForSellMediator(MediatorServices(services)).GenerateNewItems();
            } catch (const NoGeneratorsError&) {
            }
        }
        services.Events.RaiseBuy("items_refresh", Services::ClaimStatus::Reward);
    });
}

std::optional<std::vector<Core::ItemAmount>> ShopItemsForSale::TryRenew() {
    try {
        return _itemsForSellMediator->GenerateNewItems();
    } catch (const NoGeneratorsError&) {
        Engine::Log::Warning("shop: no generator on the board or in the backpack; the offers stay");
        return std::nullopt;
    }
}

void ShopItemsForSale::Refresh() {
    if (_refreshing) return;
    // Generated before anything is locked or animated, so a failed renewal leaves the offers on
    // screen and usable.
    std::optional<std::vector<Core::ItemAmount>> items = TryRenew();
    if (!items) return;
    _refreshing = true;
    if (_parts.RefreshButton) _parts.RefreshButton->SetInteractable(false);
    // The mediator already holds the new items while the old cards still show, so a tap now would
    // buy something other than what the card displays.
    for (ItemForSale* offer : Offers()) offer->LockButtons();
    // The old offers shrink away, the new ones grow in their place.
    for (Engine::GameObject* cell : _parts.Cells) Engine::Tweens::Scale(cell->GetTransform(), 0.0f, RefreshSwapSeconds);
    StartRoutine(SwapViews(std::move(*items)));
}

// Takes the items by value, since the routine continues after Refresh has returned and a reference
// would dangle.
Engine::Routine ShopItemsForSale::SwapViews(std::vector<Core::ItemAmount> items) {
    co_await Engine::WaitForSeconds{RefreshSwapSeconds};
    // The old cards go immediately, because the new ones are built into the same cells on the next
    // line.
    for (ItemForSale* offer : Offers()) Engine::GameObject::DestroyImmediate(&offer->GetGameObject());
    CreateViews(items);
    for (Engine::GameObject* cell : _parts.Cells)
        Engine::Tweens::Scale(cell->GetTransform(), 1.0f, RefreshLockSeconds - RefreshSwapSeconds);
    // Waits out the growth, 1.0 - 0.5 = 0.5 seconds, before the refresh button and further
    // renewals are allowed again.
    co_await Engine::WaitForSeconds{RefreshLockSeconds - RefreshSwapSeconds};
    if (_parts.RefreshButton) _parts.RefreshButton->SetInteractable(true);
    _refreshing = false;
}

} // namespace Shop
