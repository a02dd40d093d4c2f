/*
 * Plays two sequences side by side: one wobbles the scale up from zero, the other waits, flies to
 * the destination and bounces twice. The item cannot be dragged or hit until the position sequence
 * completes and Finish gives both back. A change of destination replaces the position sequence
 * alone.
 */
#include "core/movement/ItemFlyAnimation.h"

#include "core/board/Cell.h"
#include "core/items/Item.h"
#include "core/movement/ItemDrag.h"
#include "core/movement/ItemDragAnimation.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Core {

namespace {
struct ScaleStep {
    float x, y, duration;
};
// The steps add up to 0.68 s and end at full size, just before the 0.74 s flight that Play starts.
constexpr ScaleStep FlyScaleSteps[] = {{0.9f, 1.1f, 0.17f},   {1.086f, 0.947f, 0.12f}, {1, 1, 0.03f}, {0.96f, 1.01f, 0.05f},
                                       {1.03f, 1.01f, 0.07f}, {1.05f, 0.97f, 0.05f},   {1, 1, 0.03f}, {0.95f, 1.03f, 0.03f},
                                       {0.98f, 0.98f, 0.05f}, {1.04f, 0.97f, 0.05f},   {1, 1, 0.03f}};
} // namespace

void ItemFlyAnimation::Play(Item& createdItem, const Cell& cellToPlace) {
    Play(createdItem, cellToPlace.GetTransform().LocalPosition());
}

void ItemFlyAnimation::Play(Item& createdItem, Engine::Vector2 destinationLocal) {
    _isProcessing = true;
    // A growth tween left from a drag would pull at the same scale.
    if (auto* growth = createdItem.GetGameObject().GetComponent<ItemDragAnimation>()) growth->Kill();
    createdItem.ItemDrag().SetEnabled(false);
    createdItem.BlockRaycasts(false);
    Engine::Transform& transform = GetTransform();
    transform.SetLocalScale({0, 0});

    if (_scaleSequence) _scaleSequence->Kill();
    _scaleSequence = Engine::Tweens::NewSequence();
    for (const ScaleStep& step : FlyScaleSteps)
        _scaleSequence->Append(Engine::Tweens::Scale(transform, Engine::Vector2{step.x, step.y}, step.duration));
    _scaleSequence->SetTarget(GetGameObject());

    if (_positionSequence) _positionSequence->Kill();
    _positionSequence = PositionSequence(destinationLocal, 0.22f);
    // The item is captured by reference, so it has to live until this sequence completes or is
    // killed.
    _positionSequence->OnComplete([this, &createdItem] { Finish(createdItem); });
}

// Relies on an earlier Play: it neither raises _isProcessing nor switches off input, so call it
// only while IsProcessing() is true. The scale wobble runs on, and the new flight starts at once,
// taking 0.52 s from here.
void ItemFlyAnimation::SwitchDestination(Item& createdItem, const Cell& cell) {
    Engine::Log::Debug("SwitchDestination");
    if (_positionSequence) _positionSequence->Kill();
    _positionSequence = PositionSequence(cell.GetTransform().LocalPosition(), 0);
    _positionSequence->OnComplete([this, &createdItem] { Finish(createdItem); });
}

// Destinations are local to the item's parent. For y = 300 the item arrives at 300, rises to 200,
// falls back, rises to 250 and settles at 300.
Engine::SequencePtr ItemFlyAnimation::PositionSequence(Engine::Vector2 destination, float initialWait) {
    Engine::Transform& transform = GetTransform();
    // Canvas y grows downwards: "above" is a smaller y.
    Engine::Vector2 up100{destination.x, destination.y - 100};
    Engine::Vector2 up50{destination.x, destination.y - 50};
    auto sequence = Engine::Tweens::NewSequence();
    if (initialWait > 0) sequence->AppendInterval(initialWait);
    sequence->Append(Engine::Tweens::MoveLocal(transform, destination, 0.15f));
    sequence->Append(Engine::Tweens::MoveLocal(transform, up100, 0.083f));
    sequence->Append(Engine::Tweens::MoveLocal(transform, destination, 0.117f));
    sequence->Append(Engine::Tweens::MoveLocal(transform, up50, 0.1f));
    sequence->Append(Engine::Tweens::MoveLocal(transform, destination, 0.07f));
    sequence->SetTarget(GetGameObject());
    return sequence;
}

void ItemFlyAnimation::Finish(Item& createdItem) {
    createdItem.ItemDrag().SetEnabled(true);
    createdItem.BlockRaycasts(true);
    _isProcessing = false;
}

void ItemFlyAnimation::OnDestroy() {
    // Both sequences drive this object's transform, and the position one also calls back into this
    // component, so neither may outlive it.
    if (_scaleSequence) _scaleSequence->Kill();
    if (_positionSequence) _positionSequence->Kill();
}

} // namespace Core
