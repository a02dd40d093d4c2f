/*
 * Fills a grid with one tile per backpack slot, puts a tappable picture on each stored item's tile
 * and adds a buy tile while the limit can still grow. Build makes the empty frame; OnOpening reads
 * the saved progress and creates tiles, pictures and the buy button. Later changes come through
 * TryDeleteOnItemClick and AddCell, which share _cells and _itemInfos with it. A picture's
 * position in _itemInfos is also its item's index in the strip, so both must change together.
 * FitPanel runs after the tile count changes.
 */
#include "ui/windows/WindowBackpack.h"

#include "core/backpack/BackpackView.h"
#include "core/board/Board.h"
#include "core/info/ItemInfoImage.h"
#include "data/progress/BackpackProgress.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScriptTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/UILocalization.h"
#include "services/resources/IResourcesStorageService.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/PlayTapSoundOnClick.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/BackpackWindowBuyCellButton.h"
#include "ui/windows/WindowFrame.h"

#include <stdexcept>

namespace UI {

namespace {

constexpr Engine::Vector2 PanelSize{900, 1200};
constexpr float GridSpacing = 32;
constexpr float GridTop = 96;
// Above the grid: the title bar and the hint; below it: the open-slots line.
constexpr float PanelAboveGrid = WindowFrame::TitleBarHeight + 30 + GridTop;
// The gap under the grid, the height of the open-slots line and the space left below it, 126 in
// total.
constexpr float PanelBelowGrid = 16 + 60 + 50;
constexpr const char* PanelPath = "Panel";
constexpr float PictureSize = 150;
// These paths repeat the object names used in Build and must change with them.
constexpr const char* GridPath = "Panel/Content/Grid";
constexpr const char* SlotsTextPath = "Panel/Content/SlotsOpen";
constexpr const char* BuyButtonName = BackpackWindowBuyCellButton::ScriptName;
constexpr Engine::Color SlotTint = Engine::Color(0.78f, 0.68f, 0.52f, 1);

// Registered as a template in Build, so each slot tile comes from here through CreateSlot.
Engine::GameObject& BuildSlot(Engine::GameObject* parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create("Slot", parent);
    rect.SetSizeDelta({WindowBackpack::SlotSize, WindowBackpack::SlotSize});
    Widgets::AddImage(rect.GetGameObject(), "UI/cell_light", SlotTint);
    return rect.GetGameObject();
}

// The button has the size of a slot, so the grid can treat it as one more tile. OnOpening looks up
// "Price/Value" in it, so those two names must stay.
Engine::GameObject& BuildBuyButton(Engine::GameObject& grid) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(BuyButtonName, &grid);
    rect.SetSizeDelta({WindowBackpack::SlotSize, WindowBackpack::SlotSize});
    Engine::GameObject& object = rect.GetGameObject();
    auto& image = Widgets::AddImage(object, "UI/button_orange", Engine::Color::White(), true);
    image.ImageType = Engine::Image::Type::Sliced;
    image.SliceBorder = Widgets::ButtonBorder;
    image.BorderScale = 0.8f;
    auto& button = object.AddComponent<Engine::Button>();
    button.PressedTint = Engine::Color(0.82f, 0.78f, 0.74f, 1);
    PlayTapSoundOnClick::AddTo(button);

    Widgets::AddText(Widgets::Box("Plus", object, {0, 8}, {WindowBackpack::SlotSize, 84}).GetGameObject(), "+", "Title", 88,
                     Palette::TextLight);
    Engine::RectTransform& row = Widgets::Box("Price", object, {0, 96}, {WindowBackpack::SlotSize, 64});
    auto& layout = row.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.Spacing = 4;
    layout.ChildAlignment = Engine::TextAnchor::MiddleCenter;
    Widgets::AddImage(Widgets::Box("Icon", row.GetGameObject(), {0, 0}, {56, 56}).GetGameObject(), "UI/Icons/ammunition")
        .PreserveAspect = true;
    // The price starts empty; OnOpening hands this text to the buy button component.
    auto& price = Widgets::AddText(Widgets::Box("Value", row.GetGameObject(), {0, 0}, {96, 64}).GetGameObject(), "", "Title", 56,
                                   Palette::TextLight);
    price.Wrap = false;
    price.Alignment = Engine::TextAnchor::MiddleLeft;
    return object;
}

} // namespace

