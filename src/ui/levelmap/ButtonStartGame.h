#pragma once

#include "core/levels/Sfx.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Services {
class IPersistantProgressService;
class IStaticDataProvider;
} // namespace Services

namespace TovaneUIManagement {
class IScreensService;
}

namespace UI {

// The big start button of the map: enters the current level, or reads "Coming soon..."
// once every level is passed.
class ButtonStartGame final : public Engine::Component {
public:
    // The progress, the tables, the screens and the sounds of the current run.
    ButtonStartGame();

    // `text` holds a format with "{0}" for the level number.
    void Construct(Engine::Button& button, Engine::Text& text);
    void Execute();
    bool AllLevelsPassed() const;

protected:
    void Start() override;

private:
    int CurrentLevel() const;

    const Services::IPersistantProgressService& _progress;
    const Services::IStaticDataProvider& _staticData;
    TovaneUIManagement::IScreensService& _screens;
    Core::Sfx _sfx;
    Engine::Text* _text = nullptr;
};

} // namespace UI
