/*
 * Burns a zombie with its sound or shows its remains; Construct must set the animator first.
 */
#include "ui/levelmap/LevelMapZombie.h"

#include "core/levels/Sfx.h"
#include "engine/anim/Animator.h"

namespace UI {

void LevelMapZombie::Die() {
    _animator->SetTrigger(BurnTrigger);
    _sfx.Play("delete_zombie");
}

void LevelMapZombie::ShowRemains() { _animator->Play(RemainsState); }

} // namespace UI
