#include "ui/screens/CloudLandscapeView.h"

#include "core/clouds/Cloud.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/registry/GameContext.h"
#include "services/levelup/ILevelUpService.h"
#include "ui/widgets/Widgets.h"

#include <utility>

namespace UI {

namespace {

// The clouds' shadow on the board: the dusk's deep green, see-through.
constexpr Engine::Color CloudShade = Engine::Color(0.08f, 0.12f, 0.1f, 0.35f);
// The outline round the mass: the puffs' dusk violet grey, darkened.
constexpr Engine::Color CloudRim = Engine::Color(0.58f, 0.52f, 0.62f, 1);
// Under the puffs, a shade darker than their dusk grey, so gaps read as the folds between them.
constexpr Engine::Color CloudBed = Engine::Color::Hex(0xADA3AE);

} // namespace

CloudLandscapeView::CloudLandscapeView()
    : _levelUp(Infrastructure::GameContext::Current().Services().Require<Services::ILevelUpService>()) {
    _levelSaved = _levelUp.ChangedAndSaved.Subscribe([this] {
        if (_levelUp.CurrentSavedLevel() != _laidFor) Lay();
    });
}

void CloudLandscapeView::Construct(Grid grid, std::map<int, std::vector<Core::Vector2Int>> areas,
                                   CloudLandscape::LevelOf levelOf) {
    _grid = grid;
    _areas = std::move(areas);
    _levelOf = std::move(levelOf);
}

void CloudLandscapeView::Lay() {
    _laidFor = _levelUp.CurrentSavedLevel();
    for (Core::Cloud* cloud : GetGameObject().GetComponentsInChildren<Core::Cloud>(true)) {
        // A cloud of the level reached clears as it is; one below it is gone.
        if (cloud->LevelToUnlock() <= _laidFor) continue;
        auto area = _areas.find(cloud->LevelToUnlock());
        Engine::GameObject* puffs = cloud->GetGameObject().Find("Puffs");
        if (area == _areas.end() || !puffs) continue;
        LayCloud(*puffs, area->second, cloud->LevelToUnlock(), _laidFor);
    }
}

void CloudLandscapeView::LayCloud(Engine::GameObject& puffs, const std::vector<Core::Vector2Int>& area, int level, int open) {
    while (puffs.ChildCount() > 0) Engine::GameObject::DestroyImmediate(puffs.Child(puffs.ChildCount() - 1));
    const float cellSize = _grid.StepX.Length();
    for (const CloudLandscape::Puff& laid : CloudLandscape::Lay(area, level, open, _levelOf)) {
        Engine::RectTransform& puff = Engine::RectTransform::Create("Puff", &puffs);
        puff.SetSizeDelta({laid.Size * cellSize, (laid.Tall > 0 ? laid.Tall : laid.Size) * cellSize});
        puff.GetTransform().SetPosition(_grid.At(laid.X, laid.Y));
        puff.GetTransform().SetLocalRotation(laid.Turn);
        if (laid.Depth == CloudLandscape::Layer::Bed) {
            Widgets::AddImage(puff.GetGameObject(), "", CloudBed);
            continue;
        }
        Engine::Color tint = laid.Depth == CloudLandscape::Layer::Shade ? CloudShade
                             : laid.Depth == CloudLandscape::Layer::Rim ? CloudRim
                                                                        : Engine::Color(laid.Light, laid.Light, laid.Light, 1);
        Widgets::AddImage(puff.GetGameObject(), CloudLandscape::Shapes[laid.Shape], tint).PreserveAspect = true;
    }
}

} // namespace UI
