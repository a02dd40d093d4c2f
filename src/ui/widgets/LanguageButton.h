#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
} // namespace Engine
namespace LocalizeService {
class ILocalizationService;
}

namespace UI {

// The settings window's language choice: each press moves to the next shipped language
// (English first, then by name, round again) and saves it as the player's choice. The
// label is the language's own name, so a player who cannot read the current language
// still finds theirs.
class LanguageButton final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "language";

    LanguageButton();

    // An orange button named "language" whose label is the current language's own name.
    static LanguageButton& Build(Engine::GameObject& parent, Engine::Vector2 topLeft, Engine::Vector2 size);

    void Construct(Engine::Button& button);
    // The language after the current one.
    void Execute();

private:
    LocalizeService::ILocalizationService& _texts;
    Engine::Connection _clicked;
};

} // namespace UI
