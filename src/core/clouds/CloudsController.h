#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Services {
class IAudioService;
}

namespace Core {

class Cloud;

// The clouds over the closed board areas: shown by the player level, cleared with a
// flying star when a level opens their area.
class CloudsController final : public Engine::Component {
public:
    static constexpr float StarFlyDuration = 0.5f;
    static constexpr float StarScaleUp = 2;
    static constexpr float StarScaleDown = 1.4f;
    static constexpr float StarScaleDuration = 0.25f;
    static constexpr float HideAfterClear = 3;

    // The sounds of the current run.
    CloudsController();

    // Collects every cloud among the children, inactive ones too. `topStar` is the level
    // star of the heads-up bar that is copied for the flight; none skips the flight.
    void Construct(Engine::GameObject* topStar);

    void SetupOnLevelStart(int level);
    void AnimateLevelUpdate(int level);
    void AnimateStarFly(Cloud& cloud);

    const std::vector<Cloud*>& Clouds() const { return _clouds; }

private:
    void ClearCloud(Cloud& cloud);
    Engine::Routine HideLater(Engine::Ref<Cloud> cloud);

    Services::IAudioService& _audio;
    std::vector<Cloud*> _clouds;
    // In the heads-up bar, outside the clouds.
    Engine::Ref<Engine::GameObject> _topStar;
};

} // namespace Core
