#pragma once

#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui_management/waiting/WaitingScreenConfiguration.h"

#include <optional>

namespace Engine {
class Button;
}

namespace TovaneUIManagement {

// The overlay that asks the player to wait. It always closes itself after its time-out;
// whichever comes first, the player's close or the time-out, runs its callback.
class WaitingScreen final : public Engine::Component {
public:
    // Set by the template; hidden until the configuration shows it.
    void SetCloseButton(Engine::Button* closeButton);

    void Construct(WaitingScreenConfiguration configuration);
    void Close();

    Engine::Event<> Destroyed;
    Engine::Button* CloseButton() const { return _closeButton.Get(); }

protected:
    void OnDestroy() override;

private:
    Engine::Routine ShowCloseButtonAfter(float delay);
    Engine::Routine AutoCloseAfter(float delay);
    void OnCloseClicked();

    Engine::Ref<Engine::Button> _closeButton;
    std::optional<WaitingScreenConfiguration> _configuration;
    Engine::RoutineHandle _showButtonRoutine{};
    Engine::RoutineHandle _autoCloseRoutine{};
    bool _closed = false;
};

} // namespace TovaneUIManagement
