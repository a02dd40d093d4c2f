/*
 * Offers energy in two rows, one paid with crystals and one with a rewarded ad, under a message
 * and the current balance. Build creates the rows, adds a purchase component to each button and
 * stores pointers to them in the window. OnConstruct gives those components their button and the
 * shop services, then writes their amounts into the rows. OnOpening fills in the balance.
 */
#include "ui/windows/WindowEnergyOut.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "ui/shop/ButtonBuyEnergyForCrystals.h"
#include "ui/shop/ButtonBuyEnergyForRewardedAd.h"
#include "ui/shop/ShopButtons.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/WindowFrame.h"

namespace UI {

namespace {
// The window's text keys; the balance's {0} is the energy.
constexpr const char* Title = LocalizeService::TextKeys::EnergyTitle;
constexpr const char* Message = LocalizeService::TextKeys::EnergyMessage;
constexpr const char* BalanceFormat = LocalizeService::TextKeys::EnergyBalance;
constexpr const char* AdLabel = LocalizeService::TextKeys::EnergyWatch;

constexpr Engine::Vector2 PanelSize{900, 1160};
// 820, the width inside the panel's margins; the rows and centred parts are placed from it.
constexpr float Width = PanelSize.x - 80;

// An offer row: what it gives, and the button that buys it.
Engine::Button& Offer(Engine::GameObject& content, const std::string& name, float top, int energy, const std::string& icon,
                      const std::string& label) {
    // The row is named after its button with "-row" added, which keeps the two objects apart in
    // lookups by name.
    Engine::RectTransform& row = Widgets::Box(name + "-row", content, {0, top}, {Width, 200});
    Widgets::AddPanel(row.GetGameObject()).BorderScale = 0.6f;
    Widgets::AddImage(Widgets::Box("Icon", row.GetGameObject(), {24, 30}, {140, 140}).GetGameObject(), "UI/Icons/energy")
        .PreserveAspect = true;
    // OnConstruct finds this text by the name "Amount" to replace its number.
    auto& amount = Widgets::AddText(Widgets::Box("Amount", row.GetGameObject(), {170, 0}, {250, 200}).GetGameObject(),
                                    "+" + std::to_string(energy), "Title", 96, Palette::TextDark);
    amount.Alignment = Engine::TextAnchor::MiddleLeft;
    // The button starts at 820 - 380 = 440 and ends at 790, 30 short of the row's edge. Its height
    // of 130 with 35 above leaves 35 below, so it is centred in the row.
    return Shop::ShopButtons::WithIcon(name, row.GetGameObject(), {Width - 380, 35}, {350, 130}, icon, label);
}
} // namespace

WindowEnergyOut::WindowEnergyOut() : _shopServices(Shop::ShopServices::FromRegistry()) {}

Engine::GameObject& WindowEnergyOut::Build(Engine::GameObject* parent) {
    auto frame = WindowFrame::Build("WindowEnergyOut", parent, "", PanelSize, true);
    LocalizeService::UILocalization::Add(*frame.Title, Title);
    Engine::GameObject& content = frame.Content->GetGameObject();
    Widgets::AddImage(Widgets::Box("Bolt", content, {Width / 2 - 110, 0}, {220, 220}).GetGameObject(), "UI/Icons/energy")
        .PreserveAspect = true;
    auto& message = Widgets::AddLocalizedText(Widgets::Box("Message", content, {20, 230}, {Width - 40, 150}).GetGameObject(),
                                              Message, "Body", 40, Palette::TextDark);
    message.Wrap = true;
    auto& balance = Widgets::AddText(Widgets::Box("Balance", content, {20, 390}, {Width - 40, 70}).GetGameObject(), "",
                                     "BodyBold", 42, Palette::TextDark);

    auto& window = frame.Root->AddComponent<WindowEnergyOut>();
    // OnConstruct and OnOpening use these pointers without checking them, so Build has to set
    // every one.
    window._balance = &balance;
    // The amount and the price given here are overwritten in OnConstruct with the values held by
    // the button's component. The row covers 490 to 690, and the next one starts at 720, a gap of
    // 30.
    window._crystalsButton = &Offer(content, "buy-energy-crystals", 490, 100, "UI/Icons/crystals", "10");
    // This label is a translated text and not a price, so OnConstruct changes only the row's
    // amount.
    window._adButton = &Widgets::LocalizeLabel(Offer(content, "buy-energy-ad", 720, 30, "UI/Icons/ad", ""), AdLabel);
    window._forCrystals = &window._crystalsButton->GetGameObject().AddComponent<Shop::ButtonBuyEnergyForCrystals>();
    window._forAd = &window._adButton->GetGameObject().AddComponent<Shop::ButtonBuyEnergyForRewardedAd>();
    window.Configure(TovaneUIManagement::AnimationId::FadeAndScale, true, frame.CloseButton);
    return *frame.Root;
}

void WindowEnergyOut::OnConstruct() {
    // Each component gets its button and services before its amounts are read below.
    _forCrystals->Construct(*_crystalsButton, *_services);
    _forAd->Construct(*_adButton, *_services);
    // The texts follow the buttons' own amounts.
    if (Engine::GameObject* label = _crystalsButton->GetGameObject().Find("Label"))
        label->GetComponent<Engine::Text>()->SetText(std::to_string(_forCrystals->_crystalsForEnergyCount));
    // The amount is a sibling of the button, not a child, so the search starts from the row, one
    // level up.
    if (Engine::GameObject* amount = _crystalsButton->GetGameObject().Parent()->Find("Amount"))
        amount->GetComponent<Engine::Text>()->SetText("+" + std::to_string(_forCrystals->_energyBuyCount));
    if (Engine::GameObject* amount = _adButton->GetGameObject().Parent()->Find("Amount"))
        amount->GetComponent<Engine::Text>()->SetText("+" + std::to_string(_forAd->_energyBuyCount));
}

void WindowEnergyOut::OnOpening() {
    // The balance is read at each opening, so a reopened window shows the present energy: a value
    // of 12 puts "12" in place of {0}.
    LocalizeService::UILocalization::Set(*_balance, BalanceFormat,
                                         {std::to_string(_services->Resources.Value<Services::EnergyProgress>())});
}

} // namespace UI
