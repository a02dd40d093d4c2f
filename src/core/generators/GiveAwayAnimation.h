#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

#include <string>

namespace Core {

class Cell;
class Item;

// The generator pulses and the new item flies from it to its cell.
class GiveAwayAnimation final : public Engine::Component {
public:
    static constexpr float EffectDelay = 0.17f;
    static constexpr float EffectLifetime = 2.0f;

    // The effect's template; none draws no effect.
    std::string EffectTemplate;

    void Play(Item& createdItem, Cell& cell);

protected:
    void OnDestroy() override;

private:
    Engine::SequencePtr _pulse;
};

} // namespace Core
