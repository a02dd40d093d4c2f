#pragma once

#include "ui_management/windows/Window.h"

namespace Engine {
class GameObject;
}

namespace UI {

// "Leave the game?": its button ends the application the normal way (the store commits,
// the window closes); its close button keeps playing.
class WindowExit final : public TovaneUIManagement::Window {
public:
    static constexpr const char* TemplatePath = "UIManagement/Windows/WindowExit";
    // Scripts tap it by this name.
    static constexpr const char* ExitButtonName = "exit-confirm";

    struct Texts {
        static constexpr const char* Title = "Leave the game?";
        static constexpr const char* Message = "Your progress is saved. The survivors will wait for you.";
        static constexpr const char* Exit = "Leave";
    };

    static Engine::GameObject& Build(Engine::GameObject* parent);

    // Ends the application.
    void Exit();

protected:
    void OnConstruct() override;
};

} // namespace UI
