#pragma once

#include "core/levels/Sfx.h"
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

    // The player level and the sounds of the current run.
    WindowLevelUp();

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
    Services::ILevelUpService& _levelUpService;
    Core::Sfx _sfx;
    Parts _parts;
    bool _canClaim = false;
};

} // namespace UI
