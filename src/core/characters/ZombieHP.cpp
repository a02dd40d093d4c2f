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
}

void ZombieHP::ChangeHP(int current, int max) {
    Engine::Tweens::Kill(*_progress);
    Engine::Tweens::Fill(*_progress, Share(current, max), ChangeDuration);
}

float ZombieHP::Fill() const { return _progress->FillAmount(); }

} // namespace Core
