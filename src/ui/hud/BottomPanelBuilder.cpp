/*
 * Assembles the bottom band of the game screen in code and wires it to the services. Small helpers
 * build one piece each and return what later steps need: the strip's rect, its view and the gift
 * button. Build then runs a fixed order: make the pieces, lay the band out, initialize the strip
 * with the board, and last add the controller, which decides between the strip's two widths.
 */
#include "ui/hud/BottomPanelBuilder.h"

#include "core/backpack/BackpackArea.h"
#include "core/backpack/BackpackTouch.h"
#include "core/backpack/BackpackView.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScriptTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "ui/buttons/ButtonOpenBackpackWindow.h"
#include "ui/buttons/ButtonOpenShopWindow.h"
#include "ui/hud/BottomPanelController.h"
#include "ui/hud/GiftButton.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/PlayTapSoundOnClick.h"
#include "ui/widgets/Widgets.h"
#include "ui_management/IWindowsService.h"

#include <stdexcept>

namespace UI {

namespace {

// A shade lighter than the band, so the strip reads as a tray.
constexpr Engine::Color StripTone = Engine::Color::Hex(0x35463C);

// A dark plate with round ends, like the counters of the heads-up bar.
Engine::Image& Plate(Engine::GameObject& object, bool raycastTarget) {
    // Sliced for StripHeight, which suits both users of this helper: the strip and the gift button
    // are 120 high.
    auto& image = Widgets::AddImage(object, "UI/progress_bar_back", StripTone, raycastTarget);
    Widgets::SliceBar(image, BottomPanelBuilder::StripHeight);
    return image;
}

// The hint for an empty strip: a faded picture with a line of text beside it. The object is
// returned so that the view can be given it.
Engine::GameObject& BuildEmptyIcon(Engine::GameObject& strip) {
    Engine::RectTransform& empty = Engine::RectTransform::Create("Empty", &strip);
    empty.Stretch();
    Engine::GameObject& object = empty.GetGameObject();
    // 22 + 76 + 22 = 120, so the icon sits in the middle of the strip's height.
    auto& icon = Widgets::AddImage(Widgets::Box("Icon", object, {22, 22}, {76, 76}).GetGameObject(), "UI/Icons/backpack",
                                   Engine::Color(1, 1, 1, 0.45f));
    icon.PreserveAspect = true;
    Engine::RectTransform& label = Engine::RectTransform::Create("Text", &object);
    label.SetAnchors({0, 0}, {1, 1});
    label.SetPivot({0, 0});
    // Follows the strip's width: the text starts at 108, ten past the icon's edge at 98, and keeps
    // 22 free on the right (130 - 108). That leaves 470 at a width of 600 and 290 at 420.
    label.SetSizeDelta({-130, 0});
    label.SetAnchoredPosition({108, 0});
    auto& text =
        Widgets::AddLocalizedText(label.GetGameObject(), BottomPanelBuilder::EmptyText, "Body", 38, Engine::Color(1, 1, 1, 0.7f));
    text.Alignment = Engine::TextAnchor::MiddleLeft;
    // One line in the narrow strip too.
    text.Wrap = false;
    text.MinFontSize = 34;
    return object;
}

// A thin bar along the strip's bottom edge, whatever the strip's width.
Engine::Scrollbar& BuildScrollBar(Engine::GameObject& strip, Engine::CanvasGroup*& group) {
    Engine::RectTransform& track = Engine::RectTransform::Create("ScrollBar", &strip);
    track.SetAnchors({0, 1}, {1, 1});
    track.SetPivot({0, 1});
    // 30 free at either end: 540 long in the wide strip, 360 in the narrow one.
    track.SetSizeDelta({-60, 4});
    track.SetAnchoredPosition({30, -5});
    group = &track.GetGameObject().AddComponent<Engine::CanvasGroup>();
    // Touches pass through the bar to the strip behind it.
    group->BlocksRaycasts = false;
    Engine::RectTransform& handle = Engine::RectTransform::Create("Handle", &track.GetGameObject());
    Widgets::AddImage(handle.GetGameObject(), "", Engine::Color(1, 1, 1, 0.4f));
    auto& scrollbar = track.GetGameObject().AddComponent<Engine::Scrollbar>();
    scrollbar.Vertical = false;
    scrollbar.SetHandle(&handle);
    return scrollbar;
}

Core::BackpackView& BuildStrip(Engine::GameObject& band, Engine::RectTransform*& stripRect) {
    Engine::RectTransform& strip = Widgets::Box("Backpack", band, BottomPanelBuilder::StripPosition,
                                                {BottomPanelController::BackpackWidthAlone, BottomPanelBuilder::StripHeight});
    // Handed out for the controller, which changes this rect's width when gifts come and go.
    stripRect = &strip;
    Engine::GameObject& object = strip.GetGameObject();
    // The plate takes the finger and the drops: the strip's own area.
    Plate(object, true);
    object.AddComponent<Core::BackpackArea>();
    object.AddComponent<Engine::ScriptTarget>(Engine::ScriptTarget::Kind::DropArea, BottomPanelBuilder::StripScriptName);

    Engine::GameObject& empty = BuildEmptyIcon(object);
    // Starts with no width, as there is no item in it yet.
    Engine::RectTransform& items = Widgets::Box("Items", object, {0, 0}, {0, BottomPanelBuilder::StripHeight});
    auto& scroll = object.AddComponent<Engine::ScrollRect>();
    scroll.Horizontal = true;
    scroll.Vertical = false;
    scroll.SetContent(&items);
    Engine::CanvasGroup* scrollBarGroup = nullptr;
    scroll.SetScrollbar(&BuildScrollBar(object, scrollBarGroup));

    // The view comes after the parts it is given, and BackpackTouch after the view, since each
    // Construct takes finished objects.
    auto& view = object.AddComponent<Core::BackpackView>();
    view.Construct({&items, &scroll, scrollBarGroup, &empty});
    object.AddComponent<Core::BackpackTouch>().Construct(view, scroll);
    return view;
}

GiftButton& BuildGiftButton(Engine::GameObject& band) {
    Engine::RectTransform& rect =
        Widgets::Box(BottomPanelBuilder::GiftName, band, BottomPanelBuilder::GiftPosition, BottomPanelBuilder::GiftSize);
    Engine::GameObject& object = rect.GetGameObject();
    Plate(object, true);
    // Centred on the 160 x 120 plate: 22 + 116 + 22 across, 2 + 116 + 2 down.
    auto& icon = Widgets::AddImage(Widgets::Box("Icon", object, {22, 2}, {116, 116}).GetGameObject(), "UI/Icons/gift");
    icon.PreserveAspect = true;
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&icon);
    PlayTapSoundOnClick::AddTo(button);

