/*
 * Explains an empty generator and refills it when the player presses the button. On construction
 * it looks for the first generator on the board that is out of items and remembers it; the
 * button's click then recharges that one and closes the guide together with its hand.
 */
#include "ui/tutorials/TutorialRechargeGenerator.h"

#include "core/board/Board.h"
#include "core/generators/Generator.h"
#include "core/items/Item.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/tutorials/HandTutorialFactory.h"
#include "ui/tutorials/HardTutorial.h"
#include "ui/tutorials/SpeechBubble.h"
#include "ui/tutorials/TutorialTexts.h"
#include "ui/widgets/Widgets.h"

namespace UI {

namespace {
// Above the info panel's right end, below the board's last row.
constexpr Engine::Vector2 ButtonTopLeft{640, 1490};
constexpr Engine::Vector2 ButtonSize{400, 130};
} // namespace

void TutorialRechargeGenerator::OnConstructed() {
    Engine::Log::Info("TutorialRechargeGenerator");
    for (Core::Item* item : _board->Items()) {
        auto* generator = item->GetGameObject().GetComponent<Core::Generator>();
        if (generator && generator->IsOutOfItems()) {
            _generator = generator;
            break;
        }
    }
    // With no empty generator there is nothing to explain, so the screen goes away before any
    // bubble, button or hand exists.
    if (!_generator) {
        Engine::GameObject::Destroy(&GetGameObject());
        return;
    }
    Bubble(TutorialTexts::Recharge);
    Engine::Button& button =
        SpeechBubble::Button(RechargeButtonName, GetGameObject(), ButtonTopLeft, ButtonSize, TutorialTexts::RechargeButton);
    button.Clicked.Add([this] { Recharge(); }, Life());
    // Places the new button before its centre is measured for the hand.
    Engine::RectTransform::ApplyLayoutRecursive(GetGameObject());
    Engine::Vector2 centre = HandTutorialFactory::CentreOf(button.GetGameObject());
    _hardTutorial->CreateHandAt({centre.x + 110, centre.y + 10}, GetGameObject(), button.GetGameObject());
}

void TutorialRechargeGenerator::Recharge() {
    // The generator may have left the board since it was found, hence the check; the guide closes
    // either way.
    if (_generator) _generator->Recharge(Services::ClaimStatus::Normal);
    HandTutorialFactory::Current().DestroyHand();
    Engine::GameObject::Destroy(&GetGameObject());
}

} // namespace UI
