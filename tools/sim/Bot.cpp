/*
 * Picks the next single move of an automatic player from a snapshot of the board and the open
 * orders. Next takes one BoardPicture, hands it to the private move finders in a fixed order and
 * returns the first move found, so an earlier finder outranks every later one. The finders only
 * describe a move; the caller carries it out and asks again, which starts from a fresh picture. A
 * wait found by GeneratorMove is held back until ShopMove has had its turn. UnreachableOrderItem
 * and DescribeState take pictures of their own, because they are also called outside Next to
 * explain a stuck run.
 */
#include "Bot.h"

#include "GameDriver.h"

#include "core/generators/Generator.h"
#include "data/items/ItemDataExtension.h"
#include "data/progress/MultipleItemsTaskProgress.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "services/levelup/ILevelUpService.h"
#include "services/merge/IMergePolicy.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/CrystalsProgress.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/GeneratorConfig.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/staticdata/tables/ItemConfig.h"
#include "services/staticdata/tables/ItemConfigsDB.h"
#include "ui/hud/EnergyTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace Sim {

namespace {

using Piece = BoardPicture::Piece;

std::string Id(const Core::ItemData& item) { return Core::ItemDataExtension::ID(item); }

std::string CategoryName(int category) { return Core::ItemDataExtension::CategoryName(category).value_or("?"); }

// The type test matters: GeneratorMove applies IsResource to generators as well, and those must
// not be collected like a resource item.
bool IsStandardResource(const Core::ItemData& item) {
    return item.ItemType() == Core::ItemType::Standard && Core::ItemDataExtension::IsResource(item);
}

// The items FreeCellMove may sell or store as building blocks; resources, generators and generator
// parts are kept out.
bool IsRegularStandard(const Core::ItemData& item) {
    return item.ItemType() == Core::ItemType::Standard && !Core::ItemDataExtension::IsResource(item);
}

// The same kind and number, webbed or not.
Core::ItemData Unlocked(const Core::ItemData& item) { return Core::ItemDataExtension::With(item, false); }

} // namespace

// The bot holds a reference to the game, so the game must outlive it.
Bot::Bot(GameDriver& game, BotRules rules) : _game(game), _rules(rules), _energyPolicy(game.Resources()) {}

// The order of the calls below is the bot's priority list. The result describes the board as it is
// now and should be carried out before anything else changes cells, orders or backpack slots.
BotMove Bot::Next() const {
    BoardPicture board = BoardPicture::Take(_game);
    if (_game.LevelUp().CanClaimLevel()) return BotMove::Of(BotMove::Kind::ClaimPlayerLevel);
    if (auto move = ClaimMove(board)) return *move;
    if (auto move = MergeTowardOrders(board)) return *move;
    if (auto move = BackpackMove(board)) return *move;
    if (auto move = MergeAnyPair(board)) return *move;
    if (auto move = CollectMove(board)) return *move;
    if (board.FreeCells > 0 && _game.CanTakeGift()) return BotMove::Of(BotMove::Kind::TakeGift);
    // A second result of GeneratorMove: it is filled when the only thing left to do for the orders
    // is to let time pass, and it is returned only if the shop has nothing to buy.
    std::optional<BotMove> wait;
    if (auto move = GeneratorMove(board, wait)) return *move;
    // Only a wait is left: bullets can spare it.
    if (auto move = ShopMove(board)) return *move;
    if (wait) return *wait;
    // A default BotMove already has the kind Stuck, so only the reason is filled in, the most
    // specific one first.
    BotMove stuck;
    std::string unreachable = UnreachableOrderItem();
    if (!unreachable.empty())
        stuck.Reason = unreachable;
    else if (board.FreeCells == 0)
        stuck.Reason = "the board is full and nothing on it merges, is collected, goes into the backpack or sells";
    else
        stuck.Reason = "no move: no generator an order needs is charged or recharging";
    return stuck;
}

std::optional<BotMove> Bot::ClaimMove(const BoardPicture& board) const {
    for (Data::MultipleItemsTaskProgress* order : board.Orders)
        if (order->AllCollected()) {
            BotMove move = BotMove::Of(BotMove::Kind::ClaimOrder);
            move.Order = order;
            return move;
        }
    return std::nullopt;
}

