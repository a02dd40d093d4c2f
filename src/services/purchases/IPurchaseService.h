#pragma once

#include "engine/events/Event.h"
#include "infrastructure/registry/IService.h"
#include "services/purchases/PurchaseFailureReason.h"

#include <string>

namespace Services {

class GameProduct;

// In-app purchases: the game's products in the platform's store, paid the moment the
// store reports them.
class IPurchaseService : public Infrastructure::IService {
public:
    Engine::Event<> IAPInitialized;
    // Once the game scene is there, after the rewards were paid.
    Engine::Event<const GameProduct&> ProductBought;
    Engine::Event<> PurchaseInitiated;
    Engine::Event<PurchaseFailureReason> PurchaseError;

    virtual void Initialize() = 0;
    // Ignored until the store is ready.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // "USD 0.99" as the store gives it; "Buy" until the store is ready or for a product it lacks.
    virtual std::string PriceOf(const std::string& id) const = 0;
    virtual bool IsInitialized() const = 0;
};

} // namespace Services
