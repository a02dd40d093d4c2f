/*
 * Connects the game's product table to the purchase store: Initialize offers the products, and the
 * store answers through the listener methods. A delivered purchase is checked against the ledger,
 * its rewards are paid, its id is recorded and both are committed before the store hears Complete.
 * Telling the player is separate and waits in a coroutine until the game scene is entered.
 * _controller stays null until OnInitialized, which is how the other methods know that the store
 * is not ready.
 */
#include "services/purchases/PurchaseService.h"

#include "engine/log/Log.h"
#include "engine/storage/IKeyValueStore.h"
#include "engine/time/Time.h"
#include "infrastructure/registry/ICoroutineRunner.h"
#include "services/purchases/IPurchaseNotices.h"
#include "services/purchases/IPurchaseStore.h"
#include "services/purchases/IStoreController.h"
#include "services/rewards/IRewardReceiver.h"
#include "services/staticdata/tables/PurchaseDatabase.h"

#include <cstdio>

namespace Services {

// The ledger is built from the _dependencies member, since the parameter has been moved from by
// then.
PurchaseService::PurchaseService(Dependencies dependencies, std::unique_ptr<IRewardReceiver> rewardReceiver)
    : _dependencies(std::move(dependencies)), _rewardReceiver(std::move(rewardReceiver)), _ledger(_dependencies.KeyValueStore) {}

PurchaseService::~PurchaseService() = default;

void PurchaseService::Initialize() {
    StoreConfiguration configuration;
    for (const GameProduct& product : _dependencies.Products.AllProductsList())
        configuration.AddProduct(product.Id(), product.ProductType());
    _dependencies.Store.Initialize(std::move(configuration), *this);
}

void PurchaseService::OnInitialized(IStoreController& controller) {
    _controller = &controller;
    IAPInitialized.Invoke();
}

void PurchaseService::OnInitializeFailed(const std::string& reason) {
    Engine::Log::Warning("purchases: the store did not start (" + reason + "); nothing can be bought this run");
}

std::string PurchaseService::PriceOf(const std::string& id) const {
    if (!_controller) return "Buy";
    for (const StoreProduct& product : _controller->Products()) {
        if (product.Id != id) continue;
        char price[32];
        std::snprintf(price, sizeof price, "%.2f", product.LocalizedPrice);
        return product.IsoCurrencyCode + " " + price;
    }
    return "Buy";
}

void PurchaseService::InitiatePurchase(const std::string& productId) {
    if (!_controller) return;
    PurchaseInitiated.Invoke();
    // Set before the store is called, so that an answer arriving during the call already counts as
    // asked for by the player.
    _userInitiatedPurchase = true;
    _controller->InitiatePurchase(productId);
}

PurchaseProcessingResult PurchaseService::ProcessPurchase(const StoreProduct& product, const std::string& transactionId) {
    const GameProduct* gameProduct = nullptr;
    for (const GameProduct& candidate : _dependencies.Products.AllProductsList())
        if (candidate.Id() == product.Id) gameProduct = &candidate;
    if (!gameProduct) {
        // Left with the store rather than finished: the player paid for it.
        Engine::Log::Warning("purchases: the store delivered " + product.Id + ", which the product table lacks; left pending");
        return PurchaseProcessingResult::Pending;
    }
    // Happens when the game stopped after the commit but before the store finished: the rewards
    // are skipped, yet Complete is returned so that the store stops offering it.
    if (_ledger.Contains(transactionId)) {
        Engine::Log::Info("purchases: " + transactionId + " (" + product.Id + ") was paid before; finished again");
        return PurchaseProcessingResult::Complete;
    }
    // Rewards come before the ledger entry: an id recorded without its rewards would make a later
    // delivery look paid, and the player would get nothing.
    HandleBought(*gameProduct);
    _ledger.Add(transactionId);
    // Paid and recorded on disk before the store may forget the purchase.
    _dependencies.KeyValueStore.Commit();
    // The frame tells crash tests where a kill lands.
    Engine::Log::Info("purchases: paid " + transactionId + " (" + product.Id + ") in frame " +
                      std::to_string(Engine::Time::FrameCount()));
    return PurchaseProcessingResult::Complete;
}

void PurchaseService::HandleBought(const GameProduct& product) {
    for (const auto& reward : product.Rewards()) _rewardReceiver->Receive(&reward);
    _dependencies.CoroutineRunner.StartCoroutine(ReportWhenInGame(product.Id()));
}

// Takes the id by value because the wait may outlast the caller's product, which is looked up
// again afterwards. If EnteredGameScene is unset the condition stays false and nothing is
// reported, though the rewards are already paid.
Engine::Routine PurchaseService::ReportWhenInGame(std::string productId) {
    co_await Engine::WaitUntil{[this] { return _dependencies.EnteredGameScene && _dependencies.EnteredGameScene(); }};
    const GameProduct& product = _dependencies.Products.GetProduct(productId);
    ProductBought.Invoke(product);
    // Read before it is reset below: a purchase the player started is announced through
    // ProductBought alone, without the restored notice.
    if (!_userInitiatedPurchase) _dependencies.Notices.ShowRestored(productId);
    _userInitiatedPurchase = false;
}

void PurchaseService::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    _userInitiatedPurchase = false;
    PurchaseError.Invoke(reason);
    // A cancellation still reaches PurchaseError listeners, but shows no failure notice, since the
    // player chose it.
    if (reason != PurchaseFailureReason::UserCancelled) _dependencies.Notices.ShowPurchaseFailed();
}

} // namespace Services
