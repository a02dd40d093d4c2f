#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

#include <string>

namespace Core {

// Makes an item pulse when a hint points at it.
class ItemHintAnim final : public Engine::Component {
public:
    static constexpr float StepDuration = 0.17f;
    static constexpr float EffectLifetime = 1;
    static constexpr const char* EffectSprite = "UI/selection_frame";

    void Play();
    void Kill();
    bool Playing() const { return _sequence && _sequence->IsActive(); }

private:
    Engine::Routine DestroyLater(Engine::GameObject* effect);

    Engine::SequencePtr _sequence;
};

} // namespace Core
