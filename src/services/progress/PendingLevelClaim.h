#pragma once

#include "services/progress/IPendingLevelClaim.h"

#include <string_view>

namespace Engine {
class IKeyValueStore;
}

namespace Services {

class IPersistantProgressService;

// Kept as {"Level":N} under its own key, beside the progress records.
class PendingLevelClaim final : public IPendingLevelClaim {
public:
    static constexpr std::string_view Key = "PendingLevelClaim";

    PendingLevelClaim(Engine::IKeyValueStore& store, const IPersistantProgressService& progress);

    void Set(int completedLevel) override;
    std::optional<int> Pending() const override;
    void Clear() override;

private:
    Engine::IKeyValueStore& _store;
    const IPersistantProgressService& _progress;
};

} // namespace Services
