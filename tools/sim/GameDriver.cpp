/*
 * Runs the whole game without a display and works it through its own buttons, drags and windows.
 * Start builds the session over a store in memory, a clock moved by the frames and a seeded random
 * source, then keeps pointers to the services the other methods use, so it has to come first. An
 * action typically finds its object, acts on it, runs frames for the time a player needs and
 * judges the outcome from the game's state. Frames can remove or replace objects, so items are
 * found anew by cell or index for each action.
 */
#include "GameDriver.h"
#include "ui/tutorials/TutorialOptions.h"

#include "PlayerPace.h"

#include "core/backpack/BackpackView.h"
#include "core/backpack/IBackpackProcessor.h"
#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/generators/Generator.h"
#include "core/info/InfoPanelController.h"
#include "core/info/InfoPanelItem.h"
#include "core/info/SellItemForBulletsButton.h"
#include "core/items/Item.h"
#include "core/items/ItemResource.h"
#include "core/levels/LevelMediator.h"
#include "core/movement/ItemDrag.h"
#include "core/movement/ItemForceMovement.h"
#include "core/movement/ItemSelection.h"
#include "core/tasks/TasksController.h"
#include "data/progress/MultipleItemsTaskProgress.h"
#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "infrastructure/GameBootstrapper.h"
#include "infrastructure/GameSession.h"
#include "infrastructure/registry/GameContext.h"
#include "infrastructure/states/EnterGameSceneState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "services/levelup/ILevelUpService.h"
#include "services/merge/IMergePolicy.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/ItemConfig.h"
#include "services/staticdata/tables/TaskConfig.h"
#include "shop/ItemsForSellMediator.h"
#include "shop/ItemsForSellProvider.h"
#include "ui/hud/GiftButton.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui/shop/ItemForSale.h"
#include "ui/shop/ShopItemsForSale.h"
#include "ui/shop/ShopServices.h"
#include "ui/windows/BackpackWindowBuyCellButton.h"
#include "ui/windows/ShopOpenReason.h"
#include "ui/windows/WindowBackpack.h"
#include "ui/windows/WindowLevelUp.h"
#include "ui/windows/WindowOrdersCompleted.h"
#include "ui/windows/WindowShop.h"
#include "ui_management/ITouchLocker.h"
#include "ui_management/IWindowsService.h"
#include "ui_management/screens/IScreensService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Sim {

namespace {

// Reads the current GameContext, so it has an answer only once the session has been built and its
// services registered.
template <typename T>
T& Require() {
    return Infrastructure::GameContext::Current().Services().Require<T>();
}

} // namespace

// The setup is copied, but its Tables pointer is not owned: the tables have to live at least until
// Start has handed them to the session.
GameDriver::GameDriver(const Setup& setup)
    : _setup(setup), _clock(setup.ClockStart), _random(setup.Seed), _device("sim", "com.dustlantern.sim") {
    // Nothing of the game reaches out: the simulator plays alone.
    _device.ForceOffline(true);
}

// Defined here because the header only forward-declares GameSession, and unique_ptr needs the full
// type to delete it. The session is declared after the store, clock, random source and device, so
// it is destroyed before them.
GameDriver::~GameDriver() = default;

void GameDriver::Start() {
    auto backend = std::make_unique<Engine::HeadlessBackend>(1080, 1920, _setup.FrameStep);
    backend->DriveClock(_clock);
    // The session takes ownership of the backend below. This plain pointer stays behind for
    // changing the frame step and the clock, and is good only as long as the session lives.
    _backend = backend.get();
    Infrastructure::Platform platform{_store, _clock, _random, _device};
    platform.Tables = _setup.Tables;
    // The local ad network answers within the frame: no worker thread to hand every frame's
    // tick to and wait for.
    platform.Outside.Ads.WorkerThread = false;
    _session = std::make_unique<Infrastructure::GameSession>(std::move(backend), platform);
    // The simulated player knows the game: no guided steps.
    _session->Context().State<UI::TutorialOptions>().SkipHardTutorial = true;
    // The start-up's waits are counted in game seconds, so coarse frames pass them quickly.
    long long frames = static_cast<long long>(std::ceil(30 / _setup.FrameStep));
    if (!_session->RunUntilEnteredGameScene(frames)) throw std::runtime_error("the game did not reach its first screen");

    // The getters and actions dereference these pointers without a check, which is why they are
    // filled before Start returns. They belong to the game and are not deleted here.
    _resources = &Require<Services::IResourcesStorageService>();
    _levelUp = &Require<Services::ILevelUpService>();
    _staticData = &Require<Services::IStaticDataProvider>();
    _mergePolicy = &Require<Services::IMergePolicy>();
    _itemsStorage = &Require<Services::IItemsStorageService>();
    _windows = &Require<TovaneUIManagement::IWindowsService>();
    _screens = &Require<TovaneUIManagement::IScreensService>();
    _touchLocker = &Require<TovaneUIManagement::ITouchLocker>();
    PlayUntil([this] { return !InputBlocked(); }, 10);
}