// A pair of that kind: an unlocked item dragged onto a webbed twin first (it frees the
// twin), else onto an unlocked one; never using items the open orders count on.
std::optional<BotMove> Bot::PairOf(const BoardPicture& board, const Core::ItemData& item) const {
    // Pointers into board.Pieces; they stay valid because the picture is const here and outlives
    // the call.
    std::vector<const Piece*> unlocked;
    std::vector<const Piece*> locked;
    for (const Piece& piece : board.Pieces) {
        // The lock does not matter for this match; it decides on the next line which role the
        // piece can play.
        if (!piece.Item.IsSame(item)) continue;
        (piece.Item.IsLocked() ? locked : unlocked).push_back(&piece);
    }
    // A webbed piece is only ever a target, so without an unlocked one there is nothing to drag,
    // however many webbed twins there are.
    if (unlocked.empty()) return std::nullopt;
    Core::ItemData result;
    // Asks whether the kind merges with itself at all. The merged item written to result is not
    // used.
    if (!_game.MergePolicy().ItemsCanBeMerge(unlocked.front()->Item, unlocked.front()->Item, result)) return std::nullopt;
    // Orders count unlocked standard items only.
    int spare = item.ItemType() == Core::ItemType::Standard ? board.Spare(Unlocked(item)) : static_cast<int>(unlocked.size());
    // The mover comes from the back of the list and the unlocked target from the front, so with
    // two or more unlocked pieces they are different cells.
    const Piece* mover = unlocked.back();
    // Merging onto a webbed twin uses up one unlocked item, merging two unlocked ones uses up two,
    // hence the different limits. With three unlocked items and orders asking for two, spare is 1:
    // the webbed merge is allowed, the unlocked pair is not.
    if (!locked.empty() && spare >= 1) return BotMove::Of(BotMove::Kind::Merge, mover->Cell, locked.front()->Cell);
    if (unlocked.size() >= 2 && spare >= 2) return BotMove::Of(BotMove::Kind::Merge, mover->Cell, unlocked.front()->Cell);
    return std::nullopt;
}

// Goes through the missing items in order and, for each, down its chain. For a wanted item of
// number 5 it tries pairs of number 4, then 3, 2 and 1, and returns the first pair PairOf allows.
std::optional<BotMove> Bot::MergeTowardOrders(const BoardPicture& board) const {
    for (const BoardPicture::Missing& missing : board.Missings) {
        const Core::ItemData& wanted = missing.Item;
        if (wanted.ItemType() != Core::ItemType::Standard) continue;
        // The nearest step first: two of the item just below make the wanted one.
        for (int number = wanted.Number() - 1; number >= 1; --number)
            if (auto move = PairOf(board, Core::ItemDataExtension::With(wanted, number))) return move;
    }
    return std::nullopt;
}

// The backpack's items that help now: one an open order asks for goes to a free cell; one
// that merges with its twin on the board is dragged onto it, first toward an open order,
// then a generator or generator part (they never sell, so they wait there for a twin).
std::optional<BotMove> Bot::BackpackMove(const BoardPicture& board) const {
    // Positions in this list become BotMove::Offer, so the move is only good while the backpack
    // keeps this order.
    std::vector<Core::ItemData> stored = _game.BackpackItems();
    if (stored.empty()) return std::nullopt;
    auto storedAt = [&stored](const Core::ItemData& kind) -> std::optional<std::size_t> {
        // Compares the full item, unlike the IsSame matches on the board, so callers pass an
        // unlocked kind to find an unlocked stored item.
        for (std::size_t i = 0; i < stored.size(); ++i)
            if (stored[i] == kind) return i;
        return std::nullopt;
    };
    // A board twin to drop it on: a webbed one first (it frees it), else one no order counts.
    auto twinOf = [&](const Core::ItemData& kind) -> std::optional<Core::Vector2Int> {
        Core::ItemData result;
        if (!_game.MergePolicy().ItemsCanBeMerge(kind, kind, result)) return std::nullopt;
        std::optional<Core::Vector2Int> unlocked;
        for (const Piece& piece : board.Pieces) {
            if (!piece.Item.IsSame(kind)) continue;
            // A webbed twin ends the search at once, even if an unlocked one was noted earlier. It
            // needs no spare check, since orders do not count webbed items.
            if (piece.Item.IsLocked()) return piece.Cell;
            if (!unlocked) unlocked = piece.Cell;
        }
        // The merge would use up the unlocked board item, so one must be spare. Generators and
        // parts skip this check because orders count standard items only.
        if (unlocked && kind.ItemType() == Core::ItemType::Standard && board.Spare(kind) < 1) return std::nullopt;
        return unlocked;
    };
    // The source is a backpack slot, not a cell, so From stays at its default and the slot travels
    // in Offer.
    auto drag = [](std::size_t index, Core::Vector2Int to) {
        BotMove move = BotMove::Of(BotMove::Kind::DragFromBackpack, {}, to);
        move.Offer = index;
        return move;
    };
    for (const BoardPicture::Missing& missing : board.Missings) {
        const Core::ItemData& wanted = missing.Item;
        if (wanted.ItemType() != Core::ItemType::Standard) continue;
        // Taking an item out needs an empty cell. The drags below land on an occupied cell and
        // therefore still work on a full board.
        if (auto index = storedAt(Unlocked(wanted)); index && board.FreeCells > 0) {
            BotMove move = BotMove::Of(BotMove::Kind::TakeFromBackpack);
            move.Offer = *index;
            return move;
        }
        for (int number = wanted.Number() - 1; number >= 1; --number) {
            Core::ItemData kind = Core::ItemDataExtension::With(Unlocked(wanted), number);
            if (auto index = storedAt(kind))
                if (auto twin = twinOf(kind)) return drag(*index, *twin);
        }
    }
    // Runs only after no missing item could be helped, so a stored generator or part never goes
    // ahead of an order.
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (stored[i].ItemType() != Core::ItemType::Standard && !stored[i].IsLocked())
            if (auto twin = twinOf(stored[i])) return drag(i, *twin);
    return std::nullopt;
}

