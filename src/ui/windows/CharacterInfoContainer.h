#pragma once

#include "localization/TextKeys.h"

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Services {
class CharacterConfig;
}

namespace UI {

// A survivor's portrait in the characters window.
class CharacterIcon final : public Engine::Component {
public:
    void Construct(Engine::Image& characterIcon) { _characterIcon = &characterIcon; }
    // The portrait of the survivor of that name.
    void SetupSprite(const std::string& name);

private:
    Engine::Image* _characterIcon = nullptr;
};

// One survivor in the characters window: portrait, who they are, what they earn.
class CharacterInfoContainer final : public Engine::Component {
public:
    static constexpr const char* DescriptionKeyPrefix = LocalizeService::TextKeys::CharacterDescriptionPrefix;
    static constexpr const char* EarnKey = LocalizeService::TextKeys::CharactersSpeed;

    void Construct(CharacterIcon& icon, Engine::Text& description, Engine::Text& earnBulletsInfo);
    void Setup(const Services::CharacterConfig& config);

private:
    CharacterIcon* _icon = nullptr;
    Engine::Text* _description = nullptr;
    Engine::Text* _earnBulletsInfo = nullptr;
};

} // namespace UI
