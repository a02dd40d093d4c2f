#pragma once

#include "ui_management/windows/Window.h"

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Core {
class InfoItemsGroup;
}

namespace Services {
class ILevelUpService;
}

namespace UI {

class LevelUpProgressbar;

// The player level: opening it claims the next level when experience has reached it
// (its cells and reward items go into the save at once); closing it after a claim lets
// the board show them.
class WindowLevelUp final : public TovaneUIManagement::Window {
public:
    static constexpr const char* TemplatePath = "UIManagement/Windows/WindowLevelUp";

    struct Parts {
        LevelUpProgressbar* LevelUpProgressbar = nullptr;
        Engine::Text* LevelText = nullptr;
        Engine::GameObject* ClaimContent = nullptr;
        Engine::GameObject* ContinueContent = nullptr;
        Core::InfoItemsGroup* InfoItemsGroup = nullptr;
        Engine::GameObject* RewardsRow = nullptr;
    };

    static Engine::GameObject& Build(Engine::GameObject* parent);
    void SetParts(Parts parts) { _parts = parts; }
    bool CanClaim() const { return _canClaim; }
    const Parts& GetParts() const { return _parts; }

protected:
    void OnConstruct() override;
    void OnOpening() override;
    void OnClosed() override;

private:
    Parts _parts;
    Services::ILevelUpService* _levelUpService = nullptr;
    bool _canClaim = false;
};

} // namespace UI
