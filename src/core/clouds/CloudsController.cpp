/*
 * Shows or hides the clouds by player level and plays the opening of an area. Construct must run
 * first, as it collects the clouds the other calls loop over. On a level-up the matching cloud
 * gets a flying star, then its clear animation, and is switched off a few seconds later. The
 * waiting steps hold the cloud by a checked reference, since it may be destroyed meanwhile.
 */
#include "core/clouds/CloudsController.h"

#include "core/clouds/Cloud.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/registry/GameContext.h"
#include "services/audio/IAudioService.h"

namespace Core {

CloudsController::CloudsController()
    : _audio(Infrastructure::GameContext::Current().Services().Require<Services::IAudioService>()) {}

void CloudsController::Construct(Engine::GameObject* topStar) {
    _topStar = topStar;
    _clouds = GetGameObject().GetComponentsInChildren<Cloud>(true);
}

void CloudsController::SetupOnLevelStart(int level) {
    // A cloud opens on its own level: at level 3 the cloud for 3 is hidden and the one for 4
    // stays.
    for (Cloud* cloud : _clouds) cloud->GetGameObject().SetActive(cloud->LevelToUnlock() > level);
}

void CloudsController::AnimateLevelUpdate(int level) {
    for (Cloud* cloud : _clouds) {
        if (cloud->LevelToUnlock() == level) {
            // The cloud just reached has to be visible for its clearing to be seen; HideLater
            // switches it off afterwards.
            cloud->GetGameObject().SetActive(true);
            AnimateStarFly(*cloud);
        } else {
            cloud->GetGameObject().SetActive(cloud->LevelToUnlock() > level);
        }
    }
    _audio.PlaySoundOneShot(TovaneSounds::AudioFileName::unlock);
}

void CloudsController::AnimateStarFly(Cloud& cloud) {
    // Without a star to copy, or a parent to create the copy under, the cloud clears at once.
    if (!_topStar || !_topStar->Parent()) {
        ClearCloud(cloud);
        return;
    }
    // A copy of the star's picture; the flight shows no text.
    Engine::RectTransform& rect = Engine::RectTransform::Create(_topStar->Name() + " (flying)", _topStar->Parent());
    Engine::GameObject& star = rect.GetGameObject();
    if (auto* source = _topStar->GetComponent<Engine::RectTransform>()) rect.SetSizeDelta(source->Size());
    auto& image = star.AddComponent<Engine::Image>();
    if (auto* picture = _topStar->GetComponent<Engine::Image>()) image.SetSprite(picture->Sprite());
    image.PreserveAspect = true;
    image.RaycastTarget = false;
    star.GetTransform().SetPosition(_topStar->GetTransform().Position());
    // The copy starts beside the original to take its size and place, then moves to the clouds'
    // parent keeping its world position, so it does not jump.
    star.SetParent(cloud.GetGameObject().Parent(), true);
    Engine::Tweens::Move(star.GetTransform(), cloud.Star(), StarFlyDuration);
    Engine::Tweens::Rotate(star.GetTransform(), -360, StarFlyDuration);
    Engine::Ref<Cloud> target = &cloud;
    Engine::GameObject* flying = &star;
    auto sequence = Engine::Tweens::NewSequence();
    // The two scalings run one after the other, 0.25 + 0.25 seconds, and so end together with the
    // 0.5 second flight.
    sequence->Append(Engine::Tweens::Scale(star.GetTransform(), StarScaleUp, StarScaleDuration));
    sequence->Append(Engine::Tweens::Scale(star.GetTransform(), StarScaleDown, StarScaleDuration));
    sequence->OnComplete([this, flying, target] {
        Engine::GameObject::Destroy(flying);
        if (Cloud* alive = target.Get()) ClearCloud(*alive);
    });
    sequence->SetTarget(star);
}

void CloudsController::ClearCloud(Cloud& cloud) {
    if (Engine::Animator* animator = cloud.Animator()) animator->SetTrigger(Cloud::ClearTrigger);
    StartRoutine(HideLater(&cloud));
}

Engine::Routine CloudsController::HideLater(Engine::Ref<Cloud> cloud) {
    co_await Engine::WaitForSeconds{HideAfterClear};
    if (Cloud* alive = cloud.Get()) alive->GetGameObject().SetActive(false);
}

} // namespace Core
