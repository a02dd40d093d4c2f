#pragma once

#include "engine/scene/Ref.h"
#include "ui_management/animations/IOpenCloseAnimation.h"

namespace Engine {
class GameObject;
class RectTransform;
} // namespace Engine

namespace TovaneUIManagement {

// Slides in from the left and leaves to the right. The close duration it reports is
// shorter than the slide, so the backdrop is gone before the window has left.
class AnimationTranslateFromLeft final : public IOpenCloseAnimation {
public:
    static constexpr float OpenSeconds = 0.35f;
    static constexpr float CloseSeconds = 0.25f;
    static constexpr float SlideOutSeconds = 0.35f;

    explicit AnimationTranslateFromLeft(Engine::GameObject& container);

    void AnimateOpen(std::function<void()> onComplete) override;
    void AnimateClose(std::function<void()> onComplete) override;
    float OpenDuration() const override { return OpenSeconds; }
    float CloseDuration() const override { return CloseSeconds; }

private:
    Engine::Ref<Engine::RectTransform> _transform;
};

} // namespace TovaneUIManagement
