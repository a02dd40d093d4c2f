#pragma once

#include "localization/TextKeys.h"

#include "ui_management/windows/Window.h"

namespace Engine {
class GameObject;
}

namespace Services {
class IStaticDataProvider;
}

namespace UI {

// Every survivor of the characters table: who they are and the bullets they earn.
class WindowCharactersInfo final : public TovaneUIManagement::Window {
public:
    static constexpr const char* TemplatePath = "UIManagement/Windows/WindowCharactersInfo";
    static constexpr const char* EntryTemplatePath = "UI/Windows/CharacterInfo";

    // The window's text keys.
    struct Texts {
        static constexpr const char* Title = LocalizeService::TextKeys::CharactersTitle;
    };

    WindowCharactersInfo();
    static Engine::GameObject& Build(Engine::GameObject* parent);
    void SetParent(Engine::GameObject& parent) { _parent = &parent; }
    Engine::GameObject* Parent() const { return _parent; }

protected:
    void OnOpening() override;

private:
    const Services::IStaticDataProvider& _staticData;
    Engine::GameObject* _parent = nullptr;
};

} // namespace UI
