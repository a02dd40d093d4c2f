/*
 * Shows how long an empty generator still has to wait and offers two ways to refill it at once.
 * Construct must come before Show, which remembers the generator, fills the picture and name, and
 * sets up the crystal button. From then on Update refreshes the countdown and that button. The
 * advertisement path is separate: OnAdClick starts the advertisement and its callback recharges
 * the generator.
 */
#include "core/info/InfoPanelRechargeGenerator.h"

#include "core/generators/Generator.h"
#include "core/info/ItemInfoImage.h"
#include "core/info/ItemTexts.h"
#include "core/info/RechargeGeneratorButton.h"
#include "core/items/Item.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/ILocalizationService.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"
#include "services/gameevents/ClaimStatus.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/IStaticDataProvider.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Core {

InfoPanelRechargeGenerator::InfoPanelRechargeGenerator()
    : _storage(Infrastructure::GameContext::Current().Services().Require<Services::IResourcesStorageService>()),
      _texts(Infrastructure::GameContext::Current().Services().Require<Services::IStaticDataProvider>(),
             Infrastructure::GameContext::Current().Services().Require<LocalizeService::ILocalizationService>()) {}

void InfoPanelRechargeGenerator::Construct(ItemInfoImage& itemInfoImage, Engine::Text& name, Engine::Text& timeLeft,
                                           RechargeGeneratorButton& rechargeGeneratorForCrystalsButton) {
    _itemInfoImage = &itemInfoImage;
    _name = &name;
    _timeLeft = &timeLeft;
    _rechargeGeneratorForCrystalsButton = &rechargeGeneratorForCrystalsButton;
}

// Each call adds another Clicked handler, so this is meant to run once per button. An empty
// showRewardedAd hides the button.
void InfoPanelRechargeGenerator::ConstructAdButton(Engine::Button& buttonAd, Engine::GameObject* adIcon,
                                                   ShowRewardedAd showRewardedAd) {
    _buttonAd = &buttonAd;
    _adIcon = adIcon;
    _showRewardedAd = std::move(showRewardedAd);
    buttonAd.GetGameObject().SetActive(static_cast<bool>(_showRewardedAd));
    buttonAd.Clicked.Add([this] { OnAdClick(); }, Life());
}

void InfoPanelRechargeGenerator::OnAdClick() {
    Generator* generator = _generator.Get();
    if (!_showRewardedAd || !generator || !generator->NeedRecharge()) return;
    // The callback can run much later, when the panel may already show another generator. It
    // therefore carries its own reference to the one that was tapped instead of reading
    // _generator.
    Engine::Ref<Generator> watched(generator);
    _showRewardedAd([watched] {
        // Recharged by its timer meanwhile, or gone: nothing is left to give.
        if (watched && watched->NeedRecharge()) watched->RechargeAndSetAsSelected(Services::ClaimStatus::Reward);
    });
}

void InfoPanelRechargeGenerator::Show(Generator& generator) {
    if (!_itemInfoImage) throw std::logic_error("InfoPanelRechargeGenerator is not constructed");
    auto* item = generator.GetGameObject().GetComponent<Item>();
    if (!item) throw std::logic_error("Item");
    // Assigned after both checks, so a Show that throws leaves the previous generator in place.
    _generator = &generator;
    const ItemData& data = item->ItemData();
    _itemInfoImage->Show(data, false);
    LocalizeService::UILocalization::Set(*_name, _texts.NameKey(data));
    _rechargeGeneratorForCrystalsButton->Setup(generator, _storage);
    RefreshTimeLeft();
}

std::string InfoPanelRechargeGenerator::TimeLeftText(float seconds) {
    // Rounding up keeps "0:00" for when no time is left: 0.2 seconds reads "0:01". Zero and
    // negative input give 0.
    long long total = seconds > 0 ? static_cast<long long>(std::ceil(seconds)) : 0;
    // For 3909 seconds: 3909 / 3600 = 1 hour, 65 % 60 = 5 minutes and 9 seconds are left, which
    // prints as "1:05:09".
    long long hours = total / 3600, minutes = total / 60 % 60, rest = total % 60;
    char buffer[48];
    if (hours > 0)
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", hours, minutes, rest);
    else
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld", minutes, rest);
    return buffer;
}

// The button is refreshed along with the time because the crystal balance can change while the
// panel is open.
void InfoPanelRechargeGenerator::Update() {
    RefreshTimeLeft();
    _rechargeGeneratorForCrystalsButton->Refresh();
}

void InfoPanelRechargeGenerator::RefreshTimeLeft() {
    Generator* generator = _generator.Get();
    // Once the generator is gone, the text keeps the last time it showed.
    if (!generator) return;
    // Texts are made again only when the shown second changes.
    std::string time = TimeLeftText(generator->LeftSecondsToAutoRecharge());
    // _shownTime is kept when another generator is shown. That is harmless, since the text depends
    // on the time alone.
    if (time == _shownTime) return;
    _shownTime = time;
    LocalizeService::UILocalization::Set(*_timeLeft, LocalizeService::TextKeys::InfoReadyIn, {time});
}

} // namespace Core
