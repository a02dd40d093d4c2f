#pragma once

#include "services/staticdata/tables/ProductType.h"

#include <string>
#include <utility>
#include <vector>

namespace Services {

class IStoreListener;

// The products the game asks the store to sell.
struct StoreConfiguration {
    std::vector<std::pair<std::string, Services::ProductType>> Products;
    void AddProduct(std::string id, Services::ProductType type) { Products.emplace_back(std::move(id), type); }
};

// The platform's purchase store. It answers through the listener, on the main thread.
class IPurchaseStore {
public:
    virtual ~IPurchaseStore() = default;
    virtual void Initialize(StoreConfiguration configuration, IStoreListener& listener) = 0;
};

} // namespace Services
