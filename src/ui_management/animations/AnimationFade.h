/*
 * Declares the opacity-only window animation, whose two references are taken from the container at
 * construction.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "ui_management/animations/IOpenCloseAnimation.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
} // namespace Engine

namespace TovaneUIManagement {

// Fades the whole window in and out through its group opacity.
class AnimationFade final : public IOpenCloseAnimation {
public:
    // Used by the tweens and by both duration getters, so the backdrop timing follows any change
    // made here.
    static constexpr float Duration = 0.5f;

    // Adds a canvas group to the container if it has none.
    explicit AnimationFade(Engine::GameObject& container);

    void AnimateOpen(std::function<void()> onComplete) override;
    void AnimateClose(std::function<void()> onComplete) override;
    float OpenDuration() const override { return Duration; }
    float CloseDuration() const override { return Duration; }

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::RectTransform> _transform;
};

} // namespace TovaneUIManagement
