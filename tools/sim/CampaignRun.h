#pragma once

#include "Bot.h"
#include "LevelStats.h"

#include "services/staticdata/TableTextLoader.h"

#include <functional>

namespace Sim {

class GameDriver;

// One campaign from a new player's store: every game level in turn until the last one
// asked for, or until the bot is stuck on one.
class CampaignRun {
public:
    struct Setup {
        unsigned Seed = 1;
        // The levels reported; the ones before are played too, as a player gets there.
        int FirstLevel = 1;
        int LastLevel = 0; // 0: the campaign's last level
        bool AllowAds = false;
        BotRules Rules;
        double FrameStep = 0.5;
        // The tables to play; none: the game's resources folder.
        const Services::TableTextLoader* Tables = nullptr;
        // A level is stuck when the bot has not finished it within these.
        int MaxMovesPerLevel = 30000;
        double MaxSecondsPerLevel = 30 * 24 * 3600.0;
        // Called once the run is over, with the game still open where it stopped.
        std::function<void(GameDriver&)> AtEnd;
    };

    // Where a new player's clock starts: a Monday morning.
    static constexpr double ClockStart = 1'767'600'000.0;

    static RunResult Play(const Setup& setup);
};

} // namespace Sim
