#include "core/merge/Merger.h"

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/effects/MergeEffects.h"
#include "core/items/Item.h"
#include "core/movement/ItemDrag.h"
#include "core/movement/ItemFlyAnimation.h"
#include "data/items/ItemDataExtension.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "infrastructure/registry/GameContext.h"
#include "services/merge/IMergePolicy.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/ItemConfigsDB.h"
#include "services/unlocked/IUnlockedItemsService.h"

#include <algorithm>

namespace Core {

Merger::Merger()
    : _mergePolicy(Infrastructure::GameContext::Current().Services().Require<Services::IMergePolicy>()),
      _staticData(Infrastructure::GameContext::Current().Services().Require<Services::IStaticDataProvider>()),
      _progress(Infrastructure::GameContext::Current().Services().Require<Services::IPersistantProgressService>()),
      _unlocked(Infrastructure::GameContext::Current().Services().Require<Services::IUnlockedItemsService>()) {}

Board& Merger::GetBoard() const { return *GetGameObject().GetComponent<Board>(); }

bool Merger::TryMerge(Item& selectedItem, Cell& cell) {
    Board& board = GetBoard();
    Item* target = board.ItemAt(cell);
    if (!target || target == &selectedItem) return false;
    ItemData result;
    if (!_mergePolicy.ItemsCanBeMerge(target->ItemData(), selectedItem.ItemData(), result)) return false;
    // Asked before the result is recorded as seen.
    const bool neverSeen = _unlocked.MaxInCategory(result.ItemType(), result.Category()).Number() < result.Number();

    selectedItem.LeaveBoard();
    // From the backpack when it came from there: the save of the result below writes both.
    selectedItem.Delete();
    target->LeaveBoard();
    Item& created = board.CreateItemAndSave(cell, result, Board::ItemCreationReason::Merge);
    created.ItemDrag().SetEnabled(false);
    created.GetTransform().SetLocalScale({0, 0});
    PlayMergeAnimation(selectedItem, *target, created, cell);

    // A discovery: an item never had before, or one made for the first time (its first
    // reward is paid now; a webbed copy may have been on the board all along).
    const bool firstReward = CreateExpIfNeed(result, cell);
    PlayEffects(cell, neverSeen || firstReward);
    CreatedIncreasedItem.Invoke();
    return true;
}

// The dragged item slides onto the target and goes; the target squashes after it and goes;
// then the result pops up, if it is still there.
void Merger::PlayMergeAnimation(Item& dragged, Item& target, Item& result, Cell& cell) {
    Engine::Ref<Item> leaving(&dragged);
    auto move = Engine::Tweens::Move(dragged.GetTransform(), cell.GetTransform().Position(), MoveDuration);
    // On completion and on any kill alike: nothing may keep a leaving item on the board.
    move->OnKill([leaving] {
        if (leaving) Engine::GameObject::Destroy(&leaving->GetGameObject());
    });

    Engine::Ref<Item> merged(&target);
    Engine::Ref<Item> made(&result);
    auto squash = Engine::Tweens::NewSequence();
    squash->AppendInterval(MoveDuration);
    squash->Append(Engine::Tweens::Scale(target.GetTransform(), 0.8f, SquashDuration));
    squash->Append(Engine::Tweens::Scale(target.GetTransform(), 0.88f, SettleDuration));
    squash->OnComplete([made] {
        if (made) PopResult(*made);
    });
    squash->OnKill([merged] {
        if (merged) Engine::GameObject::Destroy(&merged->GetGameObject());
    });
    squash->SetTarget(target.GetGameObject());
}

// Light and sparkles when the result pops, and "New!" for an item never had before; they
// draw over the board's items and take no touches.
void Merger::PlayEffects(Cell& cell, bool discovery) {
    Engine::GameObject& board = GetGameObject();
    Engine::GameObject& layer = board.Parent() ? *board.Parent() : board;
    Engine::Vector2 at = cell.GetTransform().Position();
    // Turned by the cell, so the sparkles of two merges side by side do not line up.
    float turn = static_cast<float>((cell.Coord.x * 3 + cell.Coord.y * 5) % 8) * 5.625f;
    MergeEffects::PlaySparkle(layer, at, PopDelay, turn);
    if (discovery) MergeEffects::PlayNewItem(layer, at, PopDelay);
}

void Merger::PopResult(Item& result) {
    result.GetTransform().SetLocalScale({0.88f, 0.88f});
    Engine::Ref<Item> made(&result);
    auto pop = Engine::Tweens::NewSequence();
    pop->Append(Engine::Tweens::Scale(result.GetTransform(), 1.1f, 0.07f));
    pop->Append(Engine::Tweens::Scale(result.GetTransform(), 0.9f, 0.08f));
    pop->Append(Engine::Tweens::Scale(result.GetTransform(), 1.0f, 0.09f));
    pop->OnComplete([made] {
        if (made) made->ItemDrag().SetEnabled(true);
    });
    pop->SetTarget(result.GetGameObject());
}

bool Merger::CreateExpIfNeed(const ItemData& increasedItem, Cell& cell) {
    if (increasedItem.ItemType() == ItemType::Generator) return false;
    const auto& config = _staticData.ItemConfigsDB().GetConfig(increasedItem);
    if (config.FirstTimeRewardID().empty()) return false;
    auto& rewarded = _progress.GetProgress<Data::GameStateProgress>().FirstItemAppearRewardsGiven;
    const auto& given = rewarded.ItemsRewarded();
    if (std::find(given.begin(), given.end(), increasedItem) != given.end()) return false;
    Board& board = GetBoard();
    Cell* freeCell = nullptr;
    // Without a free cell nothing is recorded: a later merge pays it.
    if (!board.NearestCellFor(cell, freeCell)) return false;
    ItemData reward = ItemDataExtension::ToItemData(config.FirstTimeRewardID());
    rewarded.Add(increasedItem);
    Item& created = board.CreateItemAndSave(*freeCell, reward, Board::ItemCreationReason::Default);
    created.GetTransform().SetPosition(cell.GetTransform().Position());
    if (auto* fly = created.GetGameObject().GetComponent<ItemFlyAnimation>()) fly->Play(created, *freeCell);
    return true;
}

} // namespace Core
