#include "ui/hud/LevelUpProgressbar.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/levelup/ILevelUpService.h"

#include <algorithm>
#include <limits>

namespace UI {

void LevelUpProgressbar::Construct(Engine::Image& imageToNextExpLevel, Engine::Text* progressText) {
    _imageToNextExpLevel = &imageToNextExpLevel;
    _progressText = progressText;
    _withText = progressText != nullptr;
}

float LevelUpProgressbar::PercentToNextLevel(const Services::ILevelUpService& levelUp) const {
    if (levelUp.CurrentSavedLevel() == levelUp.MaxLevel()) return 1;
    return static_cast<float>(static_cast<double>(levelUp.CurrentExp()) / levelUp.NextSavedLevelTargetExp());
}

void LevelUpProgressbar::ShowImmediately(const Services::ILevelUpService& levelUp) {
    _imageToNextExpLevel->SetFillAmount(PercentToNextLevel(levelUp));
    ShowText(levelUp);
}

void LevelUpProgressbar::Animate(const Services::ILevelUpService& levelUp) {
    Engine::Tweens::Fill(*_imageToNextExpLevel, PercentToNextLevel(levelUp), AnimateDuration);
    ShowText(levelUp);
}

void LevelUpProgressbar::ShowText(const Services::ILevelUpService& levelUp) {
    if (!_withText) return;
    int target = levelUp.NextSavedLevelTargetExp();
    // At the highest level there is no next threshold: the total alone says enough.
    if (target == std::numeric_limits<int>::max()) {
        _progressText->SetText(std::to_string(levelUp.CurrentExp()));
        return;
    }
    int shown = std::clamp(levelUp.CurrentExp(), 0, std::max(0, target));
    _progressText->SetText(std::to_string(shown) + "/" + std::to_string(target));
}

} // namespace UI
