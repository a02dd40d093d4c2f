/*
 * Runs one shop card: its widgets are built empty, then bound to one slot of the mediator's list.
 * A tap on either button first asks the mediator for the slot's status; a purchase, paid in
 * bullets or by an advertisement, then goes through ProcessPurchase, which calls TryBuy, re-reads
 * the amount and plays the result. The card keeps no stock count of its own: the slot index is its
 * link to the mediator, so a card has to be replaced when the list behind it is renewed. Build
 * comes first, then Construct, and a tap is valid after both.
 */
#include "ui/shop/ItemForSale.h"

#include "ads/IRewardedAdService.h"
#include "core/board/Board.h"
#include "core/info/ItemInfoImage.h"
#include "core/info/ItemTexts.h"
#include "core/levels/Sfx.h"
#include "data/items/ItemDataExtension.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/UILocalization.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/staticdata/tables/ItemConfig.h"
#include "shop/IItemsForSellMediator.h"
#include "ui/shop/ShopButtons.h"
#include "ui/shop/ShopServices.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui_management/IUIRootFactory.h"

namespace Shop {

using UI::Palette;
using UI::Widgets;

namespace {} // namespace

// Returns a card with blank texts and picture and no mediator yet, so it cannot take taps until
// Construct has run.
ItemForSale& ItemForSale::Build(Engine::GameObject& cell, int slot) {
    Engine::RectTransform& card = Widgets::Box("ItemForSale", cell, {0, 0}, {Width, Height});
    Engine::GameObject& root = card.GetGameObject();
    Widgets::AddPanel(root).BorderScale = 0.6f;
    auto& offer = root.AddComponent<ItemForSale>();

    // Centred on the card: (290 - 160) / 2 = 65.
    Engine::RectTransform& picture = Widgets::Box("Picture", root, {65, 18}, {160, 160});
    Engine::Image& image = Widgets::AddImage(picture.GetGameObject(), "");
    image.PreserveAspect = true;
    offer._itemInfoImage = &picture.GetGameObject().AddComponent<Core::ItemInfoImage>();
    offer._itemInfoImage->Construct(image);
    offer._imageOnly = &picture.GetGameObject();

    offer._name = &Widgets::AddText(Widgets::Box("Name", root, {12, 180}, {Width - 24, 88}).GetGameObject(), "", "BodyBold", 34,
                                    Palette::TextDark);
    offer._name->MinFontSize = 28;
    offer._amountText = &Widgets::AddText(Widgets::Box("Amount", root, {12, 268}, {Width - 24, 50}).GetGameObject(), "", "Body",
                                          34, Palette::PanelBorder);
    offer._state = &Widgets::AddText(Widgets::Box("State", root, {12, 18}, {Width - 24, 60}).GetGameObject(), "", "Title", 52,
                                     Palette::TextLight);
    offer._state->GetGameObject().SetActive(false);

    // Slots are numbered from 1 for scripts: offer-1-buy ... offer-5-buy, offer-6-ad.
    std::string number = std::to_string(slot + 1);
    Engine::Vector2 buttonPosition{15, 330};
    Engine::Vector2 buttonSize{Width - 30, 130};
    // Both buttons take the same rectangle; Construct leaves one of them active.
    offer._buyButton = &ShopButtons::WithIcon("offer-" + number + "-buy", root, buttonPosition, buttonSize, "UI/Icons/ammunition",
                                              "", &offer._price);
    offer._rewardedVideoButton = &Widgets::LocalizeLabel(
        ShopButtons::WithIcon("offer-" + number + "-ad", root, buttonPosition, buttonSize, "UI/Icons/ad", ""),
        LocalizeService::TextKeys::ShopFree);
    return offer;
}

// Meant to run once per card, because each call adds another click handler. The mediator and the
// services are kept as pointers, so both must outlive the card.
void ItemForSale::Construct(int index, const Core::ItemAmount& itemAmount, IItemsForSellMediator& mediator,
                            const ShopServices& services, std::function<void()> onShort) {
    _index = index;
    // Only the item is taken from itemAmount; the count comes from the mediator in RefreshAmount,
    // so it has one source at the start and after a purchase.
    _itemData = itemAmount.ItemData();
    _itemsForSellMediator = &mediator;
    _services = &services;
    _onShort = std::move(onShort);
    _itemInfoImage->Show(_itemData, true);
    LocalizeService::UILocalization::Set(*_name,
                                         Core::ItemDataExtension::NameKey(Core::ItemDataExtension::With(_itemData, false)));
    // The last slot is the advertisement one: with a total of 6, index 5 matches and indexes 0 to
    // 4 sell for bullets.
    _isForRewardedVideo = mediator.TotalCount() == index + 1;
    // Needs _index and the mediator, which are set above.
    RefreshAmount();

    _buyButton->GetGameObject().SetActive(!_isForRewardedVideo);
    _rewardedVideoButton->GetGameObject().SetActive(_isForRewardedVideo);
    if (!_isForRewardedVideo) {
        _price->SetText(std::to_string(mediator.ItemConfig(index).CostBuyBullets()));
        _buyButton->Clicked.Add([this] { OnBuyClick(); }, Life());
    } else {
        _rewardedVideoButton->Clicked.Add([this] { OnRewardedVideoClick(); }, Life());
    }
}

const std::string& ItemForSale::AmountText() const { return _amountText->String(); }
const std::string& ItemForSale::State() const { return _state->String(); }

// The status is asked again on each tap, since space and bullets can change while the card is on
// screen.
void ItemForSale::OnBuyClick() {
    switch (_itemsForSellMediator->DefineCanBuyStatus(_index)) {
    case BuyItemResult::CanBuy:
        // The event is raised for any outcome but Refused, so an item that went to the gift counts
        // as bought too.
        if (ProcessPurchase(Services::ClaimStatus::Bullets) != PurchaseOutcome::Refused)
            _services->Events.RaiseBuy(Core::ItemDataExtension::ID(_itemData), Services::ClaimStatus::Bullets);
        break;
    case BuyItemResult::NoSpace: PlayNoSpace(); break;
    case BuyItemResult::NotEnoughCurrency:
        if (_onShort) _onShort();
        break;
    case BuyItemResult::NoItemsLeft: break;
    }
}

// The checks come before the advertisement, so the player does not watch one for an item that is
// gone or has no room. NotEnoughCurrency does not stop it, as nothing is paid in bullets here.
void ItemForSale::OnRewardedVideoClick() {
    BuyItemResult status = _itemsForSellMediator->DefineCanBuyStatus(_index);
    if (status == BuyItemResult::NoItemsLeft) return;
    if (status == BuyItemResult::NoSpace) {
        PlayNoSpace();
        return;
    }
    // The callback may run after the card is destroyed, for example when the shop has closed, so
    // it tests this Ref before touching the card. The id and the event raiser are captured
    // separately, which keeps the event independent of the card's state after the purchase.
    Engine::Ref<ItemForSale> self(this);
    std::string id = Core::ItemDataExtension::ID(_itemData);
    Services::IGameEventsRaiser* events = &_services->Events;
    _services->RewardedAds.Show([self, id, events] {
        if (!self) return;
        if (self->ProcessPurchase(Services::ClaimStatus::Reward) != PurchaseOutcome::Refused)
            events->RaiseBuy(id, Services::ClaimStatus::Reward);
    });
}

// Tries the purchase and shows its result; the callers raise the event, because they know how it
// was paid.
PurchaseOutcome ItemForSale::ProcessPurchase(Services::ClaimStatus status) {
    PurchaseOutcome outcome = _itemsForSellMediator->TryBuy(_index);
    // Runs before the outcome is checked, so a refused purchase also brings the count and the
    // buttons up to date.
    RefreshAmount();
    if (outcome == PurchaseOutcome::Refused) {
        Engine::Log::Info("shop: offer " + std::to_string(_index + 1) + " was refused");
        return outcome;
    }
    _sfx.Play("new_item");
    LocalizeService::UILocalization::Set(*_state,
                                         outcome == PurchaseOutcome::InGift ? LocalizeService::TextKeys::ShopToGift : BoughtText);
    _state->GetGameObject().SetActive(true);
    Engine::Tweens::Kill(_state->GetGameObject());
    // The card can be destroyed within these 1.2 seconds, so the label is held through a Ref and
    // not a plain pointer.
    Engine::Tweens::DelayedCall(1.2f, [state = Engine::Ref<Engine::Text>(_state)] {
        if (state) state->GetGameObject().SetActive(false);
    });
    FlyAway(outcome);
    return outcome;
}

// Reads the slot's count from the mediator and sets the buttons to match. An index beyond the end
// of the list counts as 0 left, which shows the sold out text and disables both buttons.
void ItemForSale::RefreshAmount() {
    std::vector<Core::ItemAmount> items = _itemsForSellMediator->CurrentSavedItems();
    int left = _index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(_index)].Amount() : 0;
    if (left > 0)
        LocalizeService::UILocalization::Set(*_amountText, AmountFormat, {std::to_string(left)});
    else
        LocalizeService::UILocalization::Set(*_amountText, SoldOutText);
    bool available = left > 0;
    _buyButton->SetInteractable(available);
    _rewardedVideoButton->SetInteractable(available);
}

