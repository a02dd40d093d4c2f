#pragma once

#include "BoardPicture.h"

#include "core/generators/GeneratorEnergyPolicy.h"
#include "data/items/Vector2Int.h"

#include <optional>
#include <string>
#include <vector>

namespace Data {
class MultipleItemsTaskProgress;
}

namespace Sim {

class GameDriver;

// What the bot does next.
struct BotMove {
    enum class Kind {
        ClaimPlayerLevel,
        ClaimOrder,
        Merge,
        Collect,
        TakeFromBackpack,
        DragFromBackpack,
        TakeGift,
        BuyFromShop,
        TapGenerator,
        StoreInBackpack,
        BuyBackpackSlot,
        Sell,
        WaitForEnergy,
        WaitForRecharge,
        Stuck,
    };
    Kind What = Kind::Stuck;
    Core::Vector2Int From{};
    Core::Vector2Int To{};
    Data::MultipleItemsTaskProgress* Order = nullptr;
    // How long to stay away, for the waits.
    double Seconds = 0;
    // The shop's offer to buy, or the backpack's slot to take out (newest first).
    std::size_t Offer = 0;
    // Why it is stuck.
    std::string Reason;

    static BotMove Of(Kind what, Core::Vector2Int from = {}, Core::Vector2Int to = {}) {
        BotMove move;
        move.What = what;
        move.From = from;
        move.To = to;
        return move;
    }
};

struct BotRules {
    // Out of energy, the player comes back once this much has refilled.
    int ReturnEnergy = 10;
    // Offers for an advertisement are taken too.
    bool AllowAds = false;
};

// The greedy player. In this order it:
//  1. claims a player level when experience has reached one;
//  2. claims a collected order (the strip's first);
//  3. merges a pair that moves toward an open order (the pair nearest the requested item),
//     on the board, then a stored item dragged out of the backpack onto its board twin;
//  4. takes out of the backpack an item an open order asks for, when a cell is free;
//  5. merges any other pair (webbed twins first, then generators and their parts, resources
//     and the lowest items); it never merges away an item an open order counts;
//  6. collects resource items, and takes a gift from the gift box when a cell is free;
//  7. taps the generator whose products an open order needs (the best one of that
//     category that is charged), if energy allows; else the energy generator (free) below
//     100 energy; else an experience or bullets generator;
//     when such a tap has no free cell, it stores in the backpack a spare generator or
//     generator part (they cannot be sold; the best generator of each category stays), or
//     an item of a chain an open order still needs higher up; with the backpack full it buys
//     its next slot for bullets when the item cannot be sold; else it sells the cheapest
//     item no order counts (building blocks of open orders last);
//  8. with only a wait left (energy or a recharge), buys from the shop's offers an item an
//     open order asks for (or the highest one of its chain below it) when its bullets suffice
//     (the advertisement's offer only when allowed);
//  9. waits, away from the game, for energy (until `ReturnEnergy` has refilled) or for the
//     recharge of a generator an order needs, whichever comes first;
// 10. else it is stuck: no move, no energy, no recharge and no gift in sight.
// It never pays real money and watches no advertisement unless allowed.
class Bot {
public:
    Bot(GameDriver& game, BotRules rules);

    BotMove Next() const;
    // The open orders, the board and the balances in one line, for a stuck report.
    std::string DescribeState() const;
    // Why the open orders cannot be finished, as far as the board shows: the first order
    // item nothing on the board can make; empty when every item could still be made.
    std::string UnreachableOrderItem() const;

private:
    std::optional<BotMove> ClaimMove(const BoardPicture& board) const;
    std::optional<BotMove> MergeTowardOrders(const BoardPicture& board) const;
    std::optional<BotMove> MergeAnyPair(const BoardPicture& board) const;
    std::optional<BotMove> BackpackMove(const BoardPicture& board) const;
    std::optional<BotMove> CollectMove(const BoardPicture& board) const;
    std::optional<BotMove> ShopMove(const BoardPicture& board) const;
    std::optional<BotMove> GeneratorMove(const BoardPicture& board, std::optional<BotMove>& wait) const;
    std::optional<BotMove> FreeCellMove(const BoardPicture& board) const;
    std::optional<BotMove> PairOf(const BoardPicture& board, const Core::ItemData& item) const;
    double SecondsUntilEnergy(int energy) const;

    GameDriver& _game;
    BotRules _rules;
    Core::GeneratorEnergyPolicy _energyPolicy;
};

} // namespace Sim
