#pragma once

#include "engine/routines/Routine.h"
#include "services/purchases/IPurchaseService.h"
#include "services/purchases/IStoreListener.h"
#include "services/purchases/PurchaseLedger.h"

#include <functional>
#include <memory>

namespace Engine {
class IKeyValueStore;
}
namespace Infrastructure {
struct ICoroutineRunner;
}

namespace Services {

class IPurchaseNotices;
class IPurchaseStore;
class IRewardReceiver;
class IStoreController;
class PurchaseDatabase;

// Registers the product table with the store, starts purchases and pays each one the
// moment the store reports it: rewards first, the ledger beside them, both made durable
// before the store is told it may finish. Once the game scene is there the views hear of
// it; a purchase nobody asked for in this run (delivered late or restored) opens the
// result window as restored.
class PurchaseService final : public IPurchaseService, public IStoreListener {
public:
    struct Dependencies {
        const PurchaseDatabase& Products;
        Infrastructure::ICoroutineRunner& CoroutineRunner;
        IPurchaseStore& Store;
        // The progress store: the ledger lives in it, and it is committed before answering.
        Engine::IKeyValueStore& KeyValueStore;
        IPurchaseNotices& Notices;
        std::function<bool()> EnteredGameScene;
    };

    PurchaseService(Dependencies dependencies, std::unique_ptr<IRewardReceiver> rewardReceiver);
    ~PurchaseService() override;

    void Initialize() override;
    void InitiatePurchase(const std::string& productId) override;
    std::string PriceOf(const std::string& id) const override;
    bool IsInitialized() const override { return _controller != nullptr; }
    bool UserInitiatedPurchase() const { return _userInitiatedPurchase; }
    const PurchaseLedger& Ledger() const { return _ledger; }

    void OnInitialized(IStoreController& controller) override;
    void OnInitializeFailed(const std::string& reason) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product, const std::string& transactionId) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

private:
    void HandleBought(const GameProduct& product);
    Engine::Routine ReportWhenInGame(std::string productId);

    Dependencies _dependencies;
    std::unique_ptr<IRewardReceiver> _rewardReceiver;
    PurchaseLedger _ledger;
    IStoreController* _controller = nullptr;
    bool _userInitiatedPurchase = false;
};

} // namespace Services
