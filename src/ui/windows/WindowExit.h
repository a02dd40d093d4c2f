#pragma once

#include "localization/TextKeys.h"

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

    // The window's text keys.
    struct Texts {
        static constexpr const char* Title = LocalizeService::TextKeys::ExitTitle;
        static constexpr const char* Message = LocalizeService::TextKeys::ExitMessage;
        static constexpr const char* Exit = LocalizeService::TextKeys::ExitLeave;
    };

    static Engine::GameObject& Build(Engine::GameObject* parent);

    // Ends the application.
    void Exit();

protected:
    void OnConstruct() override;
};

} // namespace UI
