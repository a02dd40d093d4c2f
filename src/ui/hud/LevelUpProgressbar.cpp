/*
 * Shows experience as a fill amount and a text such as "264/280", either at once or animated. Two
 * tweens run side by side: one on the fill image, and one on this component's game object that
 * rolls the number. Both ways of showing kill the earlier tweens, and they share _shownExp, the
 * number reached so far, from which the next roll starts. Construct has to run first, since the
 * image is used without a check.
 */
#include "ui/hud/LevelUpProgressbar.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/levelup/ILevelUpService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace UI {

void LevelUpProgressbar::Construct(Engine::Image& imageToNextExpLevel, Engine::Text* progressText) {
    _imageToNextExpLevel = &imageToNextExpLevel;
    _progressText = progressText;
    _withText = progressText != nullptr;
}

float LevelUpProgressbar::PercentToNextLevel(const Services::ILevelUpService& levelUp) const {
    return PercentToNextLevel(levelUp, levelUp.CurrentExp());
}

float LevelUpProgressbar::PercentToNextLevel(const Services::ILevelUpService& levelUp, int shownExp) const {
    // At the highest level the bar is full whatever the experience.
    if (levelUp.CurrentSavedLevel() == levelUp.MaxLevel()) return 1;
    // Divided as double, since int division would give 0 for 264/280. The result is not capped:
    // 300 of 280 gives about 1.07.
    return static_cast<float>(static_cast<double>(shownExp) / levelUp.NextSavedLevelTargetExp());
}

void LevelUpProgressbar::ShowImmediately(const Services::ILevelUpService& levelUp) {
    ShowImmediately(levelUp, levelUp.CurrentExp());
}

void LevelUpProgressbar::ShowImmediately(const Services::ILevelUpService& levelUp, int shownExp) {
    Engine::Tweens::Kill(GetGameObject());
    Engine::Tweens::Kill(*_imageToNextExpLevel);
    _imageToNextExpLevel->SetFillAmount(PercentToNextLevel(levelUp, shownExp));
    _shownExp = shownExp;
    ShowText(levelUp, shownExp);
}

void LevelUpProgressbar::Animate(const Services::ILevelUpService& levelUp) { Animate(levelUp, levelUp.CurrentExp()); }

void LevelUpProgressbar::Animate(const Services::ILevelUpService& levelUp, int shownExp) {
    Engine::Tweens::Kill(*_imageToNextExpLevel);
    Engine::Tweens::Fill(*_imageToNextExpLevel, PercentToNextLevel(levelUp, shownExp), AnimateDuration);
    // Stopping the roll leaves _shownExp where it had got to: a roll from 100 to 200 stopped at
    // 150 goes on from 150 to the new value.
    Engine::Tweens::Kill(GetGameObject());
    if (_shownExp == shownExp) {
        // The target may have moved (a level claimed) with the same experience.
        ShowText(levelUp, shownExp);
        return;
    }
    // The number rolls: the service outlives every view, the tween dies with this one.
    const Services::ILevelUpService* service = &levelUp;
    Engine::Tweens::Value(static_cast<float>(_shownExp), static_cast<float>(shownExp), RollDuration,
                          [this, service](float value) {
                              _shownExp = static_cast<int>(std::lround(value));
                              ShowText(*service, _shownExp);
                          })
        ->SetTarget(GetGameObject());
}

void LevelUpProgressbar::ShowText(const Services::ILevelUpService& levelUp, int exp) {
    if (!_withText) return;
    int target = levelUp.NextSavedLevelTargetExp();
    // At the highest level there is no next threshold: the total alone says enough.
    if (target == std::numeric_limits<int>::max()) {
        _progressText->SetText(std::to_string(exp));
        return;
    }
    // The text stops at the target, so 300 of 280 reads "280/280" while _shownExp keeps 300. The
    // inner max holds the upper bound at 0 or more, because std::clamp must not get a bound below
    // its lower one.
    int shown = std::clamp(exp, 0, std::max(0, target));
    _progressText->SetText(std::to_string(shown) + "/" + std::to_string(target));
}

} // namespace UI
