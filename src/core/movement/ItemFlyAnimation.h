#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace Core {

class Cell;
class Item;

// The fly-in of an item made by a generator or paid as a merge reward.
class ItemFlyAnimation final : public Engine::Component {
public:
    bool IsProcessing() const { return _isProcessing; }

    // The caller has already put the item at the starting point.
    void Play(Item& createdItem, const Cell& cellToPlace);
    void Play(Item& createdItem, Engine::Vector2 destinationLocal);
    // Sends an item that is still flying to another cell (a swap during the flight).
    void SwitchDestination(Item& createdItem, const Cell& cell);

protected:
    void OnDestroy() override;

private:
    Engine::SequencePtr PositionSequence(Engine::Vector2 destinationLocal, float initialWait);
    void Finish(Item& createdItem);

    bool _isProcessing = false;
    Engine::SequencePtr _scaleSequence;
    Engine::SequencePtr _positionSequence;
};

} // namespace Core