std::optional<BotMove> Bot::MergeAnyPair(const BoardPicture& board) const {
    // Each kind once, webbed twins first, then generators and their parts, then resources,
    // then the lowest items.
    std::vector<Core::ItemData> kinds;
    // Collects the kinds in grid order of first appearance. The web is stripped first, so a webbed
    // and a free twin count as one kind.
    for (const Piece& piece : board.Pieces) {
        Core::ItemData kind = Unlocked(piece.Item);
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    auto hasWebbedTwin = [&board](const Core::ItemData& kind) {
        return std::any_of(board.Pieces.begin(), board.Pieces.end(),
                           [&kind](const Piece& piece) { return piece.Item.IsLocked() && piece.Item.IsSame(kind); });
    };
    // A lower rank is tried earlier. The web test comes first, so a kind with a webbed twin
    // outranks the others whatever its type.
    auto rank = [&](const Core::ItemData& kind) {
        if (hasWebbedTwin(kind)) return 0;
        if (kind.ItemType() != Core::ItemType::Standard) return 1;
        if (Core::ItemDataExtension::IsResource(kind)) return 2;
        return 3;
    };
    // Within a rank the lower number goes first, and the stable sort keeps grid order for ties, so
    // the same board gives the same choice. A webbed kind of number 4 comes before a generator of
    // number 1, and that before a standard item of number 1.
    std::stable_sort(kinds.begin(), kinds.end(), [&](const Core::ItemData& a, const Core::ItemData& b) {
        int ra = rank(a), rb = rank(b);
        if (ra != rb) return ra < rb;
        return a.Number() < b.Number();
    });
    // Many kinds have no pair or nothing to spare; PairOf rejects those and the next kind is
    // tried.
    for (const Core::ItemData& kind : kinds)
        if (auto move = PairOf(board, kind)) return move;
    return std::nullopt;
}

std::optional<BotMove> Bot::CollectMove(const BoardPicture& board) const {
    for (const Piece& piece : board.Pieces)
        if (IsStandardResource(piece.Item) && !piece.Item.IsLocked()) return BotMove::Of(BotMove::Kind::Collect, piece.Cell);
    return std::nullopt;
}

// Has two results. The return value is a tap, or a move that makes room for one; wait is set only
// when neither is possible and time will bring energy or a charge. If wait stays empty too, no
// generator can help.
std::optional<BotMove> Bot::GeneratorMove(const BoardPicture& board, std::optional<BotMove>& wait) const {
    const Services::GeneratorsDB& generators = _game.StaticData().GeneratorsDB();
    int energy = _game.Resources().Value<Services::EnergyProgress>();
    // Webbed generators can neither be tapped nor waited for.
    auto usable = [](const Piece& piece) { return piece.Generator && !piece.Item.IsLocked(); };
    std::optional<Core::Vector2Int> tap;

    // What an order needs, in the strip's order.
    bool energyShort = false;
    // Infinity stands for "no recharge to wait for", so std::min needs no special first case and
    // isfinite tells later whether one was found.
    double recharge = std::numeric_limits<double>::infinity();
    // Stops at the first missing item that has a generator ready. Shortages noted for earlier
    // items matter only if no tap comes of it.
    for (const BoardPicture::Missing& missing : board.Missings) {
        if (missing.Item.ItemType() != Core::ItemType::Standard) continue;
        const Piece* best = nullptr;
        for (const Piece& piece : board.Pieces) {
            if (!usable(piece)) continue;
            if (!BoardPicture::Makes(generators.GetGeneratorConfig(piece.Item), missing.Item.Category(), missing.Item.Number()))
                continue;
            // An empty generator is checked before its cost, so it adds to the recharge wait and
            // not to the energy shortage.
            if (piece.Generator->IsOutOfItems()) {
                // One whose time is up recharges on the game's next frame.
                double left = piece.Generator->IsTickingForAutoRecharge() ? piece.Generator->LeftSecondsToAutoRecharge() : 0;
                recharge = std::min(recharge, left);
                continue;
            }
            // Remembered rather than dropped: this generator is charged, so energy is the only
            // thing it waits for.
            if (_energyPolicy.EnergyCost(piece.Item) > energy) {
                energyShort = true;
                continue;
            }
            // Prefers the highest number; the strict comparison leaves the first one in grid order
            // on a tie.
            if (!best || piece.Item.Number() > best->Item.Number()) best = &piece;
        }
        if (best) {
            tap = best->Cell;
            break;
        }
    }
    // The free energy generator; then experience and bullets generators.
    if (!tap && energy < UI::EnergyTimer::EnergyMax)
        for (const Piece& piece : board.Pieces)
            if (usable(piece) && !piece.Generator->IsOutOfItems() && _energyPolicy.EnergyCost(piece.Item) == 0) {
                tap = piece.Cell;
                break;
            }
    if (!tap)
        for (const Piece& piece : board.Pieces)
            if (usable(piece) && !piece.Generator->IsOutOfItems() && Core::ItemDataExtension::IsResource(piece.Item) &&
                _energyPolicy.EnergyCost(piece.Item) <= energy) {
                tap = piece.Cell;
                break;
            }

    // On a full board the move that frees a cell is returned in place of the tap, and the tap is
    // chosen again on a later call. If no cell can be freed, control goes on to the waits.
    if (tap) {
        if (board.FreeCells > 0) return BotMove::Of(BotMove::Kind::TapGenerator, *tap);
        if (auto free = FreeCellMove(board)) return free;
    }
    // The target is capped at EnergyMax, so a large ReturnEnergy does not ask for more than the
    // timer's limit.
    double forEnergy = energyShort ? SecondsUntilEnergy(std::min(_rules.ReturnEnergy, UI::EnergyTimer::EnergyMax))
                                   : std::numeric_limits<double>::infinity();
    if (std::isfinite(forEnergy) || std::isfinite(recharge)) {
        // The shorter wait decides, and a tie counts as waiting for energy. With 90.2 seconds for
        // energy and 40.5 for a recharge, the move is WaitForRecharge for 41 + 1 = 42 seconds.
        BotMove move = BotMove::Of(forEnergy <= recharge ? BotMove::Kind::WaitForEnergy : BotMove::Kind::WaitForRecharge);
        // A second more, so the timer has surely passed when the game looks again.
        move.Seconds = std::ceil(std::min(forEnergy, recharge)) + 1;
        wait = move;
    }
    return std::nullopt;
}

// Spends bullets only for items the orders still miss, and only with a free cell. The first
// missing item with a suitable offer wins.
std::optional<BotMove> Bot::ShopMove(const BoardPicture& board) const {
    if (board.FreeCells == 0 || board.Missings.empty()) return std::nullopt;
    std::vector<GameDriver::ShopOffer> offers = _game.ShopOffers();
    if (offers.empty()) return std::nullopt;
    int bullets = _game.Resources().Value<Services::BulletsProgress>();
    for (const BoardPicture::Missing& missing : board.Missings) {
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < offers.size(); ++i) {
            const GameDriver::ShopOffer& offer = offers[i];
            if (offer.Left <= 0 || offer.Item.ItemType() != missing.Item.ItemType() || offer.Item.IsLocked()) continue;
            // Items only merge upwards, so an offer above the wanted number is of no use.
            if (offer.Item.Category() != missing.Item.Category() || offer.Item.Number() > missing.Item.Number()) continue;
            // An advertisement's offer depends on the rule alone and its price is not looked at;
            // any other offer must be covered by the bullets at hand.
            if (offer.ForAdvertisement ? !_rules.AllowAds : offer.PriceBullets > bullets) continue;
            // Takes the offer nearest the wanted item: for number 5 with offers of 2, 4 and 6, the
            // 6 is skipped and the 4 beats the 2.
            if (!best || offer.Item.Number() > offers[*best].Item.Number()) best = i;
        }
        if (best) {
            BotMove move = BotMove::Of(BotMove::Kind::BuyFromShop);
            move.Offer = *best;
            return move;
        }
    }
    return std::nullopt;
}

