#pragma once

#include "engine/scene/Ref.h"
#include "ui_management/animations/IOpenCloseAnimation.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
} // namespace Engine

namespace TovaneUIManagement {

// Grows the window from almost nothing with a small overshoot while it fades in;
// shrinks and fades it quickly on close.
class AnimationFadeAndScale final : public IOpenCloseAnimation {
public:
    static constexpr float OpenSeconds = 0.5f;
    static constexpr float CloseSeconds = 0.25f;
    static constexpr float HiddenScale = 0.05f;

    explicit AnimationFadeAndScale(Engine::GameObject& container);

    void AnimateOpen(std::function<void()> onComplete) override;
    void AnimateClose(std::function<void()> onComplete) override;
    float OpenDuration() const override { return OpenSeconds; }
    float CloseDuration() const override { return CloseSeconds; }

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::RectTransform> _transform;
};

} // namespace TovaneUIManagement
