#pragma once

#include "services/purchases/StoreProduct.h"

#include <string>
#include <vector>

namespace Services {

// The initialised purchase store.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual const std::vector<StoreProduct>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Finishes a purchase that ProcessPurchase left pending.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
};

} // namespace Services
