#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Services {
class ILevelUpService;
}

namespace UI {

// Total experience against the next level's threshold; above 1 while a level waits.
class LevelUpProgressbar final : public Engine::Component {
public:
    static constexpr float AnimateDuration = 0.25f;

    void Construct(Engine::Image& imageToNextExpLevel, Engine::Text* progressText);

    float PercentToNextLevel(const Services::ILevelUpService& levelUp) const;
    void ShowImmediately(const Services::ILevelUpService& levelUp);
    void Animate(const Services::ILevelUpService& levelUp);

private:
    void ShowText(const Services::ILevelUpService& levelUp);

    Engine::Image* _imageToNextExpLevel = nullptr;
    bool _withText = false;
    Engine::Text* _progressText = nullptr;
};

} // namespace UI