// Runs whole frames, rounding the time up, and at least one frame even for zero seconds. With a
// FrameStep of 0.5 and a LongestFrame of 1.0, 1.2 seconds become 3 steps: one frame of a full
// second, then one of half a second, 1.5 seconds in all.
void GameDriver::Play(double seconds) {
    // The small subtraction keeps a rounding error in the division from costing an extra frame;
    // the addition below likewise keeps one from losing a step of the long frame.
    long long steps = static_cast<long long>(std::ceil(seconds / _setup.FrameStep - 1e-9));
    if (steps < 1) steps = 1;
    long long longest = std::max(1LL, static_cast<long long>(std::floor(_setup.LongestFrame / _setup.FrameStep + 1e-9)));
    if (steps >= longest) {
        _backend->SetStep(_setup.FrameStep * static_cast<double>(longest));
        _session->RunFrames(steps / longest);
        // The normal step has to be back before anything else runs: the remaining steps here, and
        // PlayUntil, count their time in FrameStep.
        _backend->SetStep(_setup.FrameStep);
        steps %= longest;
    }
    if (steps > 0) _session->RunFrames(steps);
}

// Tests before each frame, so a condition that already holds costs no game time. The limit is
// inclusive: 10 seconds at a step of 0.5 allow 21 frames, followed by one last test. A limit of
// zero still allows one frame.
bool GameDriver::PlayUntil(const std::function<bool()>& done, double maxSeconds) {
    for (double played = 0; played <= maxSeconds; played += _setup.FrameStep) {
        if (done()) return true;
        _session->RunFrames(1);
    }
    return done();
}

// The order matters: a frame runs after each focus event so that the game handles it, and the
// clock jumps between the two. The game thus sees the leaving at the old time and the return at
// the new one.
void GameDriver::Away(double seconds) {
    Engine::IBackend& backend = _session->App().Backend();
    backend.Inject({Engine::InputEvent::Type::FocusLost, {}});
    _session->RunFrames(1);
    _clock.Advance(seconds);
    // The frames go on from the moved clock.
    _backend->DriveClock(_clock);
    backend.Inject({Engine::InputEvent::Type::FocusGained, {}});
    _session->RunFrames(1);
}

long long GameDriver::Frames() const { return _session->App().FramesRun(); }

bool GameDriver::OnGameScreen() const { return dynamic_cast<UI::UIScreenGame*>(_screens->CurrentScreen()) != nullptr; }

bool GameDriver::OnLevelMap() const { return dynamic_cast<UI::UIScreenLevelMap*>(_screens->CurrentScreen()) != nullptr; }

// Throws std::logic_error away from the game screen, so callers that may run on the level map test
// OnGameScreen first.
const UI::GameScreenComposer::Screen& GameDriver::Screen() const {
    if (!OnGameScreen()) throw std::logic_error("the game screen is not shown");
    auto* state = Infrastructure::GameBootstrapper::Instance()->StateMachine()->GetState<Infrastructure::EnterGameSceneState>();
    return state->GameScreen();
}

bool GameDriver::InputBlocked() const { return _windows->TopmostWindow() != nullptr || _touchLocker->IsLocked(); }

// Null stands for an empty cell, a missing board and any other screen alike, which lets the
// actions on cells simply return false. The pointer should not be kept across frames, as the item
// may merge, move or go.
Core::Item* GameDriver::ItemAt(Core::Vector2Int cell) const {
    if (!OnGameScreen() || !Screen().Board) return nullptr;
    return Screen().Board->ItemAt(cell);
}

