#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Services {
class IAudioService;
}

namespace UI {

// A click on its button plays "button_click". Windows and screens give no second click
// sound to a button that carries it.
class PlayTapSoundOnClick final : public Engine::Component {
public:
    // The audio service of the current run, when it has one: the window framework's tests
    // build frames without sound.
    PlayTapSoundOnClick();

    // Adds the component to the button's object once and listens to its clicks.
    static PlayTapSoundOnClick& AddTo(Engine::Button& button);

private:
    void OnClick();

    Services::IAudioService* _audio;
};

} // namespace UI
