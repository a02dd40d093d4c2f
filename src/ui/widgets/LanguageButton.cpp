/*
 * Builds an orange button that steps through the available localizations. Build makes the button,
 * registers its label under the language-name key, attaches the component and connects it to the
 * click; a press then runs Execute, which finds the loaded language in the service's list and sets
 * the one after it. The constructor takes the service from the current GameContext, so that must
 * be in place before Build runs.
 */
#include "ui/widgets/LanguageButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/ILocalizationService.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"
#include "ui/widgets/Widgets.h"

#include <algorithm>

namespace UI {

LanguageButton::LanguageButton()
    : _texts(Infrastructure::GameContext::Current().Services().Require<LocalizeService::ILocalizationService>()) {}

LanguageButton& LanguageButton::Build(Engine::GameObject& parent, Engine::Vector2 topLeft, Engine::Vector2 size) {
    Engine::Button& button = Widgets::OrangeButton(ObjectName, parent, topLeft, size, "");
    if (Engine::GameObject* label = button.GetGameObject().Find("Label"))
        LocalizeService::UILocalization::Add(*label->GetComponent<Engine::Text>(), LocalizeService::TextKeys::LanguageName);
    auto& language = button.GetGameObject().AddComponent<LanguageButton>();
    language.Construct(button);
    return language;
}

void LanguageButton::Construct(Engine::Button& button) {
    _clicked = button.Clicked.Subscribe([this] { Execute(); });
}

void LanguageButton::Execute() {
    const auto& languages = _texts.AvailableLocalizations();
    if (languages.empty()) return;
    // From what is shown: a device language without a file shows English, and English is where it goes on from.
    auto at = std::find(languages.begin(), languages.end(), _texts.LoadedLocalization());
    // The step wraps round: with 3 languages, index 2 gives (2 + 1) % 3 = 0. The empty list has
    // already returned, so the modulo never divides by zero.
    std::size_t next = at == languages.end() ? 0 : static_cast<std::size_t>(at - languages.begin() + 1) % languages.size();
    _texts.SetLocalization(languages[next]);
}

} // namespace UI
