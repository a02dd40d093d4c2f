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

// Total experience against the next level's threshold; above 1 while a level waits. The
// experience shown may lag the total while stars are still flying to the counter.
class LevelUpProgressbar final : public Engine::Component {
public:
    static constexpr float AnimateDuration = 0.25f;
    // The number counts up (or down) to its new value over this time.
    static constexpr float RollDuration = 0.5f;

    void Construct(Engine::Image& imageToNextExpLevel, Engine::Text* progressText);

    float PercentToNextLevel(const Services::ILevelUpService& levelUp) const;
    float PercentToNextLevel(const Services::ILevelUpService& levelUp, int shownExp) const;
    void ShowImmediately(const Services::ILevelUpService& levelUp);
    void ShowImmediately(const Services::ILevelUpService& levelUp, int shownExp);
    void Animate(const Services::ILevelUpService& levelUp);
    void Animate(const Services::ILevelUpService& levelUp, int shownExp);
    // The experience the text shows now (mid-roll, the number on the way).
    int ShownExp() const { return _shownExp; }

private:
    void ShowText(const Services::ILevelUpService& levelUp, int exp);

    Engine::Image* _imageToNextExpLevel = nullptr;
    bool _withText = false;
    Engine::Text* _progressText = nullptr;
    int _shownExp = 0;
};

} // namespace UI
