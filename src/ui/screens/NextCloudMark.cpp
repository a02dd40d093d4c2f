/*
 * Picks the lowest unlock level above the saved player level among the clouds below this object,
 * then scales and dims each cloud's label by whether it has that level. It runs at Start and again
 * when a save brings a different level.
 */
#include "ui/screens/NextCloudMark.h"

#include "core/clouds/Cloud.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "infrastructure/registry/GameContext.h"
#include "services/levelup/ILevelUpService.h"

#include <algorithm>

namespace UI {

NextCloudMark::NextCloudMark()
    : _levelUp(Infrastructure::GameContext::Current().Services().Require<Services::ILevelUpService>()) {
    _levelSaved = _levelUp.ChangedAndSaved.Subscribe([this] {
        if (_levelUp.CurrentSavedLevel() != _shownFor) Mark();
    });
}

void NextCloudMark::Start() { Mark(); }

void NextCloudMark::Mark() {
    _shownFor = _levelUp.CurrentSavedLevel();
    std::vector<Core::Cloud*> clouds = GetGameObject().GetComponentsInChildren<Core::Cloud>(true);
    _marked = 0;
    // Zero means none found yet. With saved level 4 and clouds at 3, 5, 7 and 5, the result is 5,
    // and both clouds at 5 stand out.
    for (Core::Cloud* cloud : clouds)
        if (cloud->LevelToUnlock() > _shownFor && (_marked == 0 || cloud->LevelToUnlock() < _marked))
            _marked = cloud->LevelToUnlock();
    for (Core::Cloud* cloud : clouds) {
        Engine::GameObject* label = cloud->GetGameObject().Find("Label");
        if (!label) continue;
        bool next = cloud->LevelToUnlock() == _marked;
        float scale = next ? NextScale : LaterScale;
        label->GetTransform().SetLocalScale({scale, scale});
        auto* group = label->GetComponent<Engine::CanvasGroup>();
        // The group is added on the first pass and reused by later ones.
        if (!group) group = &label->AddComponent<Engine::CanvasGroup>();
        group->Alpha = next ? 1 : LaterAlpha;
    }
}

} // namespace UI
