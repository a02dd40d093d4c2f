#pragma once

#include "engine/scene/Component.h"

namespace Core {

// The motion of the "No space!" plate: a pop, a short hold, then it drifts up and fades;
// the object goes when its lifetime is over.
class NoSpaceLeftEffect final : public Engine::Component {
public:
    static constexpr float PopSeconds = 0.15f;
    static constexpr float HoldSeconds = 0.7f;
    static constexpr float FadeSeconds = 0.8f;
    static constexpr float Rise = 70;

    float Lifetime = 4;
    float Age() const { return _age; }

protected:
    void Start() override;
    void Update() override;

private:
    float _age = 0;
    float _startY = 0;
};

} // namespace Core
