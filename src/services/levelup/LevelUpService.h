/*
 * Declares the level service on top of a saved record: the private base gives access to the record
 * and saves it, while the static tables supply thresholds and rewards. Private inheritance hides
 * that access from users of the class, who change the record through AddExp and
 * IncrementSavedLevel.
 */
#pragma once

#include "data/progress/ProgressLevelUp.h"
#include "services/levelup/ILevelUpService.h"
#include "services/progress/StorageService.h"

namespace Services {

class IItemsStorageService;
class IStaticDataProvider;

// Owns the ProgressLevelUp record.
class LevelUpService final : public ILevelUpService, private StorageService<Data::ProgressLevelUp> {
public:
    // Player levels above this open no further board area.
    static constexpr int MaxUnlockAreaOnLevelUp = 7;

    LevelUpService(IPersistantProgressService& progress, ISavedLoadService& saveLoad, const IStaticDataProvider& staticData,
                   IItemsStorageService& itemsStorage);

    // The interface's event; the record base's one forwards to it.
    using ILevelUpService::ChangedAndSaved;

    void AddExp(int value) override;
    void IncrementSavedLevel() override;
    int CurrentExp() const override { return Progress().Exp; }
    int CurrentSavedLevel() const override { return Progress().Level; }
    int MaxLevel() const override;
    int NextSavedLevelTargetExp() const override;
    int GetRealLevelByExp() const override;
    const LevelUpConfig& GetConfig(int level) const override;
    // IncrementSavedLevel does not raise this event; whoever shows the new level has to call this
    // afterwards.
    void RaiseCanModifyView() override { LevelIncreasedAndCanModifyView.Invoke(); }
    int CurrentSavedLevelTargetExp() const override;

private:
    void SaveAndTell();

    const IStaticDataProvider& _staticData;
    // Receives the opened cells and the reward items of a new level, and saves them in its own
    // record.
    IItemsStorageService& _itemsStorage;
};

} // namespace Services
