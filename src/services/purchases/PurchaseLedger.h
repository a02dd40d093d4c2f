#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {
class IKeyValueStore;
}

namespace Services {

// The store's transactions whose rewards were paid, kept under "PurchaseLedger" in the
// key-value store beside the progress it paid into, so a purchase the store delivers
// again (after the game was killed before the store had finished it) is never paid twice.
class PurchaseLedger {
public:
    static constexpr const char* Key = "PurchaseLedger";
    // The newest ones; a store delivers again only what it has not finished, soon after.
    static constexpr std::size_t Capacity = 200;

    explicit PurchaseLedger(Engine::IKeyValueStore& store);

    bool Contains(const std::string& transactionId) const;
    // Written at once (committed with the frame, or by the caller).
    void Add(const std::string& transactionId);
    const std::vector<std::string>& Delivered() const { return _delivered; }

private:
    Engine::IKeyValueStore& _store;
    std::vector<std::string> _delivered;
};

} // namespace Services
