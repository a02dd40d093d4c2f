/*
 * Shows the outcome of a purchase or a restore: a message, the reward on a glow and an OK button.
 * Build lays out the window once with an empty message and stores pointers to the parts that
 * change; OnConstruct connects the OK button, and OnOpening fills in the message, script name and
 * reward from the payload. The result type chooses the wording, and the purchase ID chooses the
 * reward from the static data.
 */
#include "ui/windows/UIWindowPurchaseResult.h"

#include "core/levels/Sfx.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScriptTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/PurchaseDatabase.h"
#include "ui/shop/PurchaseRewardView.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/WindowFrame.h"

#include <stdexcept>

namespace UI {

namespace {
// The window's texts, in one place.
constexpr const char* Title = LocalizeService::TextKeys::PurchaseTitle;
constexpr const char* Completed = LocalizeService::TextKeys::PurchaseCompleted;
constexpr const char* Restored = LocalizeService::TextKeys::PurchaseRestored;

constexpr Engine::Vector2 PanelSize{860, 900};
// 860 - 80 = 780, the width from which the content below is centred.
constexpr float Width = PanelSize.x - 80;
} // namespace

// Returns a text key, not the finished message; OnOpening passes it to UILocalization. A value
// outside the two cases falls out of the switch and throws, so a new result type needs a case
// here.
std::string UIWindowPurchaseResult::MessageFor(Shop::PurchaseResultType type) {
    switch (type) {
    case Shop::PurchaseResultType::Success: return Completed;
    case Shop::PurchaseResultType::Restore: return Restored;
    }
    throw std::out_of_range("warning");
}

UIWindowPurchaseResult::UIWindowPurchaseResult()
    : _staticData(Infrastructure::GameContext::Current().Services().Require<Services::IStaticDataProvider>()) {}

Engine::GameObject& UIWindowPurchaseResult::Build(Engine::GameObject* parent) {
    auto frame = WindowFrame::Build("UIWindowPurchaseResult", parent, "", PanelSize, true);
    LocalizeService::UILocalization::Add(*frame.Title, Title);
    Engine::GameObject& content = frame.Content->GetGameObject();
    auto& message = Widgets::AddText(Widgets::Box("Message", content, {0, 10}, {Width, 100}).GetGameObject(), "", "Title", 76,
                                     Palette::TextDark);
    message.GetGameObject().AddComponent<Engine::ScriptTarget>(Engine::ScriptTarget::Kind::Control);
    // This area is as high as the glow, 380. OnOpening builds the reward view in it at y 140 with
    // height 100, so the view's middle is 140 + 50 = 190, the middle of the glow.
    Engine::RectTransform& point = Widgets::Box("RewardViewPoint", content, {0, 140}, {Width, 380});
    // Half the width less half the glow, 390 - 190 = 200, puts the glow from 200 to 580 of 780.
    Widgets::AddImage(Widgets::Box("Glow", point.GetGameObject(), {Width / 2 - 190, 0}, {380, 380}).GetGameObject(),
                      "UI/Icons/level_star", Engine::Color(1, 0.84f, 0.29f, 0.35f))
        .PreserveAspect = true;
    Engine::Button& ok =
        Widgets::LocalizeLabel(Widgets::OrangeButton("purchase-ok", content, {Width / 2 - 200, 560}, {400, 140}, ""),
                               LocalizeService::TextKeys::ButtonOk);
    auto& window = frame.Root->AddComponent<UIWindowPurchaseResult>();
    window._messageText = &message;
    window._rewardViewPoint = &point.GetGameObject();
    window.Configure(TovaneUIManagement::AnimationId::FadeAndScale, true, frame.CloseButton);
    (void)ok;
    return *frame.Root;
}

void UIWindowPurchaseResult::OnConstruct() {
    // The button is found by path, so the last part must match the name given in Build. A failed
    // lookup is skipped silently and would leave OK without a handler.
    if (Engine::GameObject* ok = GetGameObject().Find("Panel/Content/purchase-ok"))
        if (auto* button = ok->GetComponent<Engine::Button>()) button->Clicked.Add([this] { OnBackClick(); }, Life());
}

// Relies on Build having set the message and reward pointers, which are used here without a null
// check.
void UIWindowPurchaseResult::OnOpening(const Shop::PurchaseResult& payload) {
    _sfx.Play("purchase_sucsess");
    _purchaseID = payload.PurchaseID;
    _resultType = payload.ResultType;
    LocalizeService::UILocalization::Set(*_messageText, MessageFor(payload.ResultType));
    // The script target was made without a name; it gets one here so that scripts can tell a
    // restore from a new purchase.
    if (auto* target = _messageText->GetGameObject().GetComponent<Engine::ScriptTarget>())
        target->Name = payload.ResultType == Shop::PurchaseResultType::Restore ? RestoredName : CompletedName;
    // Big and centred on the glow; crystal packs show one big crystal count.
    _rewardView = &Shop::PurchaseRewardView::Build(*_rewardViewPoint, {0, 140}, {Width, 100}, 100);
    _rewardView->Setup(_staticData.PurchaseDatabase(), payload.PurchaseID);
}

const std::string& UIWindowPurchaseResult::Message() const { return _messageText->String(); }

} // namespace UI
