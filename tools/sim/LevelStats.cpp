/*
 * Turns the numbers of one level, and of a whole run, into JSON and back. The run functions handle
 * their own few fields and call the level functions for each entry of "levels". The writers and
 * readers share their key names only by spelling, so a key renamed or a field added on one side
 * has to change on the other too. Seconds and shares are rounded on the way out, so a round trip
 * gives back the rounded values.
 */
#include "LevelStats.h"

#include <cmath>

namespace Sim {

namespace {

// Whole tenths of a second are plenty and keep the output short.
double Tenths(double seconds) { return std::round(seconds * 10) / 10; }

} // namespace

Engine::Json ToJson(const LevelStats& stats) {
    Engine::Json json;
    json["level"] = stats.Level;
    json["completed"] = stats.Completed;
    json["taps"] = stats.Taps;
    json["merges"] = stats.Merges;
    json["claims"] = stats.Claims;
    json["collects"] = stats.Collects;
    json["sold"] = stats.Sold;
    json["stored_in_backpack"] = stats.StoredInBackpack;
    json["taken_from_backpack"] = stats.TakenFromBackpack;
    json["backpack_slots_bought"] = stats.BackpackSlotsBought;
    json["gifts_taken"] = stats.GiftsTaken;
    json["bought"] = stats.Bought;
    json["energy_spent"] = stats.EnergySpent;
    json["energy_earned"] = stats.EnergyEarned;
    json["seconds_total"] = Tenths(stats.SecondsTotal);
    // Played and waited time are derived, written for whoever reads the JSON and ignored by
    // LevelStatsFromJson. They are rounded after adding, so they can differ by a tenth from sums
    // of the rounded parts: waits of 10.04 and 10.04 are written as 10.0 each, but their total of
    // 20.08 as 20.1.
    json["seconds_played"] = Tenths(stats.SecondsPlayed());
    json["seconds_waited"] = Tenths(stats.SecondsWaited());
    json["seconds_waited_energy"] = Tenths(stats.SecondsWaitedEnergy);
    json["seconds_waited_recharge"] = Tenths(stats.SecondsWaitedRecharge);
    json["bullets_earned"] = stats.BulletsEarned;
    json["bullets_spent"] = stats.BulletsSpent;
    json["crystals_earned"] = stats.CrystalsEarned;
    json["crystals_spent"] = stats.CrystalsSpent;
    json["player_level"] = stats.PlayerLevel;
    // Three decimals keep a tenth of a percent: 0.98765 becomes 0.988.
    json["board_fullness_peak"] = std::round(stats.BoardFullnessPeak * 1000) / 1000;
    json["ads_watched"] = stats.AdsWatched;
    json["stuck_reason"] = stats.StuckReason;
    return json;
}

// Every key read here must be present with a fitting type. An exception thrown on the way reaches
// Finish in RunPool, which reports it with the run's seed.
LevelStats LevelStatsFromJson(const Engine::Json& json) {
    LevelStats stats;
    stats.Level = json.at("level").get<int>();
    stats.Completed = json.at("completed").get<bool>();
    stats.Taps = json.at("taps").get<int>();
    stats.Merges = json.at("merges").get<int>();
    stats.Claims = json.at("claims").get<int>();
    stats.Collects = json.at("collects").get<int>();
    stats.Sold = json.at("sold").get<int>();
    stats.StoredInBackpack = json.at("stored_in_backpack").get<int>();
    stats.TakenFromBackpack = json.at("taken_from_backpack").get<int>();
    stats.BackpackSlotsBought = json.at("backpack_slots_bought").get<int>();
    stats.GiftsTaken = json.at("gifts_taken").get<int>();
    stats.Bought = json.at("bought").get<int>();
    stats.EnergySpent = json.at("energy_spent").get<int>();
    stats.EnergyEarned = json.at("energy_earned").get<int>();
    stats.SecondsTotal = json.at("seconds_total").get<double>();
    stats.SecondsWaitedEnergy = json.at("seconds_waited_energy").get<double>();
    stats.SecondsWaitedRecharge = json.at("seconds_waited_recharge").get<double>();
    stats.BulletsEarned = json.at("bullets_earned").get<int>();
    stats.BulletsSpent = json.at("bullets_spent").get<int>();
    stats.CrystalsEarned = json.at("crystals_earned").get<int>();
    stats.CrystalsSpent = json.at("crystals_spent").get<int>();
    stats.PlayerLevel = json.at("player_level").get<int>();
    stats.BoardFullnessPeak = json.at("board_fullness_peak").get<double>();
    stats.AdsWatched = json.at("ads_watched").get<int>();
    stats.StuckReason = json.at("stuck_reason").get<std::string>();
    return stats;
}

Engine::Json ToJson(const RunResult& run) {
    Engine::Json json;
    json["seed"] = run.Seed;
    // Derived from the last level and not read back; Stuck() works it out again from Levels.
    json["completed"] = !run.Stuck();
    json["cpu_seconds"] = std::round(run.CpuSeconds * 1000) / 1000;
    json["frames"] = run.Frames;
    // Starts as an array so that a run without levels still writes a list.
    Engine::Json levels = Engine::Json::array();
    for (const LevelStats& level : run.Levels) levels.push_back(ToJson(level));
    json["levels"] = std::move(levels);
    return json;
}

RunResult RunResultFromJson(const Engine::Json& json) {
    RunResult run;
    run.Seed = json.at("seed").get<unsigned>();
    run.CpuSeconds = json.at("cpu_seconds").get<double>();
    run.Frames = json.at("frames").get<long long>();
    // The order of the levels has to survive, because Stuck() looks only at the last one.
    for (const Engine::Json& level : json.at("levels")) run.Levels.push_back(LevelStatsFromJson(level));
    return run;
}

} // namespace Sim
