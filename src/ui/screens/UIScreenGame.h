#pragma once

#include "engine/scene/Ref.h"
#include "ui_management/screens/UIScreen.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace UI {

// The game screen: the bands of the layout as named, empty containers that the game's
// views fill when the screen opens (see GameScreenComposer).
//   "HudBar" 0-110, "BattleScene" 110-470, "OrdersStrip" 470-650, "BoardArea" 650-1630,
//   "InfoPanel" 1630-1780, "BottomStrip" 1780-1920.
class UIScreenGame : public TovaneUIManagement::UIScreen {
public:
    static constexpr const char* TemplatePath = "Screens/UIScreenGame";
    static constexpr float BoardTop = 650;
    static constexpr float BoardBottom = 1630;
    // The orders-window button closes the orders strip on the right.
    static constexpr float OrdersButtonLeft = 920;

    // Builds the screen's object tree: the template's factory.
    static Engine::GameObject& Build(Engine::GameObject* parent);

    void OnBackClick() override;

    Engine::GameObject& HudBar() const { return Part("HudBar"); }
    Engine::GameObject& BattleScene() const { return Part("BattleScene"); }
    Engine::GameObject& OrdersStrip() const { return Part("OrdersStrip"); }
    Engine::GameObject& BoardArea() const { return Part("BoardArea"); }
    Engine::GameObject& InfoPanel() const { return Part("InfoPanel"); }
    Engine::GameObject& BottomStrip() const { return Part("BottomStrip"); }
    Engine::Button* BackButton() const { return _backButton.Get(); }

protected:
    void OnConstruct() override;

private:
    // Throws std::out_of_range with the name when the screen lacks it.
    Engine::GameObject& Part(const std::string& name) const;

    Engine::Ref<Engine::Button> _backButton;
};

} // namespace UI
