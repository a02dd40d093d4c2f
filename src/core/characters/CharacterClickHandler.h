#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Services {
class IAudioService;
}

namespace Core {

// A tap on a survivor. The screen answers it with the characters window.
class CharacterClickHandler final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    explicit CharacterClickHandler(std::function<void()> onClick);
    void OnPointerClick(Engine::PointerEventData& data) override;

private:
    std::function<void()> _onClick;
    Services::IAudioService& _audio;
};

} // namespace Core
