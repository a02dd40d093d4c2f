/*
 * Plays the game level by level with the bot and gathers statistics for each level.
 * CampaignRun::Play sets up the driver, the bot and a BalanceWatch, then for each level points the
 * watch at a new LevelStats and lets a LevelPlay run the loop of asking Bot::Next and carrying out
 * the move. LevelPlay counts moves while the watch counts balance changes into the same
 * LevelStats. The run ends after the last wanted level or at the first level that is not won; a
 * screen that fails to open throws instead.
 */
#include "CampaignRun.h"

#include "GameDriver.h"
#include "PlayerPace.h"

#include "core/board/Board.h"
#include "core/levels/LevelMediator.h"
#include "engine/events/Event.h"
#include "services/levelup/ILevelUpService.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/CrystalsProgress.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "ui/windows/WindowOrdersCompleted.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>

namespace Sim {

namespace {

// Processor time of the whole process, all threads together. It has nothing to do with the game's
// own clock.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Counts what the balances gain and lose into the level being played.
class BalanceWatch {
public:
    // The balances are read before subscribing, so the first change is measured against real
    // values and not against zero. The handler captures this, so the object must stay where it was
    // built.
    explicit BalanceWatch(Services::IResourcesStorageService& resources) : _resources(resources) {
        Read(_energy, _bullets, _crystals);
        _changed = resources.Changed.Subscribe([this] { OnChanged(); });
    }
    // The pointer is borrowed and must stay valid until the next call replaces it. With null,
    // changes are still followed but counted nowhere.
    void CountInto(LevelStats* stats) { _stats = stats; }

private:
    void Read(int& energy, int& bullets, int& crystals) const {
        energy = _resources.Value<Services::EnergyProgress>();
        bullets = _resources.Value<Services::BulletsProgress>();
        crystals = _resources.Value<Services::CrystalsProgress>();
    }
    // Gains and losses add up separately and do not cancel out: 50 to 42 adds 8 to spent, and 42
    // to 62 then adds 20 to earned. Several changes within one notification count as their net
    // amount.
    static void Count(int before, int after, int& earned, int& spent) {
        if (after > before) earned += after - before;
        if (after < before) spent += before - after;
    }
    void OnChanged() {
        int energy = 0, bullets = 0, crystals = 0;
        Read(energy, bullets, crystals);
        if (_stats) {
            Count(_energy, energy, _stats->EnergyEarned, _stats->EnergySpent);
            Count(_bullets, bullets, _stats->BulletsEarned, _stats->BulletsSpent);
            Count(_crystals, crystals, _stats->CrystalsEarned, _stats->CrystalsSpent);
        }
        // Updated even when nothing is being counted; otherwise a change between two levels would
        // be charged to the next one.
        _energy = energy;
        _bullets = bullets;
        _crystals = crystals;
    }

    Services::IResourcesStorageService& _resources;
    LevelStats* _stats = nullptr;
    int _energy = 0;
    int _bullets = 0;
    int _crystals = 0;
    Engine::Connection _changed;
};

// Plays the game screen's level until it is won or the bot is stuck.
class LevelPlay {
public:
    LevelPlay(GameDriver& game, const Bot& bot, const CampaignRun::Setup& setup, LevelStats& stats)
        : _game(game), _bot(bot), _setup(setup), _stats(stats) {}

    // True when the level was won; otherwise the stats say why not.
    bool Run() {
        // Game time, so the waits spent away count toward the level's limit.
        double start = _game.Now();
        int moves = 0;
        int refused = 0;
        while (!Mediator().LevelCompleted()) {
            // Blocked input costs no move. After it clears, the loop starts over, because the
            // level may have been completed meanwhile.
            if (_game.InputBlocked()) {
                if (!_game.PlayUntil([this] { return !_game.InputBlocked(); }, 30))
                    return Stuck("a window stays open or touches stay held");
                continue;
            }
            // Refused moves count too. With a limit of 1000, the 1001st attempt ends the level.
            if (++moves > _setup.MaxMovesPerLevel)
                return Stuck("not won within " + std::to_string(_setup.MaxMovesPerLevel) + " moves");
            if (_game.Now() - start > _setup.MaxSecondsPerLevel)
                return Stuck("not won within " + std::to_string(static_cast<int>(_setup.MaxSecondsPerLevel / 86400)) + " days");
            BotMove move = _bot.Next();
            if (move.What == BotMove::Kind::Stuck) return Stuck(move.Reason);
            if (Do(move)) {
                // Only refusals in a row count. Forty of them are each followed by half a second
                // of play, about 20 seconds in all, and the 41st gives up.
                refused = 0;
            } else if (++refused > 40) {
                return Stuck("the game keeps refusing the bot's move");
            } else {
                // An item still in its animation; a moment later it moves.
                _game.Play(0.5);
            }
            NoteFullness();
        }
        return true;
    }

private:
    Core::LevelMediator& Mediator() const { return *_game.Screen().Mediator; }

