/*
 * Opens and closes a window with two parallel tweens, one for scale and one for opacity.
 */
#include "ui_management/animations/AnimationFadeAndScale.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui_management/animations/CanvasGroupOf.h"

namespace TovaneUIManagement {

AnimationFadeAndScale::AnimationFadeAndScale(Engine::GameObject& container)
    : _canvasGroup(&CanvasGroupOf(container)), _transform(&Engine::RectTransform::Of(container)) {}

void AnimationFadeAndScale::AnimateOpen(std::function<void()> onComplete) {
    Engine::Transform& transform = _transform->GetTransform();
    _transform->SetAnchoredPosition({0, 0});
    // Begins at 0.05 of full size and fully transparent, so opening does not depend on how the
    // last close ended.
    transform.SetLocalScale({HiddenScale, HiddenScale});
    _canvasGroup->Alpha = 0;
    // The overshoot makes the panel land with a small bounce.
    Engine::Tweens::Scale(transform, 1, OpenSeconds)->SetEase(Engine::Ease::OutBack);
    // Only the fade carries the callback, so it is not run twice. Both tweens last OpenSeconds, so
    // the scaling is due to end at the same time.
    Engine::Tweens::Fade(*_canvasGroup, 1, OpenSeconds)->SetEase(Engine::Ease::OutExpo).OnComplete(std::move(onComplete));
}

void AnimationFadeAndScale::AnimateClose(std::function<void()> onComplete) {
    // Takes 0.25 seconds, half the opening time, and again leaves the callback to the fade.
    Engine::Tweens::Scale(_transform->GetTransform(), HiddenScale, CloseSeconds)->SetEase(Engine::Ease::InExpo);
    Engine::Tweens::Fade(*_canvasGroup, 0, CloseSeconds)->SetEase(Engine::Ease::InExpo).OnComplete(std::move(onComplete));
}

} // namespace TovaneUIManagement
