#pragma once

#include "services/purchases/PurchaseFailureReason.h"
#include "services/purchases/StoreProduct.h"

#include <string>

namespace Services {

class IStoreController;

enum class PurchaseProcessingResult {
    // The store may finish the purchase: its rewards are paid and saved.
    Complete,
    // The store keeps the purchase and offers it again until it is confirmed.
    Pending,
};

// What the purchase store reports, on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller) = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    // A purchase the store holds: one the player just made, or one it delivers again
    // (restored, or never finished before the game stopped).
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product, const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

} // namespace Services
