/*
 * Slides an item to a cell and keeps it marked as forced until the tween completes or is killed.
 */
#include "core/movement/ItemForceMovement.h"

#include "core/board/Cell.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Core {

void ItemForceMovement::AnimateMove(const Cell& cell, std::function<void()> onComplete) {
    // Goes first, since Kill also lowers the flag.
    Kill();
    _isForcedToMove = true;
    _move = Engine::Tweens::Move(GetTransform(), cell.GetTransform().Position(), MoveToCellOnReleaseDuration);
    _move->OnComplete([this, onComplete = std::move(onComplete)] {
        // Lowered first, so onComplete sees the move as over.
        _isForcedToMove = false;
        if (onComplete) onComplete();
    });
}

void ItemForceMovement::Kill() {
    if (_move) _move->Kill();
    _move.reset();
    _isForcedToMove = false;
}

} // namespace Core
