/*
 * Lays out the game screen as horizontal bands stacked down a 1080 by 1920 layout, with the
 * heads-up bar on top. Build makes the root, the backdrop and the bands, and adds the component
 * last; OnConstruct then finds the back button by its path and binds it to opening the level map.
 * The bands are mostly empty holders that other code looks up by name through Part.
 */
#include "ui/screens/UIScreenGame.h"

#include "localization/TextKeys.h"
#include "localization/UILocalization.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/screens/HudBar.h"
#include "ui/screens/ScreenBackground.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui_management/screens/IScreensService.h"

#include <stdexcept>

namespace UI {

namespace {

void BuildBattleScene(Engine::GameObject& root) {
    // Box positions are relative to the band: a box at 20 with height 320 spans 130 to 450 on the
    // screen.
    Engine::RectTransform& band = Widgets::Band("BattleScene", root, 110, 470);
    Widgets::AddImage(band.GetGameObject(), "Battle/background");
    // Empty holders, 80 units apart: the left one ends at 540 and the right one starts at 620.
    Widgets::Box("Survivors", band.GetGameObject(), {20, 20}, {520, 320});
    Widgets::Box("Zombie", band.GetGameObject(), {620, 20}, {440, 320});
}

void BuildOrdersStrip(Engine::GameObject& root) {
    Engine::RectTransform& band = Widgets::Band("OrdersStrip", root, 470, 650);
    Widgets::AddImage(band.GetGameObject(), "", Engine::Color(0.05f, 0.07f, 0.06f, 0.55f));
    // Leaves 10 units free above and below in the 180 unit band, and ends at 916.
    Widgets::Box("Orders", band.GetGameObject(), {16, 10}, {900, 160});
    Engine::Button& orders =
        Widgets::OrangeButton("orders", band.GetGameObject(), {UIScreenGame::OrdersButtonLeft, 30}, {144, 120}, "");
    // The button is made with an empty caption; the localization component added to its label is
    // given the text key instead.
    if (Engine::GameObject* label = orders.GetGameObject().Find("Label"))
        LocalizeService::UILocalization::Add(*label->GetComponent<Engine::Text>(), LocalizeService::TextKeys::OrdersAll);
}

void BuildBoardArea(Engine::GameObject& root) {
    Engine::RectTransform& band = Widgets::Band("BoardArea", root, UIScreenGame::BoardTop, UIScreenGame::BoardBottom);
    // A soft dark bed under the 7 x 7 cells, so the board reads as one piece.
    Engine::RectTransform& bed = Widgets::Box("BoardBed", band.GetGameObject(), {38, -12}, {1004, 1004});
    Widgets::AddImage(bed.GetGameObject(), "", Engine::Color(0, 0, 0, 0.28f));
}

void BuildInfoPanel(Engine::GameObject& root) {
    Engine::RectTransform& band = Widgets::Band("InfoPanel", root, 1630, 1780);
    // Keeps 20 units free at the sides and 8 above and below within the 150 unit band.
    Engine::RectTransform& panel = Widgets::Box("Panel", band.GetGameObject(), {20, 8}, {1040, 134});
    Widgets::AddPanel(panel.GetGameObject()).BorderScale = 0.7f;
}

void BuildBottomStrip(Engine::GameObject& root) {
    Engine::RectTransform& band = Widgets::Band("BottomStrip", root, 1780, 1920);
    // Its backpack strip, gift and shop buttons come from BottomPanelBuilder.
    Widgets::AddImage(band.GetGameObject(), "", Engine::Color(0, 0, 0, 0.45f));
}

} // namespace

Engine::GameObject& UIScreenGame::Build(Engine::GameObject* parent) {
    Engine::GameObject& root = ScreenBackground::CreateScreenRoot("UIScreenGame", parent);
    ScreenBackground::AddDusk(root, "");
    BuildBattleScene(root);
    BuildOrdersStrip(root);
    BuildBoardArea(root);
    BuildInfoPanel(root);
    BuildBottomStrip(root);
    HudBar::Build(root, true);
    // Added once the bar exists, since OnConstruct looks for the back button inside it.
    root.AddComponent<UIScreenGame>();
    return root;
}

void UIScreenGame::OnConstruct() {
    // The path joins the bar's object name with the button name HudBar gives it, so renaming
    // either one leaves the button unbound without an error.
    if (auto* back = GetGameObject().Find(std::string("HudBar/") + HudBar::BackButtonName))
        if (auto* button = back->GetComponent<Engine::Button>()) {
            _backButton = button;
            // The handler captures this, so it is registered with Life() to tie it to this
            // component's lifetime.
            button->Clicked.Add([this] { OnBackClick(); }, Life());
        }
}

void UIScreenGame::OnBackClick() { ScreensService().Open<UIScreenLevelMap>(); }

// Returns a reference, so a name that is not found throws with that name as the message instead of
// giving the caller a null.
Engine::GameObject& UIScreenGame::Part(const std::string& name) const {
    Engine::GameObject* part = GetGameObject().Find(name);
    if (!part) throw std::out_of_range(name);
    return *part;
}

} // namespace UI
