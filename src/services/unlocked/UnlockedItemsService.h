#pragma once

#include "services/unlocked/IUnlockedItemsService.h"

namespace Services {

class IPersistantProgressService;
class ISavedLoadService;

// Keeps its record inside the game state; holds no state of its own.
class UnlockedItemsService final : public IUnlockedItemsService {
public:
    UnlockedItemsService(IPersistantProgressService& progress, ISavedLoadService& saveLoad)
        : _progress(progress), _saveLoad(saveLoad) {}

    void CheckAndAddIfMax(const Core::ItemData& item) override;
    Core::ItemData MaxInCategory(Core::ItemType itemType, int category) const override;
    std::vector<Core::ItemData> AllSeenMaxGenerators() const override;

private:
    IPersistantProgressService& _progress;
    ISavedLoadService& _saveLoad;
};

} // namespace Services
