/*
 * Writes the text of a key into an Engine::Text and repeats that when the language changes. Add,
 * Set, both setters and the language event end in Show, which works from the stored key and
 * arguments. The constructor itself writes nothing, so Add calls Show after it.
 */
#include "localization/UILocalization.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/ILocalizationService.h"
#include "localization/StringExtension.h"

#include <algorithm>

namespace LocalizeService {

// With no smallest size set, FontSize 50 gives max(30, min(50, 34)) = 34, 100 gives 60, and 20
// gives 20, so that last text does not shrink.
UILocalization::UILocalization(Engine::Text& text, std::string key, std::vector<std::string> arguments)
    : _text(text), _key(std::move(key)), _arguments(std::move(arguments)),
      _localization(Infrastructure::GameContext::Current().Services().Single<ILocalizationService>()) {
    // Another language may say it longer: it shrinks rather than spill out of its box.
    // Never below the smallest size a player can read, unless it was made smaller.
    if (_text.MinFontSize <= 0)
        _text.MinFontSize = std::max(_text.FontSize * MinimumShrink, std::min(_text.FontSize, SmallestReadableSize));
    if (_localization) _changed = _localization->OnChangeLocalization.Subscribe([this] { Show(); });
}

UILocalization& UILocalization::Add(Engine::Text& text, std::string key, std::vector<std::string> arguments) {
    auto& component = text.GetGameObject().AddComponent<UILocalization>(text, std::move(key), std::move(arguments));
    component.Show();
    return component;
}

UILocalization& UILocalization::Set(Engine::Text& text, std::string key, std::vector<std::string> arguments) {
    for (UILocalization* existing : text.GetGameObject().GetComponents<UILocalization>()) {
        // One object may hold components for different texts, so the match is by the text's
        // address.
        if (&existing->_text != &text) continue;
        existing->_key = std::move(key);
        existing->_arguments = std::move(arguments);
        existing->Show();
        return *existing;
    }
    return Add(text, std::move(key), std::move(arguments));
}

void UILocalization::SetKey(std::string key) {
    _key = std::move(key);
    Show();
}

void UILocalization::SetArguments(std::vector<std::string> arguments) {
    _arguments = std::move(arguments);
    Show();
}

void UILocalization::Show() {
    if (!_localization) return;
    std::string text = _localization->GetTextByKey(_key);
    // Without arguments Format is skipped, and a "{{" in the text then stays two braces.
    if (!_arguments.empty()) text = StringExtension::Format(text, _arguments);
    // Line breaks come last, so a backslash and "n" inside an argument become one too.
    _text.SetText(StringExtension::ParceNewLine(text));
}

} // namespace LocalizeService
