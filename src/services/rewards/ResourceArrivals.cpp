#include "services/rewards/ResourceArrivals.h"

namespace Services {

ResourceArrivals::Hold ResourceArrivals::HoldBack(const std::string& resource, int amount) {
    if (amount <= 0) return nullptr;
    _held[resource] += amount;
    // The deleter releases: a flight that is cut short (its screen closed) still lets go.
    return Hold(static_cast<void*>(this), [this, resource, amount](void*) { Release(resource, amount); });
}

int ResourceArrivals::Held(const std::string& resource) const {
    auto found = _held.find(resource);
    return found == _held.end() ? 0 : found->second;
}

void ResourceArrivals::Release(const std::string& resource, int amount) {
    auto found = _held.find(resource);
    if (found == _held.end()) return;
    found->second -= amount;
    if (found->second <= 0) _held.erase(found);
    Landed.Invoke(resource);
}

} // namespace Services
