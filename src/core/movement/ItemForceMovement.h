#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Core {

class Cell;

// A short move into a cell without the finger: after a drop, a swap or a return.
class ItemForceMovement final : public Engine::Component {
public:
    static constexpr float MoveToCellOnReleaseDuration = 0.13f;

    bool IsForcedToMove() const { return _isForcedToMove; }
    void AnimateMove(const Cell& cell, std::function<void()> onComplete = {});
    void Kill();

protected:
    void OnDestroy() override { Kill(); }

private:
    Engine::TweenPtr _move;
    bool _isForcedToMove = false;
};

} // namespace Core
