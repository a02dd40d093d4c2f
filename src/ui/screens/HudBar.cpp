#include "ui/screens/HudBar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"

namespace UI {

HudBar::Parts HudBar::Build(Engine::GameObject& screen, bool withBackButton) {
    Parts parts;
    Engine::RectTransform& bar = Widgets::Band("HudBar", screen, 0, Height);
    Widgets::AddImage(bar.GetGameObject(), "", Engine::Color(0, 0, 0, 0.45f));
    parts.Bar = &bar.GetGameObject();
    Engine::GameObject& root = bar.GetGameObject();

    if (withBackButton) parts.BackButton = &Widgets::IconButton("BackButton", root, {12, 11}, {88, 88}, "UI/Icons/back");
    float left = withBackButton ? 118 : 24;
    Widgets::Counter("LevelCounter", root, {left, 15}, 160, "UI/Icons/level_star", false);
    Widgets::Counter("EnergyCounter", root, {left + 190, 15}, 210, "UI/Icons/energy", true);
    Widgets::Counter("BulletsCounter", root, {left + 430, 15}, 190, "UI/Icons/ammunition", true);
    Widgets::Counter("CrystalsCounter", root, {left + 650, 15}, 190, "UI/Icons/crystals", true);
    parts.SettingsButton = &Widgets::IconButton("SettingsButton", root, {980, 11}, {88, 88}, "UI/Icons/settings");
    return parts;
}

} // namespace UI