// Refuses a button the player could not press: missing, inactive or not interactable. It runs no
// frames itself; the caller adds up the time of its taps and plays it afterwards.
bool GameDriver::PressItem(Core::Item& item) {
    auto* button = item.GetGameObject().GetComponent<Engine::Button>();
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    button->Press();
    return true;
}

bool GameDriver::TapGenerator(Core::Vector2Int cell) {
    Core::Item* item = ItemAt(cell);
    if (!item) return false;
    // A Ref instead of a plain pointer, because a press can destroy the generator, and the tests
    // further down need to notice that.
    Engine::Ref<Core::Generator> generator(item->GetGameObject().GetComponent<Core::Generator>());
    if (!generator) return false;
    auto* selection = item->GetGameObject().GetComponent<Core::ItemSelection>();
    // The tap that selects it and the one that makes an item, then the game runs for both.
    double pace = PlayerPace::Tap;
    // A generator that is already selected gets one press instead of two.
    if (selection && !selection->IsSelected()) {
        if (!PressItem(*item)) return false;
        pace += PlayerPace::Select;
        item = ItemAt(cell);
        // The selecting press may have changed what lies in the cell. The time of both taps is
        // still spent then, but nothing was produced.
        if (!item || !generator) {
            Play(pace);
            return false;
        }
    }
    // Read after the selecting press, so that only the producing press can account for a change.
    // If the index goes from 4 to 5, an item was made; if it stays at 4, the generator gave
    // nothing.
    int index = generator->ItemToGenerateIndex();
    bool pressed = PressItem(*item);
    // A resource generator goes with its last item.
    bool produced = pressed && (!generator || generator->ItemToGenerateIndex() != index);
    Play(pace);
    return produced;
}

// An empty cell ends the wait as well and counts as true, so callers look up the item again and
// test it for null themselves.
bool GameDriver::WaitUntilDraggable(Core::Vector2Int cell) {
    auto draggable = [this, cell] {
        Core::Item* item = ItemAt(cell);
        return !item || (item->ItemDrag().IsActiveAndEnabled() && !item->ItemForceMovement().IsForcedToMove());
    };
    return PlayUntil(draggable, PlayerPace::Landing);
}

bool GameDriver::Drag(Core::Vector2Int from, Core::Vector2Int to) {
    WaitUntilDraggable(from);
    Core::Item* item = ItemAt(from);
    Core::Cell* target = OnGameScreen() ? Screen().Board->CellAt(to) : nullptr;
    if (!item || !target) return false;
    // The answer is taken from the drop itself, before any frames run. The merge time is played
    // even when the drop was refused, since the player has made the move anyway.
    bool dropped = item->ItemDrag().DragOnto(*target);
    Play(PlayerPace::Merge);
    return dropped;
}

bool GameDriver::Collect(Core::Vector2Int cell) {
    // The tap that selects it and the one that collects it, then the game runs for both.
    double pace = 0;
    // Two taps at most: an item that is gone, or is no longer a resource, after the first ends the
    // loop. The pace then holds only the taps that were really pressed, and zero means that none
    // was.
    for (int tap = 0; tap < 2; ++tap) {
        Core::Item* item = ItemAt(cell);
        if (!item || !item->GetGameObject().GetComponent<Core::ItemResource>()) break;
        if (!PressItem(*item)) break;
        pace += tap == 0 ? PlayerPace::Select : PlayerPace::Collect;
    }
    if (pace <= 0) return false;
    Play(pace);
    // Judged by what the cell holds after the frames: it counts as collected when the cell is
    // empty or its item is not a resource.
    return !ItemAt(cell) || !ItemAt(cell)->GetGameObject().GetComponent<Core::ItemResource>();
}

