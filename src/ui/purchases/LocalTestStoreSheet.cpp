/*
 * Shows a purchase sheet and reports the player's choice through one callback. The presenter
 * builds the sheet and then hands it the callback with Construct. The two buttons and the back key
 * go through Answer, while a sheet destroyed without an answer reports false from OnDestroy. Both
 * take the callback out of the member before calling it, so it runs at most once.
 */
#include "ui/purchases/LocalTestStoreSheet.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui_management/IUIRootFactory.h"

namespace UI {

namespace {
// Over the windows, under an advertisement.
constexpr int SortingOrder = 90;
// The sheet reaches from here to 1920, the bottom of the layout, and so is 760 tall.
constexpr float SheetTop = 1160;
} // namespace

LocalTestStoreSheet& LocalTestStoreSheet::Build(Engine::GameObject& parent, const std::string& title, const std::string& price) {
    Engine::RectTransform& rootRect = Engine::RectTransform::Create(ObjectName, &parent);
    rootRect.Stretch();
    Engine::GameObject& root = rootRect.GetGameObject();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingLayer("Overlay");
    canvas.SortingOrder = SortingOrder;
    canvas.OverrideSorting = true;
    Widgets::AddImage(root, "", Engine::Color(0, 0, 0, 0.55f), true);

    // A plain sheet from the bottom edge: the store's, not the game's, look.
    Engine::RectTransform& sheet = Widgets::Box("Sheet", root, {0, SheetTop}, {1080, 1920 - SheetTop});
    Widgets::AddImage(sheet.GetGameObject(), "", Engine::Color::Hex(0xF7F7F5), true);
    // The boxes below are placed from the sheet's corner, not the screen's: the buy button's 430
    // is 1590 on the full layout.
    Engine::GameObject& body = sheet.GetGameObject();
    auto& store = Widgets::AddText(Widgets::Box("Store", body, {60, 40}, {960, 60}).GetGameObject(), "Test store", "BodyBold", 40,
                                   Engine::Color::Hex(0x4A5A52));
    store.Alignment = Engine::TextAnchor::MiddleLeft;
    auto& name = Widgets::AddText(Widgets::Box("Product", body, {60, 120}, {960, 90}).GetGameObject(), title, "BodyBold", 56,
                                  Engine::Color::Hex(0x1F2A24));
    name.Alignment = Engine::TextAnchor::MiddleLeft;
    auto& cost = Widgets::AddText(Widgets::Box("Price", body, {60, 210}, {960, 70}).GetGameObject(), price, "Body", 48,
                                  Engine::Color::Hex(0x1F2A24));
    cost.Alignment = Engine::TextAnchor::MiddleLeft;
    auto& note = Widgets::AddText(Widgets::Box("Note", body, {60, 290}, {960, 110}).GetGameObject(),
                                  "A local test purchase: no money is taken and nothing leaves this computer.", "Body", 36,
                                  Engine::Color::Hex(0x4A5A52));
    note.Alignment = Engine::TextAnchor::MiddleLeft;
    Engine::Button& buy = Widgets::OrangeButton(BuyName, body, {60, 430}, {960, 140}, "Buy");
    Engine::RectTransform& cancelRect = Widgets::Box(CancelName, body, {60, 590}, {960, 130});
    Widgets::AddImage(cancelRect.GetGameObject(), "", Engine::Color::Hex(0xDEDED8), true);
    Widgets::AddText(cancelRect.GetGameObject(), "Cancel", "BodyBold", 48, Engine::Color::Hex(0x1F2A24));
    auto& cancel = cancelRect.GetGameObject().AddComponent<Engine::Button>();

    auto& component = root.AddComponent<LocalTestStoreSheet>();
    // The handlers refer to the component, so they are added once it exists and are bound to its
    // Life().
    buy.Clicked.Add([&component] { component.Answer(true); }, component.Life());
    cancel.Clicked.Add([&component] { component.Answer(false); }, component.Life());
    return component;
}

// Until this is called, Answer finds no callback and leaves the sheet open.
void LocalTestStoreSheet::Construct(std::function<void(bool)> onAnswer) { _onAnswer = std::move(onAnswer); }

void LocalTestStoreSheet::Update() {
    if (Engine::Input::BackKeyDown()) Answer(false);
}

void LocalTestStoreSheet::Answer(bool confirmed) {
    // Taken out before Destroy, because OnDestroy would otherwise find it and report a cancel
    // after a confirmed purchase. A second tap finds it empty too.
    auto onAnswer = std::move(_onAnswer);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    _onAnswer = nullptr;
    if (!onAnswer) return;
    Engine::GameObject::Destroy(&GetGameObject());
    // The callback is a local by now and does not depend on the sheet's member.
    onAnswer(confirmed);
}

// Gone without an answer (the scene went): a cancel.
void LocalTestStoreSheet::OnDestroy() {
    // Empty when Answer has already run, so nothing is reported twice.
    auto onAnswer = std::move(_onAnswer);
    _onAnswer = nullptr;
    if (onAnswer) onAnswer(false);
}

void LocalTestStoreSheetPresenter::Present(const std::string& title, const std::string& price,
                                           std::function<void(bool)> onAnswer) {
    Engine::GameObject* root = _uiRootFactory.UIRoot();
    // With no root to build on, or a sheet already up, the request is answered false at once, so
    // the caller is not left waiting.
    if (!root || IsPresenting()) {
        if (onAnswer) onAnswer(false);
        return;
    }
    LocalTestStoreSheet& sheet = LocalTestStoreSheet::Build(*root, title, price);
    // Placed after the root's other children.
    sheet.GetGameObject().SetAsLastSibling();
    sheet.Construct(std::move(onAnswer));
    // Nothing resets this by hand: the Ref reads as null once the sheet is gone, and IsPresenting
    // turns false.
    _current = &sheet;
}

} // namespace UI
