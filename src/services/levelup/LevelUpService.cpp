/*
 * Adds up experience and turns it into levels, opened board cells and rewards. AddExp changes the
 * total alone; the level moves in IncrementSavedLevel, which passes cells and rewards to the items
 * storage. Both save before raising their event. Thresholds are looked up in the static table on
 * each call.
 */
#include "services/levelup/LevelUpService.h"

#include "services/itemsstorage/IItemsStorageService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "services/staticdata/tables/LevelUpDB.h"

#include <limits>
#include <stdexcept>

namespace Services {

LevelUpService::LevelUpService(IPersistantProgressService& progress, ISavedLoadService& saveLoad,
                               const IStaticDataProvider& staticData, IItemsStorageService& itemsStorage)
    : StorageService<Data::ProgressLevelUp>(saveLoad, progress), _staticData(staticData), _itemsStorage(itemsStorage) {
    // The base's event is the one the interface exposes.
    StorageService<Data::ProgressLevelUp>::ChangedAndSaved.Add([this] { ILevelUpService::ChangedAndSaved.Invoke(); });
}

// The limit is tested by subtraction, because adding first could overflow. With a total of
// 2147483640 and a value of 10, the total exceeds 2147483637 and becomes 2147483647.
void LevelUpService::AddExp(int value) {
    if (value < 0) throw std::domain_error("value");
    // Experience stops at the top rather than ending the game on the next order.
    Progress().Exp =
        Progress().Exp > std::numeric_limits<int>::max() - value ? std::numeric_limits<int>::max() : Progress().Exp + value;
    Save();
    ExpIncreased.Invoke();
}

// Experience is not checked here, so callers ask CanClaimLevel first.
void LevelUpService::IncrementSavedLevel() {
    int newLevel = Progress().Level + 1;
    // Both tables are read before anything changes: a missing row must not leave the
    // opened cells saved while the level stays where it was.
    const LevelUpConfig& config = GetConfig(newLevel);
    const Core::CellsData* cells =
        newLevel <= MaxUnlockAreaOnLevelUp ? &_staticData.InitialCellsData().GetInitialCellsForLevel(newLevel) : nullptr;

    // Set before the storage calls, since these can raise GiftProgressChanged and its listeners
    // should already read the new level.
    Progress().Level = newLevel;
    std::vector<Core::CellData> openedCells;
    if (cells) {
        openedCells = cells->UnlockedCellsWithContent();
        // The opened cells must join the board before the reward is placed, so that free ones
        // among them can receive reward items.
        _itemsStorage.AddItemsFromConfig(*cells);
    }
    std::vector<Core::ItemData> rewardItems = config.Reward().Items();
    AddingItemsResult result = _itemsStorage.AddItemsInRandomCellsOrGift(rewardItems);
    Save();
    LevelIncreased.Invoke(openedCells, result);
}

// This is the row count, which equals the highest level only while the rows run from 1 without
// gaps.
int LevelUpService::MaxLevel() const { return static_cast<int>(_staticData.LevelUpDB().LevelUpConfigs().size()); }

int LevelUpService::NextSavedLevelTargetExp() const {
    const LevelUpConfig* next = _staticData.LevelUpDB().Find(CurrentSavedLevel() + 1);
    return next ? next->Exp() : std::numeric_limits<int>::max();
}

// Scans the whole table, so the rows may stand in any order. With thresholds 10, 30 and 60 for
// levels 1 to 3, 45 experience gives level 2.
int LevelUpService::GetRealLevelByExp() const {
    int reached = 0;
    for (const LevelUpConfig& config : _staticData.LevelUpDB().LevelUpConfigs())
        if (config.Exp() <= CurrentExp() && config.Level() > reached) reached = config.Level();
    return reached;
}

const LevelUpConfig& LevelUpService::GetConfig(int level) const {
    const LevelUpConfig* config = _staticData.LevelUpDB().Find(level);
    if (!config) throw std::out_of_range("level");
    return *config;
}

int LevelUpService::CurrentSavedLevelTargetExp() const {
    const LevelUpConfig* config = _staticData.LevelUpDB().Find(CurrentSavedLevel());
    return config ? config->Exp() : 0;
}

} // namespace Services