bool GameDriver::Sell(Core::Vector2Int cell) {
    Core::Item* item = ItemAt(cell);
    if (!item || !Core::InfoPanelItem::IsSellable(*item)) return false;
    auto* selection = item->GetGameObject().GetComponent<Core::ItemSelection>();
    if (!selection) return false;
    // Selects directly, without a press, so an item that is selected already is not tapped a
    // second time. The frames after it give the info panel time to switch.
    selection->SetAsSelected();
    Play(PlayerPace::Select);
    Core::InfoPanelController* info = Screen().Info.Get();
    // The sell button acts on what the panel shows, so nothing is sold unless the item panel is
    // the one on display.
    if (!info || info->CurrentPanel() != &info->ItemPanel().GetGameObject()) return false;
    bool sold = info->ItemPanel().SellButton().Execute();
    Play(PlayerPace::Sell);
    return sold;
}

// Needs the game screen: elsewhere Screen() throws instead of this returning false. Time passes
// only when the controller accepts the order.
bool GameDriver::Claim(Data::MultipleItemsTaskProgress& order) {
    Core::TasksController* tasks = Screen().Tasks.Get();
    if (!tasks) return false;
    bool claimed = tasks->OnTaskComplete(order, tasks->GetConfigById(order));
    if (claimed) Play(PlayerPace::Claim);
    return claimed;
}

bool GameDriver::ClaimPlayerLevel() {
    if (!_levelUp->CanClaimLevel() || InputBlocked()) return false;
    _windows->OpenInCurrentLayer<UI::WindowLevelUp>();
    auto windowReady = [this] {
        return dynamic_cast<UI::WindowLevelUp*>(_windows->TopmostWindow()) != nullptr && !_touchLocker->IsLocked();
    };
    if (!PlayUntil(windowReady, 10)) return false;
    // Read while the window is still open, as the pointer must not be used after the close.
    bool claimed = static_cast<UI::WindowLevelUp*>(_windows->TopmostWindow())->CanClaim();
    Play(PlayerPace::Window);
    _windows->CloseTopmostWindow(nullptr);
    // The new cells and rewards show once the window has gone and the board let go.
    PlayUntil([this] { return !InputBlocked(); }, 10);
    return claimed;
}

// The flag is cleared first, so an early return never leaves an old value in it. A false result
// means that the window or the level map did not come in time.
bool GameDriver::LeaveCompletedLevel(bool watchAds, bool& adWatched) {
    adWatched = false;
    auto windowReady = [this] {
        return dynamic_cast<UI::WindowOrdersCompleted*>(_windows->TopmostWindow()) != nullptr && !_touchLocker->IsLocked();
    };
    if (!PlayUntil(windowReady, 15)) return false;
    auto& window = *static_cast<UI::WindowOrdersCompleted*>(_windows->TopmostWindow());
    Play(PlayerPace::Window);
    const UI::WindowOrdersCompleted::Parts& parts = window.GetParts();
    Engine::Button* rewarded = parts.CompleteRewardedButton;
    bool rewardOffered = rewarded && rewarded->GetGameObject().ActiveInHierarchy();
    // The rewarded button has two uses. In the tutorial it is pressed whatever watchAds says and
    // does not count as an advertisement; otherwise it is pressed only with watchAds, and counts.
    // With watchAds off outside the tutorial, the lower button is used.
    if (rewardOffered && (window.IsTutorial() || watchAds)) {
        adWatched = !window.IsTutorial();
        rewarded->Press();
    } else if (parts.CompleteLowerButton) {
        parts.CompleteLowerButton->Press();
    }
    return PlayUntil([this] { return OnLevelMap() && !InputBlocked(); }, 30);
}

// Returns false at once when another screen is shown or the map has no start button, before any
// time is played.
bool GameDriver::EnterLevelFromMap() {
    auto* map = dynamic_cast<UI::UIScreenLevelMap*>(_screens->CurrentScreen());
    if (!map || !map->StartButton()) return false;
    Play(PlayerPace::Screen);
    map->StartButton()->Press();
    return PlayUntil([this] { return OnGameScreen() && !InputBlocked(); }, 15);
}

template <typename TWindow>
TWindow* GameDriver::WaitForWindow() {
    auto ready = [this] { return dynamic_cast<TWindow*>(_windows->TopmostWindow()) != nullptr && !_touchLocker->IsLocked(); };
    if (!PlayUntil(ready, 10)) return nullptr;
    // The plain cast holds because PlayUntil returns true straight after its test, with no frame
    // in between that could change the topmost window.
    return static_cast<TWindow*>(_windows->TopmostWindow());
}

