#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Core {

// The item grows while dragged; a release half-way through shrinks it back in half the time.
class ItemDragAnimation final : public Engine::Component {
public:
    float ScaleDuration = 0.13f;
    float ScaleFactor = 1.3f;

    void ScaleUp();
    void ScaleDown();
    void Kill();
    // How much of the growth is done, 0..1.
    float CurrentScalePercentage() const;

protected:
    void OnDestroy() override { Kill(); }

private:
    Engine::TweenPtr _scale;
};

} // namespace Core
