#pragma once

#include "engine/scene/Component.h"

namespace Services {

class AudioService;

// The audio's scene object: it outlives scene loads and tells the service when the game
// loses or regains focus.
class AudioServiceObject final : public Engine::Component {
public:
    void Construct(AudioService* service) { _service = service; }
    void OnApplicationFocus(bool hasFocus) override;

private:
    AudioService* _service = nullptr;
};

} // namespace Services
