/*
 * Tweens the item's scale from wherever it stands, so a reversal part-way takes only its share of
 * ScaleDuration.
 */
#include "core/movement/ItemDragAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Core {

float ItemDragAnimation::CurrentScalePercentage() const {
    // With the default factor an x scale of 1.15 gives 0.5, so either direction takes 0.065 s.
    float p = (GetTransform().LocalScale().x - 1) / (ScaleFactor - 1);
    return std::clamp(p, 0.0f, 1.0f);
}

void ItemDragAnimation::ScaleUp() {
    float p = CurrentScalePercentage();
    Kill();
    _scale = Engine::Tweens::Scale(GetTransform(), ScaleFactor, ScaleDuration * (1 - p));
}

void ItemDragAnimation::ScaleDown() {
    float p = CurrentScalePercentage();
    Kill();
    _scale = Engine::Tweens::Scale(GetTransform(), 1.0f, ScaleDuration * p);
}

void ItemDragAnimation::Kill() {
    if (_scale) _scale->Kill();
    _scale.reset();
}

} // namespace Core
