/*
 * Builds the shop in two stages and scrolls it to the goods the player lacks. Build makes the
 * frame, the scroll view and an empty list, and stores the last two in the window; OnConstruct
 * then fills the list, so it needs those pointers set. OnOpening takes the reason as its payload
 * and scrolls to that section. A purchase that falls short comes back through a callback to
 * ShortOf, which scrolls the same way and asks for a warning on top. The layout and the scrolling
 * share the same section constants.
 */
#include "ui/windows/WindowShop.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/PurchaseDatabase.h"
#include "shop/ShopItemsTimer.h"
#include "ui/shop/BulletBuyItem.h"
#include "ui/shop/ItemForSale.h"
#include "ui/shop/PurchaseItem.h"
#include "ui/shop/ShopButtons.h"
#include "ui/shop/ShopItemsForSale.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/UIWindowWarning.h"
#include "ui/windows/WindowFrame.h"
#include "ui_management/IWindowsService.h"

#include <algorithm>

namespace UI {

namespace {

// The window's texts, in one place.
constexpr const char* Title = LocalizeService::TextKeys::ShopTitle;
constexpr const char* OffersTitle = LocalizeService::TextKeys::ShopOffers;
constexpr const char* TimerFormat = LocalizeService::TextKeys::ShopNewOffersIn;
constexpr const char* RefreshLabel = LocalizeService::TextKeys::ShopRefresh;
constexpr const char* BulletsTitle = LocalizeService::TextKeys::ShopBullets;
constexpr const char* CrystalsTitle = LocalizeService::TextKeys::ShopCrystals;

constexpr Engine::Vector2 PanelSize{1000, 1720};
constexpr float ListWidth = PanelSize.x - 80;
// Three columns start at 0, 315 and 630 and leave the last one 290 of the 920 width.
constexpr float ColumnStep = 315;
constexpr float OffersTop = 160;
// Offer rows start at 160 and 670, and a third step would be at 1180, just before BulletsTop.
// Taller rows need the sections below moved down by hand.
constexpr float OfferRowStep = 510;
constexpr float BulletsTop = 1190;
// The 90 covers the 72 high heading and a gap of 18.
constexpr float PacksTop = BulletsTop + 90;
constexpr float CrystalsTop = 1750;
constexpr float ProductsTop = CrystalsTop + 90;
constexpr float ProductStep = 220;

Engine::Text& Heading(Engine::GameObject& list, const std::string& name, float top, const std::string& text) {
    auto& heading = Widgets::AddLocalizedText(Widgets::Box(name, list, {0, top}, {ListWidth, 72}).GetGameObject(), text, "Title",
                                              68, Palette::TextDark);
    heading.Alignment = Engine::TextAnchor::MiddleLeft;
    return heading;
}

// The end of the last product plus 20 of margin. With 4 products it is 1840 + 4 * 220 + 20 = 2740;
// with none, 1860.
float ListHeight(std::size_t products) { return ProductsTop + static_cast<float>(products) * ProductStep + 20; }

} // namespace

// These are distances from the top of the list, not scroll positions; ScrollTo converts them. None
// gives 0, the top of the list.
float WindowShop::SectionTop(ShopOpenReason reason) {
    switch (reason) {
    case ShopOpenReason::Bullets: return BulletsTop;
    case ShopOpenReason::Crystals: return CrystalsTop;
    case ShopOpenReason::None: break;
    }
    return 0;
}

// Runs inside AddComponent in Build, so the registry must hold the shop's services by then.
WindowShop::WindowShop() : _shopServices(Shop::ShopServices::FromRegistry()) {}

Engine::GameObject& WindowShop::Build(Engine::GameObject* parent) {
    auto frame = WindowFrame::Build("WindowShop", parent, "", PanelSize, true);
    LocalizeService::UILocalization::Add(*frame.Title, Title);
    Engine::GameObject& viewport = frame.Content->GetGameObject();
    auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
    // A provisional height of 1860, as the number of products isn't read until OnConstruct.
    Engine::RectTransform& list = Widgets::Box("List", viewport, {0, 0}, {ListWidth, ListHeight(0)});
    scroll.SetContent(&list);
    auto& window = frame.Root->AddComponent<WindowShop>();
    // OnConstruct uses _list without a check, so both pointers have to be set before it runs.
    window._scrollRect = &scroll;
    window._list = &list.GetGameObject();
    window.Configure(TovaneUIManagement::AnimationId::FadeAndScale, true, frame.CloseButton);
    return *frame.Root;
}

// Must run once for a window: a second run would add the whole content to the list again and
// append to _packs and _products.
void WindowShop::OnConstruct() {
    Engine::GameObject& list = *_list;

    // The day's offers.
    Heading(list, "OffersTitle", 0, OffersTitle);
    auto& timerText =
        Widgets::AddText(Widgets::Box("Timer", list, {0, 72}, {330, 60}).GetGameObject(), "", "Body", 38, Palette::PanelBorder);
    timerText.Alignment = Engine::TextAnchor::MiddleLeft;
    Engine::RectTransform& timerValue = Widgets::Box("TimerValue", list, {340, 72}, {300, 60});
    auto& timeLeft = Widgets::AddText(timerValue.GetGameObject(), "", "BodyBold", 38, Palette::TextDark);
    timeLeft.Alignment = Engine::TextAnchor::MiddleLeft;
    timerText.Wrap = false;
    LocalizeService::UILocalization::Set(timerText, TimerFormat);
    // The timer is made before the offers because they receive a pointer to it. It writes to its
    // own text, so the caption beside it stays untouched.
    auto& timer = list.AddComponent<Shop::ShopItemsTimer>();
    timer.Construct(_services->Clock, timeLeft);
    Engine::Button& refresh = Widgets::LocalizeLabel(
        Shop::ShopButtons::WithIcon("shop-refresh", list, {ListWidth - 320, 8}, {320, 124}, "UI/Icons/ad", ""), RefreshLabel);
    auto& notice = Widgets::AddText(Widgets::Box("Notice", list, {40, OffersTop + 60}, {ListWidth - 80, 300}).GetGameObject(), "",
                                    "Body", 44, Palette::TextDark);
    Shop::ShopItemsForSale::Parts offerParts;
    for (int slot = 0; slot < 6; ++slot) {
        // Slots fill row by row. Slot 4 is column 1 of row 1, so its corner is at x 315 and y 160
        // + 510 = 670.
        Engine::Vector2 at{(slot % 3) * ColumnStep, OffersTop + (slot / 3) * OfferRowStep};
        // Each cell scales about its centre when the offers renew.
        Engine::Vector2 size{Shop::ItemForSale::Width, Shop::ItemForSale::Height};
        Engine::RectTransform& cell = Engine::RectTransform::Create("Offer " + std::to_string(slot + 1), &list);
        // With the pivot in the middle, the position names the centre, so half the size is added
        // to keep the corner at `at`.
        cell.Place({0, 0}, {at.x + size.x / 2, at.y + size.y / 2}, size, {0.5f, 0.5f});
        offerParts.Cells.push_back(&cell.GetGameObject());
    }
    offerParts.Timer = &timer;
    offerParts.RefreshButton = &refresh;
    offerParts.Notice = &notice;
    auto& offers = list.AddComponent<Shop::ShopItemsForSale>();
    // The callbacks hold this Ref rather than `this`, so one that fires after the window is gone
    // does nothing.
    Engine::Ref<WindowShop> self(this);
    offers.Construct(std::move(offerParts), *_services, [self] {
        if (self) self->ShortOf(WarningType::NotEnoughBullets, ShopOpenReason::Bullets);
    });
    _offers = &offers;

    // Bullets for crystals.
    Heading(list, "BulletsTitle", BulletsTop, BulletsTitle);
    // Counts from 1 because it is also part of the icon's name: the first pack shows
    // Shop/bullets_1 in column 0. A fourth pack would start at x 945, outside the 920 wide list.
    int number = 1;
    for (const char* id : BulletPacks) {
        Engine::Vector2 at{(number - 1) * ColumnStep, PacksTop};
        auto& pack = Shop::BulletBuyItem::Build(list, at, number, "Shop/bullets_" + std::to_string(number));
        pack.Construct(id, *_services, [self] {
            if (self) self->ShortOf(WarningType::NotEnoughCrystals, ShopOpenReason::Crystals);
        });
        _packs.emplace_back(&pack);
        ++number;
    }

    // The store's products, in table order.
    Heading(list, "CrystalsTitle", CrystalsTop, CrystalsTitle);
    const auto& products = _services->StaticData.PurchaseDatabase().AllProductsList();
    for (std::size_t i = 0; i < products.size(); ++i) {
        auto& item = Shop::PurchaseItem::Build(list, {0, ProductsTop + static_cast<float>(i) * ProductStep},
                                               static_cast<int>(i + 1), products[i].Id());
        item.Construct(*_services);
        _products.emplace_back(&item);
    }
    // Without the final height the list would end at 1860 and the products further down couldn't
    // be scrolled to. ScrollTo reads this size too.
    Engine::RectTransform::Of(list).SetSizeDelta({ListWidth, ListHeight(products.size())});
}

void WindowShop::OnOpening(const ShopOpenReason& payload) {
    _shopOpenReason = payload;
    // Without a reason the scroll position is left as it is, not reset to the top.
    if (payload != ShopOpenReason::None) ScrollTo(payload);
}

void WindowShop::ScrollTo(ShopOpenReason reason) {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    Engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!scroll || !viewport || !_list) return;
    // The sizes read next are only right once the layout has been applied, which may not have
    // happened while the window is opening.
    Engine::RectTransform::ApplyLayoutRecursive(GetGameObject());
    float overflow = Engine::RectTransform::Of(*_list).Size().y - viewport->Size().y;
    // Turns a distance into a share of the scrollable part, 0 being the top. If the list is 2740
    // and the viewport 1500, overflow is 1240: Bullets gives 1190 / 1240 = 0.96, while Crystals
    // gives 1.41 and is held at 1, so that section shows below the top edge. A list that fits
    // stays at 0.
    float position = overflow > 0 ? std::clamp(SectionTop(reason) / overflow, 0.0f, 1.0f) : 0;
    // Movement left over from a drag would otherwise carry the list away from the new position.
    scroll->StopMovement();
    scroll->SetNormalizedPosition({0, position});
}

// Scrolls first, so the section that sells what is missing is in view once the warning is closed.
// At the layer limit the warning takes the shop's place instead.
void WindowShop::ShortOf(WarningType warning, ShopOpenReason section) {
    ScrollTo(section);
    WindowsService().OpenInHigherLayer<UIWindowWarning>(warning);
}

} // namespace UI
