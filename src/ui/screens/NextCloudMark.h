#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Services {
class ILevelUpService;
}

namespace UI {

// Makes the padlock of the area that opens next the one that stands out: larger and
// fully lit, the later ones smaller and dimmer. Follows the player level as it is
// claimed. On the clouds' holder, whose children are the clouds.
class NextCloudMark final : public Engine::Component {
public:
    static constexpr float NextScale = 1.15f;
    static constexpr float LaterScale = 0.8f;
    static constexpr float LaterAlpha = 0.8f;

    // The player level of the current run.
    NextCloudMark();

    // The level whose padlock stands out now (0 before the first frame or when none is left).
    int Marked() const { return _marked; }

protected:
    void Start() override;

private:
    void Mark();

    Services::ILevelUpService& _levelUp;
    // Marks again when a saved player level differs from the one shown.
    Engine::Connection _levelSaved;
    int _shownFor = -1;
    int _marked = 0;
};

} // namespace UI