    // Builds the report and returns false so that Run can return it directly. The unreachable item
    // is added only when it is not already the reason, as it can be when the bot itself reported
    // Stuck.
    bool Stuck(const std::string& why) {
        std::string unreachable = _bot.UnreachableOrderItem();
        _stats.StuckReason = unreachable.empty() || why == unreachable ? why : why + "; " + unreachable;
        _stats.StuckReason += " (" + _bot.DescribeState() + ")";
        return false;
    }

    // Returns whether the move took effect, which drives the refusal count in Run. Counters rise
    // only after the game has accepted the move.
    bool Do(const BotMove& move) {
        switch (move.What) {
        case BotMove::Kind::ClaimPlayerLevel: return _game.ClaimPlayerLevel();
        case BotMove::Kind::ClaimOrder:
            if (!_game.Claim(*move.Order)) return false;
            ++_stats.Claims;
            return true;
        case BotMove::Kind::Merge: {
            const Core::FacadeItemData* target = _game.Screen().Board->Grid().At(move.To);
            if (!target) return false;
            // A copy, because the drag may change or replace the item the pointer refers to.
            Core::ItemData before = target->ItemData();
            if (!_game.Drag(move.From, move.To)) return false;
            // Merged: the next item of the chain stands where the twin stood.
            const Core::FacadeItemData* after = _game.Screen().Board->Grid().At(move.To);
            // An accepted drag that leaves the same item on the target merged nothing and is
            // reported as refused.
            bool merged = after && !after->ItemData().IsSame(before);
            if (merged) ++_stats.Merges;
            return merged;
        }
        case BotMove::Kind::Collect:
            if (!_game.Collect(move.From)) return false;
            ++_stats.Collects;
            return true;
        case BotMove::Kind::TapGenerator:
            if (!_game.TapGenerator(move.From)) return false;
            ++_stats.Taps;
            return true;
        case BotMove::Kind::StoreInBackpack:
            if (!_game.StoreInBackpack(move.From)) return false;
            ++_stats.StoredInBackpack;
            return true;
        case BotMove::Kind::BuyBackpackSlot:
            if (!_game.BuyBackpackSlot()) return false;
            ++_stats.BackpackSlotsBought;
            return true;
        case BotMove::Kind::TakeFromBackpack:
            if (!_game.TakeFromBackpack(move.Offer)) return false;
            ++_stats.TakenFromBackpack;
            return true;
        case BotMove::Kind::DragFromBackpack: {
            const Core::FacadeItemData* target = _game.Screen().Board->Grid().At(move.To);
            if (!target) return false;
            Core::ItemData before = target->ItemData();
            if (!_game.DragFromBackpack(move.Offer, move.To)) return false;
            ++_stats.TakenFromBackpack;
            // Here the item has left the backpack either way, so the move succeeds and the
            // comparison only decides whether a merge is counted.
            const Core::FacadeItemData* after = _game.Screen().Board->Grid().At(move.To);
            if (after && !after->ItemData().IsSame(before)) ++_stats.Merges;
            return true;
        }
        case BotMove::Kind::TakeGift:
            if (!_game.TakeGift()) return false;
            ++_stats.GiftsTaken;
            return true;
        case BotMove::Kind::BuyFromShop: {
            // The offers are read before buying, since the list may look different afterwards. The
            // bounds check covers an index that no longer fits.
            std::vector<GameDriver::ShopOffer> offers = _game.ShopOffers();
            bool forAd = move.Offer < offers.size() && offers[move.Offer].ForAdvertisement;
            if (!_game.BuyShopOffer(move.Offer)) return false;
            ++_stats.Bought;
            if (forAd) ++_stats.AdsWatched;
            return true;
        }
        case BotMove::Kind::Sell:
            if (!_game.Sell(move.From)) return false;
            ++_stats.Sold;
            return true;
        // Waits cannot be refused. The planned seconds are kept apart by cause, which shows what
        // held the level up.
        case BotMove::Kind::WaitForEnergy:
            _game.Away(move.Seconds);
            _stats.SecondsWaitedEnergy += move.Seconds;
            return true;
        case BotMove::Kind::WaitForRecharge:
            _game.Away(move.Seconds);
            _stats.SecondsWaitedRecharge += move.Seconds;
            return true;
        case BotMove::Kind::Stuck: return false;
        }
        return false;
    }