Engine::GameObject& WindowBackpack::Build(Engine::GameObject* parent) {
    // Build may run more than once, while the slot template needs registering only the first time.
    if (!Engine::Templates::Has(SlotTemplate)) Engine::Templates::Register(SlotTemplate, &BuildSlot);
    auto frame = WindowFrame::Build("WindowBackpack", parent, "", PanelSize, true);
    LocalizeService::UILocalization::Add(*frame.Title, Texts::Title);
    Engine::GameObject& content = frame.Content->GetGameObject();
    float width = PanelSize.x - 80;

    Widgets::AddLocalizedText(Widgets::Box("Hint", content, {0, 0}, {width, 70}).GetGameObject(), Texts::Hint, "Body", 38,
                              Palette::TextDark);
    // Four columns take 4 * 180 + 3 * 32 = 816. The content is 820 wide, so the grid starts at x =
    // 2. The square height is only a start, as FitPanel sets the real one.
    float gridSide = Columns * SlotSize + (Columns - 1) * GridSpacing;
    Engine::RectTransform& grid = Widgets::Box("Grid", content, {(width - gridSide) / 2, GridTop}, {gridSide, gridSide});
    auto& layout = grid.GetGameObject().AddComponent<Engine::GridLayoutGroup>();
    layout.CellSize = {SlotSize, SlotSize};
    layout.Spacing = {GridSpacing, GridSpacing};
    layout.ColumnCount = Columns;
    Widgets::AddText(Widgets::Box("SlotsOpen", content, {0, GridTop + gridSide + 16}, {width, 60}).GetGameObject(), "", "Body",
                     36, Palette::TextDark);

    auto& window = frame.Root->AddComponent<WindowBackpack>();
    window.Configure(TovaneUIManagement::AnimationId::FadeAndScale, true, frame.CloseButton);
    return *frame.Root;
}

WindowBackpack::WindowBackpack()
    : _processor(Core::BackpackProcessor::OfCurrentRun()),
      _resources(Infrastructure::GameContext::Current().Services().Require<Services::IResourcesStorageService>()) {}

Core::IBackpackProcessor& WindowBackpack::Processor() { return _processor; }

// An index outside the list gives null, and so may a valid index whose reference no longer holds a
// picture.
Core::ItemInfoImage* WindowBackpack::PictureAt(int index) const {
    if (index < 0 || index >= PictureCount()) return nullptr;
    return _itemInfos[static_cast<std::size_t>(index)].Get();
}

void WindowBackpack::OnOpening(const Engine::Ref<Core::BackpackView>& payload) {
    _view = payload;
    Engine::GameObject* grid = GetGameObject().Find(GridPath);
    // Without the grid there is no place for tiles, so opening stops here; a missing slots text is
    // tolerated.
    if (!grid) throw std::logic_error(std::string("WindowBackpack without ") + GridPath);
    _itemsGrid = grid;
    if (Engine::GameObject* text = GetGameObject().Find(SlotsTextPath)) _slotsText = text->GetComponent<Engine::Text>();

    const Data::BackpackProgress& saved = Processor().BackpackProgress();
    // A save may hold more items than open slots; each still gets its tile.
    int slots = std::max(saved.Limit(), saved.Count());
    for (int i = 0; i < slots; ++i) CreateSlot();

    for (int i = 0; i < saved.Count(); ++i) {
        // The index is in range because at least saved.Count() tiles were created above: with a
        // limit of 4 and 6 items, 6 tiles exist and the last index is 5.
        Engine::GameObject& slot = *_cells[static_cast<std::size_t>(i)].Get();
        Engine::RectTransform& rect = Engine::RectTransform::Create("Item", &slot);
        rect.Place({0.5f, 0.5f}, {0, 0}, {PictureSize, PictureSize});
        auto& image = Widgets::AddImage(rect.GetGameObject(), "", Engine::Color::White(), true);
        image.PreserveAspect = true;
        auto& picture = rect.GetGameObject().AddComponent<Core::ItemInfoImage>();
        picture.Construct(image);
        picture.Show(saved.Items()[static_cast<std::size_t>(i)].ItemData(), false);
        rect.GetGameObject().AddComponent<Engine::ScriptTarget>(Engine::ScriptTarget::Kind::Named);
        auto& button = rect.GetGameObject().AddComponent<Engine::Button>();
        PlayTapSoundOnClick::AddTo(button);
        // The handler keeps the picture and not its index, because indexes shift when an earlier
        // item leaves. The reference is checked at click time, since the picture may be gone by
        // then.
        Engine::Ref<Core::ItemInfoImage> bound(&picture);
        button.Clicked.Add(
            [this, bound] {
                if (Core::ItemInfoImage* shown = bound.Get()) TryDeleteOnItemClick(*shown);
            },
            Life());
        _itemInfos.emplace_back(&picture);
    }
    NamePictures();

    // When the limit is already at its most, _buyCellButton stays empty, which is why its other
    // uses here check for null.
    if (Processor().CanIncrementLimit()) {
        // Built after the slots, so it is the grid's last child and takes the tile behind them.
        Engine::GameObject& buy = BuildBuyButton(*grid);
        auto* price = buy.Find("Price/Value")->GetComponent<Engine::Text>();
        auto& buyButton = buy.AddComponent<BackpackWindowBuyCellButton>();
        buyButton.Construct(*this, *price, _resources, WindowsService());
        _buyCellButton = &buyButton;
    }
    UpdateSlotsText();
    FitPanel();
}

