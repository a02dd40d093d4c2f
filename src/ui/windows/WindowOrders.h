#pragma once

#include "localization/TextKeys.h"

#include "engine/events/Event.h"
#include "ui_management/windows/PayloadWindow.h"

#include <string>

namespace Engine {
class GameObject;
class ScrollRect;
class Text;
} // namespace Engine

namespace Core {
class InfoItemsGroup;
class TasksController;
} // namespace Core

namespace Services {
class IStaticDataProvider;
}

namespace TovaneUIManagement {
class ITouchLocker;
}

namespace UI {

// Every order of the level not yet claimed, collected ones first, and the level's reward.
// An order claimed here closes the window, so the strip behind shows the claim.
class WindowOrders final : public TovaneUIManagement::PayloadWindow<Core::TasksController*> {
public:
    static constexpr const char* TemplatePath = "UIManagement/Windows/WindowOrders";

    // The window's text keys; the title's {0} is the level.
    struct Texts {
        static constexpr const char* Title = LocalizeService::TextKeys::OrdersTitle;
        static constexpr const char* Reward = LocalizeService::TextKeys::OrdersReward;
        static constexpr const char* NoOrders = LocalizeService::TextKeys::OrdersNone;
    };

    struct Parts {
        Engine::GameObject* OrdersParent = nullptr;
        Engine::ScrollRect* Scroll = nullptr;
        Core::InfoItemsGroup* RewardItemsGroup = nullptr;
        Engine::Text* LevelNumber = nullptr;
        Engine::GameObject* NoOrders = nullptr;
    };

    WindowOrders();
    static Engine::GameObject& Build(Engine::GameObject* parent);
    void SetParts(Parts parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    Core::TasksController* Controller() const { return _tasksController; }

protected:
    void OnConstruct() override;
    void OnOpening(Core::TasksController* const& payload) override;

private:
    Engine::Routine CloseAfterClaim();

    const Services::IStaticDataProvider& _staticData;
    TovaneUIManagement::ITouchLocker& _touchLocker;
    Parts _parts;
    Core::TasksController* _tasksController = nullptr;
    Engine::Connection _taskCompleted;
    bool _closing = false;
};

} // namespace UI