    void NoteFullness() {
        // A move can lead away from the game screen, and the board is read only while that screen
        // is open.
        if (!_game.OnGameScreen()) return;
        const Core::BoardGrid& grid = _game.Screen().Board->Grid();
        double open = static_cast<double>(grid.IncludedCells().size());
        if (open <= 0) return;
        // The share of open cells in use: 50 open cells with 5 empty give 1 - 5 / 50 = 0.9. The
        // check above avoids a division by zero.
        double full = 1 - static_cast<double>(grid.EmptyIncludedCells().size()) / open;
        _stats.BoardFullnessPeak = std::max(_stats.BoardFullnessPeak, full);
    }

    GameDriver& _game;
    const Bot& _bot;
    const CampaignRun::Setup& _setup;
    LevelStats& _stats;
};

} // namespace

RunResult CampaignRun::Play(const Setup& setup) {
    double cpuStart = CpuSeconds();
    RunResult result;
    result.Seed = setup.Seed;

    GameDriver::Setup driverSetup;
    driverSetup.Seed = setup.Seed;
    driverSetup.ClockStart = ClockStart;
    driverSetup.FrameStep = setup.FrameStep;
    driverSetup.Tables = setup.Tables;
    GameDriver game(driverSetup);
    game.Start();
    // Advertisements are watched only when allowed: the level-complete bonus then pays as
    // if one was watched to the end.
    if (setup.AllowAds) UI::WindowOrdersCompleted::RewardedAd() = [](std::function<void()> onRewarded) { onRewarded(); };
    BotRules rules = setup.Rules;
    rules.AllowAds = setup.AllowAds;
    Bot bot(game, rules);
    // Created after Start, so the opening balances are the baseline and not something earned.
    BalanceWatch balances(game.Resources());

    int levels = game.StaticData().GameLevelsDB().TotalLevelsCount();
    // Zero or less means every level in the table, and a number beyond the table is cut to its
    // size: 200 with 120 levels gives 120.
    int last = setup.LastLevel > 0 ? std::min(setup.LastLevel, levels) : levels;
    while (true) {
        LevelStats stats;
        // Attached before the level is entered, so balance changes on the way in belong to this
        // level.
        balances.CountInto(&stats);
        double start = game.Now();
        if (game.OnLevelMap() && !game.EnterLevelFromMap()) throw std::runtime_error("the level map did not open the next level");
        if (!game.OnGameScreen()) throw std::runtime_error("the game screen did not open");
        stats.Level = game.Screen().Mediator->CurrentGameLevel();
        // Already past the last wanted level: leaves without recording an entry.
        if (stats.Level > last) break;

        LevelPlay play(game, bot, setup, stats);
        stats.Completed = play.Run();
        if (stats.Completed) {
            bool adWatched = false;
            if (!game.LeaveCompletedLevel(setup.AllowAds, adWatched))
                throw std::runtime_error("level " + std::to_string(stats.Level) +
                                         " was won but its window did not lead to the map");
            stats.AdsWatched += adWatched ? 1 : 0;
        }
        stats.PlayerLevel = game.LevelUp().CurrentSavedLevel();
        // Covers entering the level and leaving its window as well as the play itself.
        stats.SecondsTotal = game.Now() - start;
        balances.CountInto(nullptr);
        // Levels before FirstLevel are played but not recorded, unless one fails. With FirstLevel
        // 10 and a stuck level 4, the result holds level 4 alone, so the reason is not lost.
        if (stats.Level >= setup.FirstLevel || !stats.Completed) result.Levels.push_back(stats);
        if (!stats.Completed || stats.Level >= last) break;
    }
    result.CpuSeconds = CpuSeconds() - cpuStart;
    result.Frames = game.Frames();
    // Called after the processor time and frames are taken, so its work is not measured, and while
    // the game still exists.
    if (setup.AtEnd) setup.AtEnd(game);
    return result;
}

} // namespace Sim
