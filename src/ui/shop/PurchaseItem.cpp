/*
 * Runs one row for a store product, from its picture and rewards to the purchase itself. The
 * product id, stored by Build, ties everything together: it picks the picture, the title key, the
 * rewards and the price, and filters the purchase events. A tap only starts the purchase; the
 * result comes back later through ProductBought, which raises the game event and opens the result
 * window. Build must run before Construct, which fills the texts and subscribes to the purchase
 * service.
 */
#include "ui/shop/PurchaseItem.h"

#include "engine/device/IDeviceInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/purchases/IPurchaseService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/GameProduct.h"
#include "services/staticdata/tables/PurchaseDatabase.h"
#include "ui/shop/PurchaseRewardView.h"
#include "ui/shop/ShopServices.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/UIWindowPurchaseResult.h"
#include "ui/windows/UIWindowWarning.h"
#include "ui_management/IWindowsService.h"

namespace Shop {

using UI::Palette;
using UI::Widgets;

// The columns fill the width of 920: the picture ends at 190, the title and rewards run from 205
// to 635, and the button from 650 to 900, leaving 20 at the right.
PurchaseItem& PurchaseItem::Build(Engine::GameObject& parent, Engine::Vector2 topLeft, int number, const std::string& id) {
    Engine::RectTransform& row = Widgets::Box("PurchaseItem", parent, topLeft, {Width, Height});
    Engine::GameObject& root = row.GetGameObject();
    Widgets::AddPanel(root).BorderScale = 0.6f;
    auto& item = root.AddComponent<PurchaseItem>();
    item._id = id;
    Widgets::AddImage(Widgets::Box("Picture", root, {20, 15}, {170, 170}).GetGameObject(), "Shop/" + id).PreserveAspect = true;
    item._title = &Widgets::AddText(Widgets::Box("Title", root, {205, 22}, {430, 64}).GetGameObject(), "", "BodyBold", 40,
                                    Palette::TextDark);
    item._title->Alignment = Engine::TextAnchor::MiddleLeft;
    item._title->Wrap = false;
    item._title->MinFontSize = 34;
    item._purchaseRewardView = &PurchaseRewardView::Build(root, {205, 100}, {430, 70}, 56, false);
    item._buttonBuy =
        &Widgets::LocalizeLabel(Widgets::OrangeButton("product-" + std::to_string(number), root, {650, 35}, {250, 130}, ""),
                                LocalizeService::TextKeys::ShopBuy);
    // The button creates its own label, so it is looked up by name and kept as the price text.
    if (Engine::GameObject* label = item._buttonBuy->GetGameObject().Find("Label")) {
        item._price = label->GetComponent<Engine::Text>();
        item._price->Wrap = false;
        item._price->MinFontSize = 34;
        item._price->FontSize = 56;
    }
    return item;
}

// Call once per row, since each call subscribes again and a purchase would then be reported twice.
// The services are kept by pointer and must outlive the row.
void PurchaseItem::Construct(const ShopServices& services) {
    _services = &services;
    const Services::PurchaseDatabase& products = services.StaticData.PurchaseDatabase();
    // The game's own name for its product, in the player's language.
    LocalizeService::UILocalization::Set(*_title, _id + LocalizeService::TextKeys::ProductTitleSuffix);
    _purchaseRewardView->Setup(products, _id);
    _buttonBuy->Clicked.Add([this] { OnBuyClick(); }, Life());
    services.Purchases.ProductBought.Add([this](const Services::GameProduct& product) { OnProductBought(product); }, Life());
    // The price is shown at once, and again when the store finishes starting up, if it had not
    // done so yet.
    ShowPrice();
    if (!services.Purchases.IsInitialized()) services.Purchases.IAPInitialized.Add([this] { ShowPrice(); }, Life());
}

const std::string& PurchaseItem::PriceText() const { return _price->String(); }

void PurchaseItem::ShowPrice() { _price->SetText(_services->Purchases.PriceOf(_id)); }

// Being offline is checked first, so the player gets a warning window and no purchase is started.
void PurchaseItem::OnBuyClick() {
    if (!_services->Device.IsInternetReachable()) {
        _services->Windows.OpenInHigherLayer<UI::UIWindowWarning>(UI::WarningType::NoInternet);
        return;
    }
    _services->Purchases.InitiatePurchase(_id);
}

void PurchaseItem::OnProductBought(const Services::GameProduct& product) {
    // Each row hears about every product bought, so without this test one purchase would raise an
    // event and open a window for each row.
    if (product.Id() != _id) return;
    _services->Events.RaiseBuy(_id, Services::ClaimStatus::Normal);
    _services->Windows.OpenInHigherLayer<UI::UIWindowPurchaseResult>(PurchaseResult(_id, PurchaseResultType::Success));
}

} // namespace Shop
