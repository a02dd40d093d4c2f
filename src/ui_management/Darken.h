#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"

namespace Engine {
class Image;
}

namespace TovaneUIManagement {

// The dimming backdrop under a window layer. Its image covers the screen and takes
// every touch, so nothing below the layer can be touched.
class Darken final : public Engine::Component {
public:
    void AnimateShow(float duration);
    // Destroys the backdrop when the fade has finished.
    void AnimateHide(float duration);
    void SetAlphaZero();

    Engine::Color BaseColor() const { return _baseColor; }
    float ShownAlpha() const { return _alpha; }
    Engine::Image& Image() const { return *_image; }

protected:
    void Awake() override;

private:
    void StopTween();

    Engine::Color _baseColor = Engine::Color::Black();
    float _alpha = 0.7f;
    Engine::Ref<Engine::Image> _image;
    Engine::TweenPtr _tween;
};

} // namespace TovaneUIManagement
