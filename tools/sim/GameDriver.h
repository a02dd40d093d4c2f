#pragma once

#include "data/items/ItemData.h"
#include "data/items/Vector2Int.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "services/staticdata/TableTextLoader.h"
#include "ui/screens/GameScreenComposer.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Core {
class BackpackView;
class Board;
class Item;
} // namespace Core

namespace Data {
class MultipleItemsTaskProgress;
}

namespace Engine {
class HeadlessBackend;
}

namespace Infrastructure {
class GameSession;
}

namespace Services {
class IItemsStorageService;
class ILevelUpService;
class IMergePolicy;
class IResourcesStorageService;
class IStaticDataProvider;
} // namespace Services

namespace TovaneUIManagement {
class IScreensService;
class ITouchLocker;
class IWindowsService;
} // namespace TovaneUIManagement

namespace Sim {

// The whole game, started through its composition root over a store in memory, a clock
// that only moves with the game, and the headless backend; and the player's hands on it.
// Every action goes through the game's own objects (the item's button, its drag, the
// orders' claim, the windows) and then lets the game run for the time a player takes.
class GameDriver {
public:
    struct Setup {
        unsigned Seed = 1;
        // Where the wall clock starts, seconds since 1970 of local time.
        double ClockStart = 0;
        // Game time per frame. Coarse frames keep a long campaign cheap; every timer of the
        // game still runs, only in bigger steps. A whole fraction of a second (0.5, 0.25),
        // so that the energy countdown's one-second waits keep to the clock.
        double FrameStep = 0.5;
        // While the game just runs for a player's moment (Play), frames of up to this long,
        // in whole FrameSteps: a second keeps the one-second waits to the clock as well.
        double LongestFrame = 1.0;
        // The tables to play; none: the resources folder.
        const Services::TableTextLoader* Tables = nullptr;
    };

    explicit GameDriver(const Setup& setup);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Start-up until the first screen is shown; throws std::runtime_error when it is not.
    void Start();

    // The game's wall clock.
    double Now() const { return _clock.Now(); }
    // Lets the game run for that long.
    void Play(double seconds);
    // Lets the game run until `done` or `maxSeconds`; true when done.
    bool PlayUntil(const std::function<bool()>& done, double maxSeconds);
    // The player leaves the game for that long and comes back: the game loses focus, the
    // clock moves on with no frames, and the game gets focus again (its catch-ups run).
    void Away(double seconds);

    bool OnGameScreen() const;
    bool OnLevelMap() const;
    // The parts of the game screen on show; only while OnGameScreen().
    const UI::GameScreenComposer::Screen& Screen() const;
    // A window is open or touches are held: the player waits.
    bool InputBlocked() const;

    Services::IResourcesStorageService& Resources() const { return *_resources; }
    Services::ILevelUpService& LevelUp() const { return *_levelUp; }
    const Services::IStaticDataProvider& StaticData() const { return *_staticData; }
    const Services::IMergePolicy& MergePolicy() const { return *_mergePolicy; }
    Services::IItemsStorageService& ItemsStorage() const { return *_itemsStorage; }
    TovaneUIManagement::IWindowsService& Windows() const { return *_windows; }
    // Everything the game has saved so far.
    const Engine::IKeyValueStore& Store() const { return _store; }

    // The player's actions. Each returns whether the game did what was asked.
    // A tap on a generator (selecting it first when needed); true when it produced an item.
    bool TapGenerator(Core::Vector2Int cell);
    // Drags the item of `from` onto `to`.
    bool Drag(Core::Vector2Int from, Core::Vector2Int to);
    // Taps a resource item until it is collected.
    bool Collect(Core::Vector2Int cell);
    // Selects a standard item and sells it from the info panel.
    bool Sell(Core::Vector2Int cell);
    // Presses the claim of a collected order.
    bool Claim(Data::MultipleItemsTaskProgress& order);
    // Opens the player level and closes it again: the next level is claimed.
    bool ClaimPlayerLevel();
    // From the moment the last order is claimed: waits for the level-complete window and
    // closes it (with the extra reward when it is free, or for an advertisement when
    // `watchAds`), then waits for the level map. `adWatched` tells whether one was watched.
    bool LeaveCompletedLevel(bool watchAds, bool& adWatched);
    // On the level map: presses the start button and waits for the game screen.
    bool EnterLevelFromMap();

    // The backpack strip under the board. Room: it is shown, the level still plays, and it
    // holds fewer items than its unlocked slots.
    bool BackpackHasRoom() const;
    // The stored items, newest first (as the strip shows them).
    std::vector<Core::ItemData> BackpackItems() const;
    // Drags the board item of `cell` onto the strip; true when it was stored.
    bool StoreInBackpack(Core::Vector2Int cell);
    // Taps the stored item at `index`: it goes to a random free cell. True when it did.
    bool TakeFromBackpack(std::size_t index);
    // Drags the stored item at `index` out of the strip onto `cell` (its twin there merges
    // with it); true when it left the backpack.
    bool DragFromBackpack(std::size_t index, Core::Vector2Int cell);
    // The next slot's price in bullets; nothing when no more slots are sold.
    std::optional<int> BackpackSlotPrice() const;
    // Opens the backpack window and presses its buy button; true when a slot was added.
    bool BuyBackpackSlot();

    // The gift button is shown (the gift box holds items) and the level still plays.
    bool CanTakeGift() const;
    // Presses the gift button; true when an item came out onto the board.
    bool TakeGift();

    // The shop's item offers as the shop window would show them now (opening it renews
    // them after midnight). Empty when the shop has nothing to offer.
    struct ShopOffer {
        Core::ItemData Item;
        int Left = 0;
        int PriceBullets = 0;
        bool ForAdvertisement = false;
    };
    std::vector<ShopOffer> ShopOffers() const;
    // Opens the shop window, takes the offer at `index` (its buy button; an advertisement's
    // offer as if the advertisement was watched to the end) and closes the window. True
    // when the item came to the board.
    bool BuyShopOffer(std::size_t index);

    long long Frames() const;

private:
    Core::Item* ItemAt(Core::Vector2Int cell) const;
    Core::BackpackView* Backpack() const;
    // The player waits for the item to land (a new one flies in, a merged one grows) before
    // picking it up; true when it can be dragged.
    bool WaitUntilDraggable(Core::Vector2Int cell);
    // Plays until the topmost window is ready for a press: open and no touch held.
    template <typename TWindow>
    TWindow* WaitForWindow();
    void CloseWindow();
    bool PressItem(Core::Item& item);

    Setup _setup;
    Engine::MemoryKeyValueStore _store;
    Engine::ManualClock _clock;
    Engine::StdRandom _random;
    Engine::SystemDeviceInfo _device;
    Engine::HeadlessBackend* _backend = nullptr;
    std::unique_ptr<Infrastructure::GameSession> _session;

    Services::IResourcesStorageService* _resources = nullptr;
    Services::ILevelUpService* _levelUp = nullptr;
    const Services::IStaticDataProvider* _staticData = nullptr;
    const Services::IMergePolicy* _mergePolicy = nullptr;
    Services::IItemsStorageService* _itemsStorage = nullptr;
    TovaneUIManagement::IWindowsService* _windows = nullptr;
    TovaneUIManagement::IScreensService* _screens = nullptr;
    TovaneUIManagement::ITouchLocker* _touchLocker = nullptr;
};

} // namespace Sim
