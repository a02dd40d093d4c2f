#pragma once

#include "core/backpack/IBackpackProcessor.h"

namespace Services {
class IPersistantProgressService;
class ISavedLoadService;
class IStaticDataProvider;
} // namespace Services

namespace Core {

// A plain object over the game state's backpack; each user makes its own. Storing and
// taking out change the list in memory only: the board save that follows writes the whole
// game state, the backpack with the board, in one record.
class BackpackProcessor final : public IBackpackProcessor {
public:
    static constexpr const char* MaxLimitMessage = "Backpack has max limit. Next cell can't be unlocked";

    BackpackProcessor(Services::IPersistantProgressService& progress, Services::ISavedLoadService& saveLoad,
                      const Services::IStaticDataProvider& staticData);
    // Over the services of the current run; throws std::logic_error naming a missing one.
    static BackpackProcessor OfCurrentRun();

    // The number of slots the backpack table lists.
    int MaxLimit() const;

    Data::BackpackProgress& BackpackProgress() const override;
    int PriceUnlockNextCell() const override;
    bool PlaceItemFromBoard(const FacadeItemData& item) override;
    void RemoveAt(int index) override;
    bool CanAdd() const override;
    void IncrementLimit() override;
    bool CanIncrementLimit() const override;

private:
    Services::IPersistantProgressService& _progress;
    Services::ISavedLoadService& _saveLoad;
    const Services::IStaticDataProvider& _staticData;
};

} // namespace Core