// Used while the offers are being renewed. RefreshAmount would enable the buttons again if the
// slot still has stock, so it must not run on a locked card.
void ItemForSale::LockButtons() {
    if (_buyButton) _buyButton->SetInteractable(false);
    if (_rewardedVideoButton) _rewardedVideoButton->SetInteractable(false);
}

void ItemForSale::PlayNoSpace() {
    _sfx.Play("not_enough_space");
    LocalizeService::UILocalization::Set(*_state, LocalizeService::TextKeys::NoSpace);
    _state->GetGameObject().SetActive(true);
    // Stops a shake left from an earlier tap, so that two tweens do not turn the card at once.
    Engine::Tweens::Kill(GetTransform());
    auto sequence = Engine::Tweens::NewSequence();
    Engine::Transform& transform = GetTransform();
    // The middle swing covers 12 against 6 for the outer ones and gets twice the time, so the
    // speed stays even. The shake takes 0.24 seconds and ends upright.
    sequence->Append(Engine::Tweens::Rotate(transform, 6, 0.06f))
        .Append(Engine::Tweens::Rotate(transform, -6, 0.12f))
        .Append(Engine::Tweens::Rotate(transform, 0, 0.06f));
    Engine::Tweens::DelayedCall(1.2f, [state = Engine::Ref<Engine::Text>(_state)] {
        if (state) state->GetGameObject().SetActive(false);
    });
}

