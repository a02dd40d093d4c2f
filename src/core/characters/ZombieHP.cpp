#include "core/characters/ZombieHP.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Core {

float ZombieHP::Share(int current, int max) {
    // A level without orders shows a full bar rather than dividing by zero.
    if (max <= 0) return 1;
    return std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f);
}

void ZombieHP::SetHP(int current, int max) {
    Engine::Tweens::Kill(*_progress);
    _progress->SetFillAmount(Share(current, max));
    if (_trail) {
        Engine::Tweens::Kill(*_trail);
        _trail->SetFillAmount(Share(current, max));
    }
}

void ZombieHP::ChangeHP(int current, int max) {
    Engine::Tweens::Kill(*_progress);
    Engine::Tweens::Fill(*_progress, Share(current, max), ChangeDuration);
    if (!_trail) return;
    // A trail still draining from the last hit starts from where it is.
    Engine::Tweens::Kill(*_trail);
    _trail->SetFillAmount(std::max(_trail->FillAmount(), _progress->FillAmount()));
    Engine::Tweens::Fill(*_trail, Share(current, max), TrailDuration)->SetDelay(TrailDelay).SetEase(Engine::Ease::InOutQuad);
}

float ZombieHP::Fill() const { return _progress->FillAmount(); }

float ZombieHP::TrailFill() const { return _trail ? _trail->FillAmount() : Fill(); }

} // namespace Core
