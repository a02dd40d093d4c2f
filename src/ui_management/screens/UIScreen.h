#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <any>
#include <vector>

namespace Engine {
class Button;
}

namespace TovaneUIManagement {

class IScreensService;

// A full-screen screen: the root component of a screen template.
class UIScreen : public Engine::Component {
public:
    // Keeps the service, lets the screen wire itself, then runs the registered parts.
    void Construct(IScreensService& screensService);

    virtual void OnOpen(const std::any& payload) {}
    virtual void OnBackClick() {}
    virtual void OnClose() {}

protected:
    // Called by Construct before the parts fill the screen.
    virtual void OnConstruct() {}
    IScreensService& ScreensService() const { return *_screensService; }
    const std::vector<Engine::Ref<Engine::Button>>& AllButtons() const { return _allButtons; }

private:
    std::vector<Engine::Ref<Engine::Button>> _allButtons;
    IScreensService* _screensService = nullptr;
};

} // namespace TovaneUIManagement