    // How many wait: a round orange badge at the top right.
    Engine::RectTransform& badge = Widgets::Box("Count", object, {108, 4}, {48, 48});
    // A slice height equal to the 48 x 48 box makes the plate's ends meet in a circle.
    Widgets::SliceBar(Widgets::AddImage(badge.GetGameObject(), "UI/progress_bar_back", Palette::ButtonOrange), 48);
    auto& count = Widgets::AddText(badge.GetGameObject(), "", "Title", 40, Palette::TextLight);
    count.Wrap = false;
    auto& gift = object.AddComponent<GiftButton>();
    gift.SetCountText(count);
    return gift;
}

// Opens the shop at its day's offers.
void BuildShopButton(Engine::GameObject& band) {
    Engine::Button& shop = Widgets::OrangeButton(BottomPanelBuilder::ShopName, band, BottomPanelBuilder::ShopPosition,
                                                 BottomPanelBuilder::ShopSize, "");
    Widgets::LocalizeLabel(shop, LocalizeService::TextKeys::ShopTitle);
    if (Engine::GameObject* label = shop.GetGameObject().Find("Label")) {
        auto& rect = Engine::RectTransform::Of(*label);
        // Makes room for the icon, which covers 22 to 114 from the left: the label gets 110
        // narrower and moves 50 to the right.
        rect.SetSizeDelta({-110, 0});
        rect.SetAnchoredPosition({50, 0});
    }
    auto& icon =
        Widgets::AddImage(Widgets::Box("Icon", shop.GetGameObject(), {22, 14}, {92, 92}).GetGameObject(), "UI/Icons/shop");
    icon.PreserveAspect = true;
    ButtonOpenShopWindow::AddTo(shop, ShopOpenReason::None);
}

} // namespace

BottomPanelBuilder::Parts BottomPanelBuilder::Build(UIScreenGame& screen, Core::Board& board) {
    auto& services = Infrastructure::GameContext::Current().Services();
    // Require gives references, so both services have to be registered before the band is built.
    auto& itemsStorage = services.Require<Services::IItemsStorageService>();
    auto& windows = services.Require<TovaneUIManagement::IWindowsService>();

    Parts parts;
    Engine::GameObject& band = screen.BottomStrip();
    Engine::Button& open = Widgets::IconButton(ActionButtons::ButtonOpenBackpackWindow::ScriptName, band, WindowButtonPosition,
                                               WindowButtonSize, "UI/Icons/backpack");
    Engine::RectTransform* stripRect = nullptr;
    parts.Backpack = &BuildStrip(band, stripRect);
    // Needs the finished view, so it is attached only now, though the button itself was made
    // first.
    open.GetGameObject().AddComponent<ActionButtons::ButtonOpenBackpackWindow>().Construct(*parts.Backpack, windows);
    parts.Gift = &BuildGiftButton(band);
    BuildShopButton(band);

    // The sizes set above are resolved before Initialize fills the strip and before the controller
    // changes the rect.
    Engine::RectTransform::ApplyLayoutRecursive(band);
    parts.Backpack->Initialize(board);
    parts.Controller = &band.AddComponent<BottomPanelController>();
    // Lays out at once from the current gift count, so the strip already has its right width when
    // Build returns.
    parts.Controller->Construct(board, *parts.Gift, *stripRect, itemsStorage);
    return parts;
}

} // namespace UI
