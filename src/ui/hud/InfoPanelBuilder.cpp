/*
 * Builds the info panel's three faces, the empty hint, the item panel and the recharge panel,
 * stretched over the same plate. Shared helpers make the picture and the text lines, so that both
 * item faces line up. Each of these two faces has a component that gets its widgets through
 * Construct, and InfoPanelController comes last, since it takes the board and all three faces. The
 * windows and ad services may be absent; the panels are then built without them.
 */
#include "ui/hud/InfoPanelBuilder.h"

#include "ads/IRewardedAdService.h"
#include "core/info/InfoPanelController.h"
#include "core/info/InfoPanelItem.h"
#include "core/info/InfoPanelRechargeGenerator.h"
#include "core/info/ItemInfoImage.h"
#include "core/info/RechargeGeneratorButton.h"
#include "core/info/SellItemForBulletsButton.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"
#include "ui/buttons/ButtonOpenItemInfoWindow.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/shop/ShopButtons.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/ShopOpenReason.h"
#include "ui/windows/WindowShop.h"
#include "ui_management/IWindowsService.h"

#include <stdexcept>
#include <string>

namespace UI {

namespace {

// Inside the parchment plate (1040 x 134).
constexpr Engine::Vector2 PicturePosition{24, 7};
// 7 + 120 + 7 = 134, so the picture is centred in the plate's height.
constexpr Engine::Vector2 PictureSize{120, 120};
// 24 past the picture's right edge at 144, the same gap as on the picture's left.
constexpr float TextLeft = 168;
// Ends at 168 + 520 = 688, 22 before the button.
constexpr float TextWidth = 520;
// 710 + 310 = 1020 leaves 20 free at the plate's right edge.
constexpr Engine::Vector2 ButtonPosition{710, 7};
constexpr Engine::Vector2 ButtonSize{310, 120};
constexpr float InfoButtonSize = 72;
// The recharge panel has two buttons: for an advertisement, then for crystals.
constexpr float RechargeTextWidth = 370;
// The text ends at 168 + 370 = 538. The buttons cover 552 to 776 and 796 to 1020, so the last one
// ends where the item panel's button does.
constexpr Engine::Vector2 AdButtonPosition{552, 7};
constexpr Engine::Vector2 CrystalsButtonPosition{796, 7};
constexpr Engine::Vector2 RechargeButtonSize{224, 120};

Engine::GameObject& Stretched(const std::string& name, Engine::GameObject& parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    rect.Stretch();
    return rect.GetGameObject();
}

Core::ItemInfoImage& Picture(Engine::GameObject& panel) {
    Engine::RectTransform& box = Widgets::Box("Picture", panel, PicturePosition, PictureSize);
    Engine::Image& image = Widgets::AddImage(box.GetGameObject(), "");
    image.PreserveAspect = true;
    auto& picture = box.GetGameObject().AddComponent<Core::ItemInfoImage>();
    picture.Construct(image);
    // The picture's "i": the item's chain and where it comes from. The picture gives it the item.
    if (Infrastructure::GameContext::Current().Services().Single<TovaneUIManagement::IWindowsService>()) {
        // Hangs over the picture's top left corner, from -16 to 56 across and from -12 to 60 down.
        Engine::Button& info = Widgets::IconButton(InfoPanelBuilder::InfoButtonName, box.GetGameObject(), {-16, -12},
                                                   {InfoButtonSize, InfoButtonSize}, "UI/Icons/info");
        info.GetGameObject().AddComponent<ActionButtons::ButtonOpenItemInfoWindow>();
    }
    return picture;
}

Engine::Text& Line(const std::string& name, Engine::GameObject& panel, float top, float height, const std::string& font,
                   float size, float width = TextWidth) {
    Engine::RectTransform& box = Widgets::Box(name, panel, {TextLeft, top}, {width, height});
    Engine::Text& text = Widgets::AddText(box.GetGameObject(), "", font, size, Palette::TextDark);
    text.Alignment = Engine::TextAnchor::MiddleLeft;
    return text;
}

// Fails while the panel is being built if the button has no "Label" child with a Text, rather than
// handing on a null.
Engine::Text& ButtonLabel(Engine::Button& button) {
    Engine::GameObject* label = button.GetGameObject().Find("Label");
    auto* text = label ? label->GetComponent<Engine::Text>() : nullptr;
    if (!text) throw std::logic_error("Label");
    return *text;
}

Core::InfoPanelItem& BuildItemPanel(Engine::GameObject& plate) {
    Engine::GameObject& panel = Stretched("ItemPanel", plate);
    Core::ItemInfoImage& picture = Picture(panel);
    // The name covers 10 to 72 from the top and the description 72 to 124, so the two lines meet
    // without overlapping.
    Engine::Text& name = Line("Name", panel, 10, 62, "Title", 54);
    Engine::Text& description = Line("Description", panel, 72, 52, "Body", 30);
    Engine::RectTransform& container = Widgets::Box("SellButtonContainer", panel, ButtonPosition, ButtonSize);
    // Fills its container exactly; the panel is given both, the container and the sell component.
    Engine::Button& button = Widgets::OrangeButton("sell", container.GetGameObject(), {0, 0}, ButtonSize, "");
    auto& sell = button.GetGameObject().AddComponent<Core::SellItemForBulletsButton>();
    sell.Construct(button, ButtonLabel(button));
    auto& itemPanel = panel.AddComponent<Core::InfoPanelItem>();
    itemPanel.Construct(picture, name, description, container.GetGameObject(), sell);
    return itemPanel;
}

Core::InfoPanelRechargeGenerator& BuildRechargePanel(Engine::GameObject& plate) {
    Engine::GameObject& panel = Stretched("RechargePanel", plate);
    Core::ItemInfoImage& picture = Picture(panel);
    Engine::Text& name = Line("Name", panel, 10, 62, "Title", 54, RechargeTextWidth);
    // 150 narrower than in the item panel, so a long name stays on one line and may shrink from 54
    // to 36.
    name.Wrap = false;
    name.MinFontSize = 36;
    Engine::Text& timeLeft = Line("TimeLeft", panel, 72, 52, "BodyBold", 32, RechargeTextWidth);
    Engine::Button& ad = Widgets::LocalizeLabel(
        Shop::ShopButtons::WithIcon("recharge-ad", panel, AdButtonPosition, RechargeButtonSize, "UI/Icons/ad", ""),
        LocalizeService::TextKeys::ShopFree);
    Engine::Button& button = Shop::ShopButtons::WithIcon("recharge-crystals", panel, CrystalsButtonPosition, RechargeButtonSize,
                                                         "UI/Icons/crystals", "");
    auto& recharge = button.GetGameObject().AddComponent<Core::RechargeGeneratorButton>();
    auto* windows = Infrastructure::GameContext::Current().Services().Single<TovaneUIManagement::IWindowsService>();
    // Holds the pointer by value, as the local is gone once this function returns; without a
    // windows service the callback does nothing.
    recharge.Construct(button, ButtonLabel(button), [windows] {
        if (windows) windows->OpenInHigherLayer<WindowShop>(ShopOpenReason::Crystals);
    });
    auto& rechargePanel = panel.AddComponent<Core::InfoPanelRechargeGenerator>();
    rechargePanel.Construct(picture, name, timeLeft, recharge);
    // Stays empty when there is no ad service, and ConstructAdButton receives it that way.
    Core::InfoPanelRechargeGenerator::ShowRewardedAd showAd;
    if (auto* ads = Infrastructure::GameContext::Current().Services().Single<TovaneAds::IRewardedAdService>())
        showAd = [ads](std::function<void()> onRewarded) { ads->Show(std::move(onRewarded)); };
    rechargePanel.ConstructAdButton(ad, ad.GetGameObject().Find("Icon"), std::move(showAd));
    return rechargePanel;
}

} // namespace

Core::InfoPanelController& InfoPanelBuilder::Build(UIScreenGame& screen, Core::Board& board) {
    Engine::GameObject& band = screen.InfoPanel();
    Engine::GameObject* plate = band.Find("Panel");
    // A band without a "Panel" child serves as the plate itself.
    if (!plate) plate = &band;

    Engine::GameObject& empty = Stretched("EmptyPanel", *plate);
    Engine::Text& hint = Widgets::AddText(empty, "", "Body", 40, Palette::TextDark);
    // The key supplies the hint's words, so the text is added without its own.
    LocalizeService::UILocalization::Add(hint, LocalizeService::TextKeys::InfoPanelHint);
    hint.Alignment = Engine::TextAnchor::MiddleCenter;

    Core::InfoPanelItem& itemPanel = BuildItemPanel(*plate);
    Core::InfoPanelRechargeGenerator& rechargePanel = BuildRechargePanel(*plate);
    // Sits on the band, whether or not a separate plate was found.
    auto& controller = band.AddComponent<Core::InfoPanelController>();
    controller.Construct(board, empty, itemPanel, rechargePanel);
    return controller;
}

} // namespace UI
