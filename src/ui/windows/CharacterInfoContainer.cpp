/*
 * Fills one character's display from its config: the name picks the portrait and the description,
 * and the earnings per minute become the argument of a localized line. Construct must hand over
 * the parts before Setup, which skips a part that is still null.
 */
#include "ui/windows/CharacterInfoContainer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/AllServices.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/UILocalization.h"
#include "services/factory/IAssetsProvider.h"
#include "services/staticdata/tables/CharacterConfig.h"

#include <map>

namespace UI {

void CharacterIcon::SetupSprite(const std::string& name) {
    if (!_characterIcon) return;
    const auto* assets = Infrastructure::GameContext::Current().Services().Single<Services::IAssetsProvider>();
    // Without an assets provider the name itself is used as the sprite name.
    _characterIcon->SetSprite(assets ? assets->CharacterIconSprite(name) : name);
}

void CharacterInfoContainer::Construct(CharacterIcon& icon, Engine::Text& description, Engine::Text& earnBulletsInfo) {
    _icon = &icon;
    _description = &description;
    _earnBulletsInfo = &earnBulletsInfo;
}

void CharacterInfoContainer::Setup(const Services::CharacterConfig& config) {
    if (_icon) _icon->SetupSprite(config.Name());
    // The key is the prefix joined with the config's name, so renaming a character also needs its
    // description text under the new key.
    if (_description) LocalizeService::UILocalization::Set(*_description, DescriptionKeyPrefix + config.Name());
    if (_earnBulletsInfo)
        LocalizeService::UILocalization::Set(*_earnBulletsInfo, EarnKey, {std::to_string(config.EarnPerMinute())});
}

} // namespace UI
