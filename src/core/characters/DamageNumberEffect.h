#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Core {

// The "-25" that jumps off the zombie when a shot hits.
class DamageNumberEffect final : public Engine::Component {
public:
    void Construct(Engine::Text& text) { _text = &text; }
    void SetAmount(int amount);
    Engine::Text& Text() const { return *_text; }

private:
    Engine::Text* _text = nullptr;
};

} // namespace Core
