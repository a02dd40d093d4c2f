/*
 * Sells an instant recharge of one generator for crystals. Construct wires the tap once, and Setup
 * then supplies the generator and the balances for each showing. A tap runs Execute, which checks
 * the setup, the generator's need and the balance in that order before it pays. After a recharge
 * or a disable, Setup has to run again before the button works.
 */
#include "core/info/RechargeGeneratorButton.h"

#include "localization/TextKeys.h"
#include "localization/UILocalization.h"

#include "core/generators/Generator.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/gameevents/ClaimStatus.h"
#include "services/resources/CrystalsProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/tables/GeneratorConfig.h"

#include <string>

namespace Core {

void RechargeGeneratorButton::Construct(Engine::Button& button, Engine::Text& costText, std::function<void()> onShortOfCrystals) {
    _button = &button;
    _costText = &costText;
    _onShortOfCrystals = std::move(onShortOfCrystals);
    _clicked = button.Clicked.Subscribe([this] { Execute(); });
}

void RechargeGeneratorButton::Setup(Generator& generator, Services::IResourcesStorageService& resourcesStorage) {
    _generator = &generator;
    _resourcesStorage = &resourcesStorage;
    if (_costText) _costText->SetText(std::to_string(ConfigResetCostCrystals()));
    Refresh();
}

int RechargeGeneratorButton::ConfigResetCostCrystals() const {
    Generator* generator = _generator.Get();
    // The 0 for a missing generator does not make a recharge free, because CanAfford and Execute
    // test IsSetUp first.
    return generator ? generator->Config().ResetCostCrystals() : 0;
}

bool RechargeGeneratorButton::CanAfford() const {
    if (!IsSetUp()) return false;
    int cost = ConfigResetCostCrystals();
    // A price of 0 is affordable with an empty balance, while a negative price is refused.
    return cost >= 0 && _resourcesStorage->Value<Services::CrystalsProgress>() >= cost;
}

void RechargeGeneratorButton::Refresh() {
    // With a shop callback the button stays tappable when crystals are short; without one it is
    // greyed out.
    if (_button) _button->SetInteractable(IsSetUp() && (CanAfford() || _onShortOfCrystals));
}

bool RechargeGeneratorButton::Execute() {
    if (!IsSetUp()) {
        Engine::Log::Warning("RechargeGenerator button is Not constructed!");
        return false;
    }
    Generator& generator = *_generator.Get();
    // Only a generator that still waits for its timer is worth paying for.
    if (!generator.NeedRecharge()) {
        Refresh();
        return false;
    }
    if (!CanAfford()) {
        // The setup is kept here, so the same button can be tapped again after crystals are
        // bought, as long as it was not disabled meanwhile.
        if (_onShortOfCrystals) _onShortOfCrystals();
        return false;
    }
    // Read before the fields are cleared: with _generator null, ConfigResetCostCrystals would
    // return 0 and nothing would be charged.
    int cost = ConfigResetCostCrystals();
    Services::IResourcesStorageService& storage = *_resourcesStorage;
    // Forgotten before paying: recharging selects the generator again, which swaps panels.
    _generator = nullptr;
    _resourcesStorage = nullptr;
    if (cost > 0) storage.AddValue<Services::CrystalsProgress>(-cost);
    generator.RechargeAndSetAsSelected(Services::ClaimStatus::Gems);
    return true;
}

void RechargeGeneratorButton::OnDisable() {
    _generator = nullptr;
    _resourcesStorage = nullptr;
}

void RechargeGeneratorButton::OnDestroy() { _clicked.Disconnect(); }

} // namespace Core
