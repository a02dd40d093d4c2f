/*
 * Moves a window in from the left and out to the right by tweening its anchored position.
 */
#include "ui_management/animations/AnimationTranslateFromLeft.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace TovaneUIManagement {

AnimationTranslateFromLeft::AnimationTranslateFromLeft(Engine::GameObject& container)
    : _transform(&Engine::RectTransform::Of(container)) {}

void AnimationTranslateFromLeft::AnimateOpen(std::function<void()> onComplete) {
    // The width sets the distance: a window 800 wide starts at -800, rests at 0 and leaves towards
    // 800.
    float width = _transform->Size().x;
    _transform->SetAnchoredPosition({-width, 0});
    Engine::Tweens::MoveAnchored(*_transform, {0, 0}, OpenSeconds)->OnComplete(std::move(onComplete));
}

void AnimationTranslateFromLeft::AnimateClose(std::function<void()> onComplete) {
    float width = _transform->Size().x;
    // The callback comes after the full 0.35 second slide, later than the 0.25 that CloseDuration
    // reports.
    Engine::Tweens::MoveAnchored(*_transform, {width, 0}, SlideOutSeconds)
        ->SetEase(Engine::Ease::InExpo)
        .OnComplete(std::move(onComplete));
}

} // namespace TovaneUIManagement
