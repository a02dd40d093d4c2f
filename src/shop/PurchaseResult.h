#pragma once

#include <string>
#include <utility>

namespace Shop {

enum class PurchaseResultType {
    Success = 0,
    Restore = 1,
};

// What the purchase result window shows: which product, bought now or restored.
class PurchaseResult {
public:
    PurchaseResult(std::string purchaseID, PurchaseResultType resultType)
        : PurchaseID(std::move(purchaseID)), ResultType(resultType) {}

    std::string PurchaseID;
    PurchaseResultType ResultType;
};

} // namespace Shop
