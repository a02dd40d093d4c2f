#pragma once

#include "data/items/CellData.h"
#include "engine/events/Event.h"
#include "infrastructure/registry/IService.h"
#include "services/itemsstorage/AddingItemsResult.h"

#include <vector>

namespace Services {

class LevelUpConfig;

// Experience and the player level. Experience only accumulates; the saved level rises
// one step per claim, while GetRealLevelByExp() is above it.
class ILevelUpService : public Infrastructure::IService {
public:
    // Throws std::domain_error("value") for a negative value; the total stops at the largest int.
    virtual void AddExp(int value) = 0;
    virtual void IncrementSavedLevel() = 0;
    virtual int CurrentExp() const = 0;
    virtual int CurrentSavedLevel() const = 0;
    virtual int MaxLevel() const = 0;
    // The largest int when the next level has no row.
    virtual int NextSavedLevelTargetExp() const = 0;
    // 0 when no level is reached.
    virtual int GetRealLevelByExp() const = 0;
    // Throws std::out_of_range("level") for a level without a row.
    virtual const LevelUpConfig& GetConfig(int level) const = 0;
    virtual void RaiseCanModifyView() = 0;
    // 0 when the saved level has no row.
    virtual int CurrentSavedLevelTargetExp() const = 0;

    bool CanClaimLevel() const { return CurrentSavedLevel() < GetRealLevelByExp(); }

    Engine::Event<> ChangedAndSaved;
    // The cells that opened and where the reward items went.
    Engine::Event<const std::vector<Core::CellData>&, const AddingItemsResult&> LevelIncreased;
    Engine::Event<> ExpIncreased;
    // The level-up window that raised the level has closed.
    Engine::Event<> LevelIncreasedAndCanModifyView;
};

} // namespace Services
