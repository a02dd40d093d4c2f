/*
 * Shows one bullet pack as a card and sells it for crystals. Build lays out the card with empty
 * texts, and Construct then ties it to a table row, fills in price and amount and connects the
 * button. A click runs TryInitBuy, which takes the crystals, gives the bullets, plays the effect
 * and reports the purchase, in that order.
 */
#include "ui/shop/BulletBuyItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/resources/CrystalsProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/rewards/IResourceCollectorFactory.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/BuyBulletsDB.h"
#include "ui/shop/ShopButtons.h"
#include "ui/shop/ShopServices.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui_management/IUIRootFactory.h"

#include <stdexcept>
#include <string>

namespace Shop {

using UI::Palette;
using UI::Widgets;

BulletBuyItem& BulletBuyItem::Build(Engine::GameObject& parent, Engine::Vector2 topLeft, int number, const std::string& picture) {
    Engine::RectTransform& card = Widgets::Box("BulletBuyItem", parent, topLeft, {Width, Height});
    Engine::GameObject& root = card.GetGameObject();
    Widgets::AddPanel(root).BorderScale = 0.6f;
    // Added before the texts and the button so that its fields can take their pointers as they are
    // made.
    auto& pack = root.AddComponent<BulletBuyItem>();
    Widgets::AddImage(Widgets::Box("Picture", root, {55, 14}, {180, 180}).GetGameObject(), picture).PreserveAspect = true;
    pack._bulletsAmount = &Widgets::AddText(Widgets::Box("Amount", root, {10, 196}, {Width - 20, 90}).GetGameObject(), "",
                                            "Title", 80, Palette::TextDark);
    pack._buttonBuy = &ShopButtons::WithIcon("bullets-pack-" + std::to_string(number), root, {15, 290}, {Width - 30, 120},
                                             "UI/Icons/crystals", "", &pack._price);
    return pack;
}

// The services are kept by pointer and must outlive the card. Call it once per card, since each
// call adds a click handler.
void BulletBuyItem::Construct(const std::string& id, const ShopServices& services, std::function<void()> onShort) {
    _id = id;
    _services = &services;
    _onShort = std::move(onShort);
    try {
        _config = &services.StaticData.BuyBulletsDB().Get(id);
    } catch (const std::out_of_range&) {
        // Thrown before the handler is added, so a card with an unknown id never reacts to clicks.
        throw std::out_of_range(std::string(Services::BuyBulletsDB::ResourceName) + ".csv has no bullet pack \"" + id + "\"");
    }
    _price->SetText(std::to_string(_config->CrystalsCost()));
    _bulletsAmount->SetText("+" + std::to_string(_config->BulletsAmount()));
    _buttonBuy->Clicked.Add([this] { TryInitBuy(); }, Life());
}

bool BulletBuyItem::TryInitBuy() {
    // Still null until Construct has found the row.
    if (!_config) return false;
    auto& resources = _services->Resources;
    // A balance equal to the price is enough. When it falls short nothing is changed, and only the
    // callback runs, if one was given.
    if (resources.Value<Services::CrystalsProgress>() < _config->CrystalsCost()) {
        if (_onShort) _onShort();
        return false;
    }
    resources.AddValue<Services::CrystalsProgress>(-_config->CrystalsCost());
    auto collector = _services->Collectors.Create("ammunition");
    collector->GiveReward(_config->BulletsAmount());
    // The bullets are already given, so without a UI root only the flying effect is lost.
    if (Engine::GameObject* root = _services->UIRoot.UIRoot())
        collector->CreateEffectAndFly(Engine::RectTransform::Of(GetGameObject()).WorldRect().Center(), *root);
    _services->Events.RaiseBuy(_id, Services::ClaimStatus::Gems);
    return true;
}

} // namespace Shop