// Closes what is open, also what a press opened over it (the shop when bullets were short).
void GameDriver::CloseWindow() {
    // The count bounds the loop, so a window that keeps coming back cannot hold the simulation
    // here. Touches have to be free again before the next close.
    for (int window = 0; window < 3 && _windows->TopmostWindow(); ++window) {
        Play(PlayerPace::Window);
        _windows->CloseTopmostWindow(nullptr);
        PlayUntil([this] { return !_touchLocker->IsLocked(); }, 10);
    }
    PlayUntil([this] { return !InputBlocked(); }, 10);
}

// A frozen strip counts as no strip at all. Callers ask again after running frames, because the
// strip can freeze or the screen change in the meantime.
Core::BackpackView* GameDriver::Backpack() const {
    if (!OnGameScreen()) return nullptr;
    Core::BackpackView* backpack = Screen().Backpack.Get();
    return backpack && !backpack->Frozen() ? backpack : nullptr;
}

bool GameDriver::BackpackHasRoom() const {
    Core::BackpackView* backpack = Backpack();
    return backpack && backpack->Count() < backpack->Limit();
}

std::vector<Core::ItemData> GameDriver::BackpackItems() const {
    std::vector<Core::ItemData> items;
    if (Core::BackpackView* backpack = Backpack())
        for (int i = 0; i < backpack->Count(); ++i)
            if (Core::Item* item = backpack->ItemAt(i)) items.push_back(item->ItemData());
    return items;
}

bool GameDriver::StoreInBackpack(Core::Vector2Int cell) {
    WaitUntilDraggable(cell);
    Core::BackpackView* backpack = Backpack();
    Core::Item* item = ItemAt(cell);
    if (!backpack || !item) return false;
    int before = backpack->Count();
    if (!item->ItemDrag().DragOntoBackpack(*backpack)) return false;
    Play(PlayerPace::Merge);
    // Success is the count itself: with 3 items before, exactly 4 must be there now. A strip that
    // froze meanwhile gives false.
    return Backpack() && Backpack()->Count() == before + 1;
}

bool GameDriver::TakeFromBackpack(std::size_t index) {
    Core::BackpackView* backpack = Backpack();
    if (!backpack || static_cast<int>(index) >= backpack->Count()) return false;
    int before = backpack->Count();
    // A tap on the slot: the strip sends the item to a random free cell.
    backpack->RemoveAndMoveToBoard(static_cast<int>(index));
    Play(PlayerPace::Tap);
    return Backpack() && Backpack()->Count() == before - 1;
}

bool GameDriver::DragFromBackpack(std::size_t index, Core::Vector2Int cell) {
    Core::BackpackView* backpack = Backpack();
    Core::Cell* target = OnGameScreen() ? Screen().Board->CellAt(cell) : nullptr;
    if (!backpack || !target || static_cast<int>(index) >= backpack->Count()) return false;
    Core::Item* item = backpack->ItemAt(static_cast<int>(index));
    if (!item) return false;
    int before = backpack->Count();
    // Out of the strip the item's drag is on, as when the finger leaves it.
    item->ItemDrag().SetEnabled(true);
    if (!item->ItemDrag().DragOnto(*target)) {
        // A refused drop has to be undone, or the item would not be back in its slot. No time is
        // played for it.
        backpack->MoveToInitialCell(*item);
        return false;
    }
    Play(PlayerPace::Merge);
    return Backpack() && Backpack()->Count() == before - 1;
}

// Nothing is returned both when the limit cannot grow and when the strip is missing or frozen.
std::optional<int> GameDriver::BackpackSlotPrice() const {
    Core::BackpackView* backpack = Backpack();
    if (!backpack || !backpack->Processor().CanIncrementLimit()) return std::nullopt;
    return backpack->Processor().PriceUnlockNextCell();
}

