#pragma once

#include "engine/json/Json.h"

#include <string>
#include <vector>

namespace Sim {

// What the bot lived through on one game level.
struct LevelStats {
    int Level = 0;
    bool Completed = false;
    // Generator taps that produced an item, merges made, orders claimed, resource items collected.
    int Taps = 0;
    int Merges = 0;
    int Claims = 0;
    int Collects = 0;
    int Sold = 0;
    // Items put into the backpack and taken out of it, slots bought for it, items taken
    // out of the gift box, offers taken in the shop.
    int StoredInBackpack = 0;
    int TakenFromBackpack = 0;
    int BackpackSlotsBought = 0;
    int GiftsTaken = 0;
    int Bought = 0;
    int EnergySpent = 0;
    int EnergyEarned = 0;
    // Simulated seconds: the whole level (from entering it to entering the next one), the
    // part spent away from the game waiting for energy and for generator recharges.
    double SecondsTotal = 0;
    double SecondsWaitedEnergy = 0;
    double SecondsWaitedRecharge = 0;
    int BulletsEarned = 0;
    int BulletsSpent = 0;
    int CrystalsEarned = 0;
    int CrystalsSpent = 0;
    int PlayerLevel = 0;
    // The fullest the open board was, as a share of its open cells (0 to 1).
    double BoardFullnessPeak = 0;
    int AdsWatched = 0;
    std::string StuckReason;

    double SecondsWaited() const { return SecondsWaitedEnergy + SecondsWaitedRecharge; }
    double SecondsPlayed() const { return SecondsTotal - SecondsWaited(); }
};

// One campaign played with one seed.
struct RunResult {
    unsigned Seed = 0;
    std::vector<LevelStats> Levels;
    // Process CPU seconds the run took (for the report; not part of the game).
    double CpuSeconds = 0;
    // Frames the game ran.
    long long Frames = 0;

    bool Stuck() const { return !Levels.empty() && !Levels.back().Completed; }
};

Engine::Json ToJson(const LevelStats& stats);
LevelStats LevelStatsFromJson(const Engine::Json& json);
Engine::Json ToJson(const RunResult& run);
RunResult RunResultFromJson(const Engine::Json& json);

} // namespace Sim