// As tall as the rows of tiles need, so a few slots do not sit in an empty sheet.
void WindowBackpack::FitPanel() {
    Engine::GameObject* panel = GetGameObject().Find(PanelPath);
    Engine::GameObject* grid = _itemsGrid.Get();
    if (!panel || !grid) return;
    BackpackWindowBuyCellButton* buy = _buyCellButton.Get();
    // The buy button takes a tile only while it is active, so its state must be up to date before
    // this call.
    int tiles = SlotCount() + (buy && buy->GetGameObject().ActiveSelf() ? 1 : 0);
    // Rounds up to whole rows: 5 slots and the button are 6 tiles, and (6 + 3) / 4 = 2. The
    // minimum of one row keeps the height from becoming -32 when there are no tiles.
    int rows = std::max(1, (tiles + Columns - 1) / Columns);
    // Two rows need 2 * 180 + 32 = 392, which puts the slots line at 96 + 392 + 16 = 504.
    float gridHeight = rows * SlotSize + (rows - 1) * GridSpacing;
    auto& gridRect = Engine::RectTransform::Of(*grid);
    gridRect.SetSizeDelta({gridRect.SizeDelta().x, gridHeight});
    if (Engine::GameObject* text = GetGameObject().Find(SlotsTextPath)) {
        auto& rect = Engine::RectTransform::Of(*text);
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, GridTop + gridHeight + 16});
    }
    auto& panelRect = Engine::RectTransform::Of(*panel);
    panelRect.SetSizeDelta({panelRect.SizeDelta().x, PanelAboveGrid + gridHeight + PanelBelowGrid});
    // Comes last, since it lays out the children from the sizes set above.
    Engine::RectTransform::ApplyLayoutRecursive(*panel);
}

Engine::GameObject& WindowBackpack::CreateSlot() {
    Engine::GameObject& slot = Engine::Templates::Instantiate(SlotTemplate, _itemsGrid.Get());
    _cells.emplace_back(&slot);
    return slot;
}

void WindowBackpack::TryDeleteOnItemClick(Core::ItemInfoImage& picture) {
    // Stays -1 for a picture that is not in the list, and the call then does nothing.
    int index = -1;
    for (std::size_t i = 0; i < _itemInfos.size(); ++i)
        if (_itemInfos[i].Get() == &picture) index = static_cast<int>(i);
    Core::BackpackView* view = _view.Get();
    // A frozen strip ignores the tap without playing any effect.
    if (index < 0 || !view || view->Frozen()) return;
    Core::Board* board = view->GetBoard();
    // Checked before the removal, so an item with nowhere to go is never taken out of the
    // backpack.
    if (!board || board->EmptyLevelIncludedCells().empty()) {
        _noSpace.Play(picture.GetGameObject());
        return;
    }
    // The strip and _itemInfos must lose the same entry. After a tap on the second of three
    // pictures, index 1, the third one moves to index 1 in both, and the next tap finds the right
    // item.
    view->RemoveAndMoveToBoard(index);
    // The other pictures keep their tiles; their numbers follow the strip's again.
    _itemInfos.erase(_itemInfos.begin() + index);
    // Only the picture goes; its tile stays in _cells, so the slot count and the panel height do
    // not change.
    Engine::GameObject::Destroy(&picture.GetGameObject());
    NamePictures();
}

void WindowBackpack::AddCell() {
    CreateSlot();
    // The new tile is added behind the button, which has to move back to the end.
    if (BackpackWindowBuyCellButton* buy = _buyCellButton.Get()) buy->GetGameObject().SetAsLastSibling();
    Processor().IncrementLimit();
    // Follows the raised limit, on which the next price depends, and precedes FitPanel, which
    // counts the button only if it is still active. From 7 slots and a button, 2 rows, a purchase
    // leads to 8 slots and a button, 3 rows.
    if (BackpackWindowBuyCellButton* buy = _buyCellButton.Get()) buy->UpdatePrice();
    UpdateSlotsText();
    FitPanel();
}

void WindowBackpack::NamePictures() {
    // Numbers start at 1, so index 0 is named backpack-window-item-1. Running this again after a
    // removal closes the gap in the names.
    for (std::size_t i = 0; i < _itemInfos.size(); ++i)
        if (Core::ItemInfoImage* picture = _itemInfos[i].Get())
            if (auto* mark = picture->GetGameObject().GetComponent<Engine::ScriptTarget>())
                mark->Name = std::string(ItemScriptName) + "-" + std::to_string(i + 1);
}

void WindowBackpack::UpdateSlotsText() {
    // Shows the limit and not the number of tiles: a save with 6 items and a limit of 4 draws 6
    // tiles but reads 4 open.
    int open = Processor().BackpackProgress().Limit();
    if (Engine::Text* text = _slotsText.Get())
        LocalizeService::UILocalization::Set(*text, Texts::SlotsOpen,
                                             {std::to_string(open), std::to_string(_processor.MaxLimit())});
}

} // namespace UI