// Room for a tap. A spare generator or generator part (they cannot be sold; the best
// generator of each category stays) goes into the backpack, which buys its next slot for
// bullets when it is full; else an item of a chain an open order still needs higher up
// goes there when it has room; else the cheapest item no order counts is sold (building
// blocks of open orders last).
std::optional<BotMove> Bot::FreeCellMove(const BoardPicture& board) const {
    const Services::ItemConfigsDB& items = _game.StaticData().ItemConfigsDB();
    // Strictly below a missing item of the same category: if number 5 is missing, 1 to 4 are
    // building blocks and 5 itself is not. The item's own type is not tested, so callers pass
    // standard items only.
    auto buildingBlock = [&board](const Core::ItemData& item) {
        return std::any_of(board.Missings.begin(), board.Missings.end(), [&item](const BoardPicture::Missing& missing) {
            return missing.Item.ItemType() == Core::ItemType::Standard && missing.Item.Category() == item.Category() &&
                   item.Number() < missing.Item.Number();
        });
    };
    // Spare means that another unlocked generator of the category is at least as high. Two equal
    // ones are each spare to the other, but only one move is returned per call, so after the first
    // is stored the second no longer counts as spare.
    auto spareGenerator = [&board](const Piece& piece) {
        if (!piece.Generator) return false;
        return std::any_of(board.Pieces.begin(), board.Pieces.end(), [&piece](const Piece& other) {
            return &other != &piece && other.Generator && !other.Item.IsLocked() &&
                   other.Item.Category() == piece.Item.Category() && other.Item.Number() >= piece.Item.Number();
        });
    };
    bool room = _game.BackpackHasRoom();
    for (const Piece& piece : board.Pieces) {
        if (piece.Item.IsLocked()) continue;
        if (piece.Item.ItemType() != Core::ItemType::GeneratorDetail && !spareGenerator(piece)) continue;
        if (room) return BotMove::Of(BotMove::Kind::StoreInBackpack, piece.Cell);
        // With no room, the first candidate is enough to decide on buying a slot. An empty price
        // or too few bullets ends the search, as further candidates would give the same answer,
        // and selling is tried instead.
        std::optional<int> price = _game.BackpackSlotPrice();
        if (price && *price <= _game.Resources().Value<Services::BulletsProgress>())
            return BotMove::Of(BotMove::Kind::BuyBackpackSlot);
        break;
    }
    if (room)
        for (const Piece& piece : board.Pieces)
            if (IsRegularStandard(piece.Item) && !piece.Item.IsLocked() && board.Spare(piece.Item) > 0 &&
                buildingBlock(piece.Item))
                return BotMove::Of(BotMove::Kind::StoreInBackpack, piece.Cell);
    const Piece* cheapest = nullptr;
    // True when a should be sold before b: an item that is no building block goes first, then the
    // one that sells for less. Equal items leave the earlier choice in place.
    auto better = [&](const Piece& a, const Piece& b) {
        bool blockA = buildingBlock(a.Item), blockB = buildingBlock(b.Item);
        if (blockA != blockB) return !blockA;
        return items.GetConfig(a.Item).CostSellBullets() < items.GetConfig(b.Item).CostSellBullets();
    };
    for (const Piece& piece : board.Pieces) {
        // Items the orders count are not for sale, even if that leaves no cell to free.
        if (!IsRegularStandard(piece.Item) || piece.Item.IsLocked() || board.Spare(piece.Item) <= 0) continue;
        if (!cheapest || better(piece, *cheapest)) cheapest = &piece;
    }
    if (!cheapest) return std::nullopt;
    return BotMove::Of(BotMove::Kind::Sell, cheapest->Cell);
}

