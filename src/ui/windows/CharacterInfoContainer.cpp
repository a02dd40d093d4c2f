#include "ui/windows/CharacterInfoContainer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/AllServices.h"
#include "infrastructure/registry/GameContext.h"
#include "services/factory/IAssetsProvider.h"
#include "services/staticdata/tables/CharacterConfig.h"

#include <map>

namespace UI {

void CharacterIcon::SetupSprite(const std::string& name) {
    if (!_characterIcon) return;
    const auto* assets = Infrastructure::GameContext::Current().Services().Single<Services::IAssetsProvider>();
    _characterIcon->SetSprite(assets ? assets->CharacterIconSprite(name) : name);
}

void CharacterInfoContainer::Construct(CharacterIcon& icon, Engine::Text& description, Engine::Text& earnBulletsInfo) {
    _icon = &icon;
    _description = &description;
    _earnBulletsInfo = &earnBulletsInfo;
}

void CharacterInfoContainer::Setup(const Services::CharacterConfig& config) {
    if (_icon) _icon->SetupSprite(config.Name());
    if (_description) _description->SetText(TextByKey(DescriptionKeyPrefix + config.Name()));
    if (_earnBulletsInfo) {
        std::string text = TextByKey(EarnKey);
        auto at = text.find("{0}");
        if (at != std::string::npos) text.replace(at, 3, std::to_string(config.EarnPerMinute()));
        _earnBulletsInfo->SetText(text);
    }
}

std::string CharacterInfoContainer::TextByKey(const std::string& key) {
    static const std::map<std::string, std::string, std::less<>> texts = {
        {"characters_billy", "Billy, the sharpshooter. His shotgun keeps the yard clear."},
        {"characters_rebekka", "Rebekka, the medic. Patches up anyone, even the radio."},
        {"characters_marco", "Marco, the mechanic. If it has bolts, he can fix it."},
        {"characters_dina", "Dina, the scout. Knows every road out of town."},
        {"characters_hank", "Hank, the old farmer. Grows food where nothing grows."},
        {"characters_lucy", "Lucy, the radio operator. Listens for other survivors."},
        {"characters_speed", "Earns {0} bullets a minute"},
    };
    auto it = texts.find(key);
    return it == texts.end() ? key : it->second;
}

} // namespace UI
