/*
 * Fades a backdrop image between clear and its shown alpha. Each change stops the running tween
 * first, so two never fight over the colour.
 */
#include "ui_management/Darken.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace TovaneUIManagement {

// Must run before the other methods, which use _image without a check.
void Darken::Awake() {
    auto* image = GetGameObject().GetComponent<Engine::Image>();
    if (!image) image = &GetGameObject().AddComponent<Engine::Image>();
    image->SetColor(_baseColor.WithAlpha(0));
    _image = image;
}

void Darken::AnimateShow(float duration) {
    StopTween();
    _image->SetColor(_baseColor.WithAlpha(0));
    _tween = Engine::Tweens::Colour(*_image, _baseColor.WithAlpha(_alpha), duration);
}

void Darken::AnimateHide(float duration) {
    StopTween();
    // Starts from the present alpha, so hiding halfway through a show doesn't jump.
    _tween = Engine::Tweens::Colour(*_image, _baseColor.WithAlpha(0), duration);
    _tween->OnComplete([this] { Engine::GameObject::Destroy(&GetGameObject()); });
}

void Darken::SetAlphaZero() {
    StopTween();
    _image->SetAlpha(0);
}

void Darken::StopTween() {
    if (_tween) _tween->Kill();
    _tween.reset();
}

} // namespace TovaneUIManagement
