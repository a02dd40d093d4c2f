/*
 * Opens and closes a window by tweening its canvas group's opacity, and hands the completion
 * callback to that tween.
 */
#include "ui_management/animations/AnimationFade.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui_management/animations/CanvasGroupOf.h"

namespace TovaneUIManagement {

AnimationFade::AnimationFade(Engine::GameObject& container)
    : _canvasGroup(&CanvasGroupOf(container)), _transform(&Engine::RectTransform::Of(container)) {}

void AnimationFade::AnimateOpen(std::function<void()> onComplete) {
    // The tween changes nothing but opacity, so position and scale are set to their resting values
    // first.
    _transform->SetAnchoredPosition({0, 0});
    _transform->GetTransform().SetLocalScale({1, 1});
    // Starts fully transparent, whatever opacity the group had before.
    _canvasGroup->Alpha = 0;
    Engine::Tweens::Fade(*_canvasGroup, 1, Duration)->SetEase(Engine::Ease::OutExpo).OnComplete(std::move(onComplete));
}

void AnimationFade::AnimateClose(std::function<void()> onComplete) {
    Engine::Tweens::Fade(*_canvasGroup, 0, Duration)->SetEase(Engine::Ease::InExpo).OnComplete(std::move(onComplete));
}

} // namespace TovaneUIManagement
