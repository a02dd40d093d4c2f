#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace TovaneUIManagement {
class IWindowsService;
}

namespace Core {

// A tap on a survivor: who the survivors are, in the characters window.
class CharacterClickHandler final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    explicit CharacterClickHandler(TovaneUIManagement::IWindowsService& windowsService) : _windowsService(windowsService) {}
    void OnPointerClick(Engine::PointerEventData& data) override;

private:
    TovaneUIManagement::IWindowsService& _windowsService;
};

} // namespace Core
