#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace LocalizeService {

class ILocalizationService;

// Drives a text of a layout from a key: shows the key's text (its {0}, {1}, ... filled
// with the arguments, "\n" as line breaks) and shows it again when the language changes.
// Without a localisation service (a bare test world) the text is left as it is.
// Such a text shrinks to fit its box (down to MinimumShrink of its size unless it says).
class UILocalization : public Engine::Component {
public:
    // A text that sets no smallest size may shrink to this share of its size to fit.
    static constexpr float MinimumShrink = 0.6f;
    // The game's smallest text on the reference canvas.
    static constexpr float SmallestReadableSize = 34.0f;

    UILocalization(Engine::Text& text, std::string key, std::vector<std::string> arguments = {});

    // Adds the component to the text's object and shows the text at once.
    static UILocalization& Add(Engine::Text& text, std::string key, std::vector<std::string> arguments = {});
    // The text's component set to this key and these arguments, added when it has none:
    // for texts that code changes, so that they too follow the language.
    static UILocalization& Set(Engine::Text& text, std::string key, std::vector<std::string> arguments = {});

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    void SetArguments(std::vector<std::string> arguments);
    void Show();

private:
    Engine::Text& _text;
    std::string _key;
    std::vector<std::string> _arguments;
    ILocalizationService* _localization;
    Engine::Connection _changed;
};

} // namespace LocalizeService