// Energy is taken to come back one unit per TimerValue from LastTimeEnergyOut. With 3 energy and a
// target of 10, the seventh unit is due at that time plus 7 * TimerValue.
double Bot::SecondsUntilEnergy(int energy) const {
    auto& view = _game.Resources().GetResource<Services::EnergyProgress>();
    int missing = energy - view.Value();
    if (missing <= 0) return 0;
    double dueAt = static_cast<double>(view.LastTimeEnergyOut()) + static_cast<double>(missing) * UI::EnergyTimer::TimerValue;
    // At least one second, so a due time already past still gives the game a moment to add the
    // energy.
    return std::max(1.0, dueAt - _game.Now());
}

std::string Bot::UnreachableOrderItem() const {
    BoardPicture board = BoardPicture::Take(_game);
    const Services::GeneratorsDB& generators = _game.StaticData().GeneratorsDB();
    for (const BoardPicture::Missing& missing : board.Missings) {
        const Core::ItemData& wanted = missing.Item;
        // The charge is not looked at: a generator that is recharging can still make the item
        // later.
        bool made = false;
        for (const Piece& piece : board.Pieces)
            if (piece.Generator && !piece.Item.IsLocked() &&
                BoardPicture::Makes(generators.GetGeneratorConfig(piece.Item), wanted.Category(), wanted.Number()))
                made = true;
        if (made) continue;
        // Without a generator, only what stands on the board can merge up to it: each item
        // is worth 2^(number - 1) of the first item of its chain.
        double worth = 0;
        // Webbed items count as well, since a twin can free them. Items above the wanted number
        // are left out because they cannot be merged down.
        for (const Piece& piece : board.Pieces)
            if (piece.Item.ItemType() == Core::ItemType::Standard && piece.Item.Category() == wanted.Category() &&
                piece.Item.Number() <= wanted.Number())
                worth += std::ldexp(1.0, piece.Item.Number() - 1);
        // For two items of number 3 this is 4 * 2 = 8. A board with one number 3 and one number 2
        // is worth 4 + 2 = 6, so the item is reported.
        double asked = std::ldexp(1.0, wanted.Number() - 1) * missing.Amount;
        // Enough worth only means the item is not ruled out: the sum ignores what other orders
        // take from the same chain.
        if (worth >= asked) continue;
        std::ostringstream text;
        text << "order " << missing.Order->TaskId() << " needs " << Id(wanted) << " (" << missing.Current << " of "
             << missing.Amount << "): no generator on the board makes " << CategoryName(wanted.Category())
             << " items up to it, and the ones standing there do not merge into it";
        return text.str();
    }
    return "";
}

