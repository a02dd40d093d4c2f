#pragma once

#include <string>

namespace Services {

// What the player is told of purchases; the interface shows it.
class IPurchaseNotices {
public:
    virtual ~IPurchaseNotices() = default;
    // A purchase nobody asked for in this run was paid (delivered late or restored).
    virtual void ShowRestored(const std::string& productId) = 0;
    virtual void ShowPurchaseFailed() = 0;
};

} // namespace Services
