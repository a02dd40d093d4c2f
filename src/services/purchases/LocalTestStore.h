#pragma once

#include "engine/routines/Routine.h"
#include "services/purchases/IPurchaseStore.h"
#include "services/purchases/IStoreController.h"
#include "services/purchases/LocalTestStoreMode.h"
#include "services/purchases/PurchaseFailureReason.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class IKeyValueStore;
}
namespace Infrastructure {
struct ICoroutineRunner;
}

namespace Services {

class ILocalStoreSheet;
class IStoreListener;

// The stand-in for the platform's purchase store on the desktop. It sells the products
// it is configured with at the prices of its listings, asks the player to confirm, and
// keeps every purchase it has charged until the game has had it and the store has
// finished it, a moment later; what it still holds at the next start it delivers again.
// Its own record lives under "LocalTestStore" in the key-value store; nothing leaves the
// machine.
class LocalTestStore final : public IPurchaseStore, public IStoreController {
public:
    static constexpr const char* StateKey = "LocalTestStore";
    static constexpr const char* CurrencyCode = "USD";
    static constexpr double InitializeSeconds = 0.5;
    static constexpr double ProcessingSeconds = 0.5;
    // Between the game's answer and the store finishing the purchase on its side.
    static constexpr double FinishSeconds = 2;

    struct Listing {
        std::string Title;
        double Price = 0;
    };

    LocalTestStore(LocalTestStoreMode mode, std::map<std::string, Listing> listings, Engine::IKeyValueStore& state,
                   Infrastructure::ICoroutineRunner& runner);

    void SetSheet(ILocalStoreSheet* sheet) { _sheet = sheet; }

    void Initialize(StoreConfiguration configuration, IStoreListener& listener) override;
    const std::vector<StoreProduct>& Products() const override { return _products; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;

    struct Transaction {
        std::string Id;
        std::string Product;
        // Delivered this run, waiting for the game's confirmation.
        bool AwaitingConfirmation = false;
    };
    const std::vector<Transaction>& Held() const { return _held; }
    bool PurchaseInProgress() const { return _inProgress; }

private:
    Engine::Routine InitializeLater(StoreConfiguration configuration);
    Engine::Routine Charge(std::string productId);
    Engine::Routine Decline(std::string productId, PurchaseFailureReason reason, double after);
    Engine::Routine FinishLater(std::string transactionId);
    void Answer(const std::string& productId, bool confirmed);
    void Deliver(const std::string& transactionId);
    const StoreProduct* Find(const std::string& productId) const;
    std::string NewTransactionId();
    void Load();
    void Save();

    LocalTestStoreMode _mode;
    std::map<std::string, Listing> _listings;
    Engine::IKeyValueStore& _state;
    Infrastructure::ICoroutineRunner& _runner;
    ILocalStoreSheet* _sheet = nullptr;
    IStoreListener* _listener = nullptr;
    bool _initialized = false;
    bool _inProgress = false;
    std::vector<StoreProduct> _products;
    std::vector<Transaction> _held;
    long long _nextTransaction = 1;
};

} // namespace Services