std::string Bot::DescribeState() const {
    BoardPicture board = BoardPicture::Take(_game);
    std::ostringstream text;
    text << "open orders:";
    for (Data::MultipleItemsTaskProgress* order : board.Orders) {
        text << ' ' << order->TaskId() << " [";
        bool first = true;
        for (const auto& requirement : order->SingleTaskProgresses()) {
            text << (first ? "" : ", ") << Id(requirement.TargetItemAmount().ItemData()) << ' ' << requirement.CurrentAmount()
                 << '/' << requirement.TargetItemAmount().Amount();
            first = false;
        }
        text << ']';
    }
    text << "; board " << (board.OpenCells - board.FreeCells) << '/' << board.OpenCells << " cells";
    // The counter picks the separator: the heading before the first generator, a comma before the
    // rest. With no generators the section is left out.
    int generatorsShown = 0;
    for (const Piece& piece : board.Pieces) {
        if (!piece.Generator) continue;
        text << (generatorsShown++ == 0 ? "; generators: " : ", ") << Id(piece.Item)
             << (piece.Item.IsLocked() ? " (webbed)" : "");
        if (!piece.Item.IsLocked() && piece.Generator->IsOutOfItems()) text << " (recharging)";
    }
    auto& resources = _game.Resources();
    text << "; energy " << resources.Value<Services::EnergyProgress>() << ", bullets "
         << resources.Value<Services::BulletsProgress>() << ", crystals " << resources.Value<Services::CrystalsProgress>()
         << ", gift box " << _game.ItemsStorage().GiftCount() << ", backpack " << _game.BackpackItems().size()
         << ", player level " << _game.LevelUp().CurrentSavedLevel();
    return text.str();
}

} // namespace Sim