bool GameDriver::BuyBackpackSlot() {
    Core::BackpackView* backpack = Backpack();
    if (!backpack || InputBlocked()) return false;
    int before = backpack->Limit();
    _windows->OpenInCurrentLayer<UI::WindowBackpack>(Engine::Ref<Core::BackpackView>(backpack));
    auto* window = WaitForWindow<UI::WindowBackpack>();
    if (!window) return false;
    Play(PlayerPace::Window);
    // A missing or hidden button just means no press. The window is closed either way, and the
    // comparison of limits then tells whether a slot was bought: 5 before needs 6 after.
    if (UI::BackpackWindowBuyCellButton* buy = window->BuyCellButton())
        if (buy->GetButton() && buy->GetGameObject().ActiveInHierarchy()) buy->GetButton()->Press();
    CloseWindow();
    return Backpack() && Backpack()->Limit() == before + 1;
}

// The button's visibility is tested besides the count, so a gift is taken only when a player could
// see the button.
bool GameDriver::CanTakeGift() const {
    if (!OnGameScreen() || _itemsStorage->GiftCount() <= 0) return false;
    UI::GiftButton* gift = Screen().Gift.Get();
    Core::Board* board = Screen().Board.Get();
    return gift && board && !board->LevelCompleted() && gift->GetGameObject().ActiveInHierarchy();
}

bool GameDriver::TakeGift() {
    if (!CanTakeGift()) return false;
    UI::GiftButton* gift = Screen().Gift.Get();
    if (!gift->GetButton()) return false;
    int before = _itemsStorage->GiftCount();
    gift->GetButton()->Press();
    Play(PlayerPace::Tap);
    // The drop in the gift count proves that an item left the box; a press that changes nothing
    // leaves the count as it was and gives false.
    return _itemsStorage->GiftCount() == before - 1;
}

std::vector<GameDriver::ShopOffer> GameDriver::ShopOffers() const {
    std::vector<ShopOffer> offers;
    if (!OnGameScreen()) return offers;
    Shop::ShopServices services = Shop::ShopServices::FromRegistry();
    // Made as the shop window makes it: the first look after midnight renews the offers.
    Shop::ItemsForSellMediator mediator({services.ItemsStorage, services.Progress, services.SaveLoad, services.StaticData,
                                         services.Resources, services.Clock, services.Random});
    std::vector<Core::ItemAmount> items;
    try {
        items = mediator.CurrentSavedItems();
    } catch (const Shop::NoGeneratorsError&) {
        return offers;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        ShopOffer offer;
        offer.Item = items[i].ItemData();
        offer.Left = items[i].Amount();
        offer.ForAdvertisement = Shop::ItemsForSellMediator::IsRewardedSlot(static_cast<int>(i));
        // A slot paid by advertisement has no bullet price, so its config is not asked for and the
        // price stays 0.
        offer.PriceBullets = offer.ForAdvertisement ? 0 : mediator.ItemConfig(static_cast<int>(i)).CostBuyBullets();
        offers.push_back(offer);
    }
    return offers;
}

// Once the window is open, every path closes it again, also for an index past the last offer,
// which buys nothing.
bool GameDriver::BuyShopOffer(std::size_t index) {
    if (!OnGameScreen() || InputBlocked()) return false;
    _windows->OpenInCurrentLayer<UI::WindowShop>(UI::ShopOpenReason::None);
    auto* window = WaitForWindow<UI::WindowShop>();
    Shop::ShopItemsForSale* shop = window ? window->Offers() : nullptr;
    if (!shop) {
        if (window) CloseWindow();
        return false;
    }
    std::vector<Shop::ItemForSale*> views = shop->Offers();
    bool bought = false;
    if (index < views.size()) {
        Play(PlayerPace::Window);
        Shop::ItemForSale& offer = *views[index];
        if (offer.IsForRewardedVideo()) {
            // Watched to the end: the offer pays as the advertisement's reward does.
            bought = shop->Mediator().TryBuy(offer.Index()) == Shop::PurchaseOutcome::OnBoard;
        } else if (Engine::Button* buy = offer.BuyButton(); buy && buy->IsInteractable()) {
            // No frames run between the two readings, so a difference comes from the press alone:
            // 3 left before and 2 after is a purchase. If the press opened another window instead,
            // the amount stays and CloseWindow clears both.
            auto before = shop->Mediator().CurrentSavedItems();
            buy->Press();
            auto after = shop->Mediator().CurrentSavedItems();
            bought = after[index].Amount() == before[index].Amount() - 1;
        }
    }
    CloseWindow();
    return bought;
}

} // namespace Sim