// A copy of the picture rises a little, then drops out of the window towards the board.
void ItemForSale::FlyAway(PurchaseOutcome outcome) {
    Engine::GameObject* root = _services->UIRoot.UIRoot();
    // Without a root or a picture the flight is skipped; the purchase itself is already done by
    // now.
    if (!root || !_imageOnly) return;
    Engine::Vector2 from = _imageOnly->GetTransform().Position();
    // The copy hangs from the UI root and not from the card, so it does not shrink or vanish with
    // the card during a renewal.
    Engine::RectTransform& clone = Engine::RectTransform::Create("FlyingOffer", root);
    clone.Place({0, 0}, {0, 0}, Engine::RectTransform::Of(*_imageOnly).Size());
    // Comes after Place, whose zero position is a placeholder, and puts the copy exactly over the
    // picture.
    clone.GetTransform().SetPosition(from);
    auto& image = Widgets::AddImage(clone.GetGameObject(), "");
    image.PreserveAspect = true;
    if (auto* shown = _itemInfoImage->Image()) image.SetSprite(shown->Sprite());
    Engine::Transform& transform = clone.GetTransform();
    // Read after SetPosition, because the moves below are given in the root's local coordinates. Y
    // grows downwards, so minus 50 is the rise.
    Engine::Vector2 local = transform.LocalPosition();
    float drop = outcome == PurchaseOutcome::InGift ? 1600 : 1200;
    // The flight lasts 0.33 + 0.58 = 0.91 seconds; if the copy is destroyed earlier along with the
    // root, the Ref is empty and nothing is destroyed twice.
    Engine::Ref<Engine::GameObject> flying(&clone.GetGameObject());
    auto sequence = Engine::Tweens::NewSequence();
    sequence->Append(Engine::Tweens::MoveLocal(transform, {local.x, local.y - 50}, 0.33f))
        .Append(Engine::Tweens::MoveLocal(transform, {local.x, local.y + drop}, 0.58f))
        .OnComplete([flying] {
            if (flying) Engine::GameObject::Destroy(flying.Get());
        });
}

} // namespace Shop
