#include "ui/tutorials/TutorialRechargeGenerator.h"

#include "core/info/InfoPanelController.h"
#include "core/info/RechargeGeneratorButton.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/tutorials/HandTutorialFactory.h"
#include "ui/tutorials/HardTutorial.h"
#include "ui/tutorials/TutorialTexts.h"

namespace UI {

namespace {
Engine::Button* RechargeButton(const HardTutorial& tutorial) {
    Core::InfoPanelController* info = tutorial.InfoPanel();
    if (!info) return nullptr;
    auto* recharge = info->GetGameObject().GetComponentInChildren<Core::RechargeGeneratorButton>();
    auto* button = recharge ? recharge->GetGameObject().GetComponent<Engine::Button>() : nullptr;
    return button && button->GetGameObject().ActiveInHierarchy() ? button : nullptr;
}
} // namespace

void TutorialRechargeGenerator::OnConstructed() {
    Engine::Log::Info("TutorialRechargeGenerator");
    Bubble(TutorialTexts::Recharge);
}

void TutorialRechargeGenerator::Update() {
    Engine::Button* button = RechargeButton(*_hardTutorial);
    if (!_pointed && button) {
        _pointed = true;
        _hardTutorial->CreateHandAt(HandTutorialFactory::CentreOf(button->GetGameObject()), GetGameObject(), button->GetGameObject());
        return;
    }
    // Recharged, or the player moved on to another item: the guide has said its piece.
    if (_pointed && !button) {
        HandTutorialFactory::Current().DestroyHand();
        Engine::GameObject::Destroy(&GetGameObject());
    }
}

} // namespace UI
