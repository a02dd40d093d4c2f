/*
 * Builds and fills the item window, whose grid and lower block depend on the type of the item it
 * is opened with. Build registers the two cell templates and creates a panel of full height with
 * an empty grid. OnOpening sets the texts and hands over to one of three Show methods, which add
 * grid entries through AddEntry and fill or hide the block of caches. The entries collected in
 * _entries then decide how much the panel shrinks, so the height is worked out after the Show
 * method has run.
 */
#include "ui/windows/WindowItemInfo.h"

#include "core/info/InfoItemsGroup.h"
#include "core/info/ItemInfo.h"
#include "core/info/ItemInfoImage.h"
#include "core/info/ItemInfoLevel.h"
#include "core/info/ItemTexts.h"
#include "data/items/ItemDataExtension.h"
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
#include "localization/ILocalizationService.h"
#include "localization/UILocalization.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/CategoriesConfig.h"
#include "services/staticdata/tables/GeneratorConfig.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/unlocked/IUnlockedItemsService.h"
#include "ui/buttons/ButtonOpenItemInfoWindow.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/WindowFrame.h"

#include <algorithm>
#include <map>
#include <set>

namespace UI {

namespace {

constexpr float PanelWidth = 960;
constexpr float ContentWidth = PanelWidth - 80;
constexpr Engine::Vector2 CellSize{190, 230};
// The vertical gap is what the cell leaves of RowHeight, 250 - 230 = 20, so one more row costs
// exactly RowHeight, as HeightReduction assumes. Across, four cells and three gaps take 868 of the
// 880 available.
constexpr Engine::Vector2 CellSpacing{36, WindowItemInfo::RowHeight - CellSize.y};
constexpr float GridTop = 190;
constexpr Engine::Vector2 GeneratorSize{230, 250};
constexpr float InfoButtonSize = 80;
constexpr Engine::Color StepBack = Engine::Color(0.55f, 0.45f, 0.33f, 0.35f);

// Template for one grid step. The plate is a 190 by 190 square at the top of the 190 by 230 cell,
// and the lower strip is left for the number. The parts are collected first and passed to
// ItemInfoLevel at the end, once their pointers are set.
Engine::GameObject& BuildLevel(Engine::GameObject* parent) {
    Engine::RectTransform& root = Engine::RectTransform::Create("ItemInfoLevel", parent);
    root.SetSizeDelta(CellSize);
    Engine::GameObject& object = root.GetGameObject();
    Core::ItemInfoLevel::Parts parts;
    Engine::RectTransform& plate = Widgets::Box("Plate", object, {0, 0}, {CellSize.x, CellSize.x});
    Widgets::AddImage(plate.GetGameObject(), "UI/cell_dark", StepBack);
    Engine::RectTransform& light = Widgets::Box("Lighter", object, {0, 0}, {CellSize.x, CellSize.x});
    Widgets::AddImage(light.GetGameObject(), "UI/cell_light");
    parts.LighterBackground = &light.GetGameObject();

    Engine::RectTransform& picture = Widgets::Box("Picture", object, {20, 20}, {CellSize.x - 40, CellSize.x - 40});
    auto& image = Widgets::AddImage(picture.GetGameObject(), "");
    image.PreserveAspect = true;
    parts.Image = &picture.GetGameObject().AddComponent<Core::ItemInfoImage>();
    parts.Image->Construct(image);

    // Not seen yet: a padlock with a question mark, a shape of its own.
    Engine::RectTransform& unknown = Widgets::Box("Unknown", object, {0, 0}, {CellSize.x, CellSize.x});
    Widgets::AddImage(Widgets::Box("Padlock", unknown.GetGameObject(), {35, 30}, {120, 120}).GetGameObject(), "UI/padlock",
                      Engine::Color(1, 1, 1, 0.85f))
        .PreserveAspect = true;
    Widgets::AddImage(Widgets::Box("Question", unknown.GetGameObject(), {95, 95}, {80, 80}).GetGameObject(), "UI/question_mark")
        .PreserveAspect = true;
    parts.QuestionMark = &unknown.GetGameObject();

    Engine::RectTransform& frame = Widgets::Box("SelectionFrame", object, {-8, -8}, {CellSize.x + 16, CellSize.x + 16});
    Widgets::AddImage(frame.GetGameObject(), "UI/selection_frame");
    parts.SelectionFrame = &frame.GetGameObject();

    // Overlaps the plate's lower edge by 6 and ends at 184 + 46 = 230, the bottom of the cell.
    Engine::RectTransform& number = Widgets::Box("NumberContainer", object, {CellSize.x / 2 - 40, CellSize.x - 6}, {80, 46});
    Widgets::SliceBar(Widgets::AddImage(number.GetGameObject(), "UI/progress_bar_back", Palette::PanelBorder), 46);
    auto& numberText = Widgets::AddText(Widgets::Box("Number", number.GetGameObject(), {0, 0}, {80, 46}).GetGameObject(), "",
                                        "Title", 40, Palette::TextLight);
    parts.Number = &numberText;
    parts.NumberContainer = &number.GetGameObject();

    // In the gap to the next step.
    Engine::RectTransform& arrow =
        Widgets::Box("Arrow", object, {CellSize.x, CellSize.x / 2 - CellSpacing.x / 2}, {CellSpacing.x, CellSpacing.x});
    Widgets::AddImage(arrow.GetGameObject(), "UI/Icons/arrow").PreserveAspect = true;
    parts.Arrow = &arrow.GetGameObject();

    object.AddComponent<Core::ItemInfoLevel>().Construct(parts);
    return object;
}

// Template for one cache in the lower row. The 160 picture is centred on the 200 plate, and the
// info button takes the top right corner, from x 150 to 230.
Engine::GameObject& BuildGenerator(Engine::GameObject* parent) {
    Engine::RectTransform& root = Engine::RectTransform::Create("ItemInfoGenerator", parent);
    root.SetSizeDelta(GeneratorSize);
    Engine::GameObject& object = root.GetGameObject();
    Widgets::AddImage(Widgets::Box("Plate", object, {15, 10}, {200, 200}).GetGameObject(), "UI/cell_light");
    Engine::RectTransform& picture = Widgets::Box("Picture", object, {35, 30}, {160, 160});
    auto& image = Widgets::AddImage(picture.GetGameObject(), "");
    image.PreserveAspect = true;
    auto& itemImage = picture.GetGameObject().AddComponent<Core::ItemInfoImage>();
    itemImage.Construct(image);
    // Another item's window, one layer up; scripts tap them as @cache-info-1, ... from the left.
    Engine::Button& info = Widgets::IconButton("CacheInfo", object, {GeneratorSize.x - InfoButtonSize, 0},
                                               {InfoButtonSize, InfoButtonSize}, "UI/Icons/info");
    info.GetGameObject().AddComponent<ActionButtons::ButtonOpenItemInfoWindow>();
    auto& target = info.GetGameObject().AddComponent<Engine::ScriptTarget>(Engine::ScriptTarget::Kind::Control, "cache-info");
    target.Numbered = true;
    object.AddComponent<Core::ItemInfo>().Construct(itemImage, nullptr, &info.GetGameObject());
    return object;
}

} // namespace

// No arrow after the last column, where the next step starts a new row, nor after the last entry.
// With 6 entries in 4 columns, positions 1, 2, 3 and 5 show one; 4 and 6 don't.
bool WindowItemInfo::ShowsArrow(int position, int count, int columns) { return position % columns != 0 && position != count; }

// The panel is built for three rows, and this gives the height of the rows left empty. Entries are
// rounded up to whole rows: 5 entries make (5 + 3) / 4 = 2 rows and take off 250, 4 entries take
// off 500, none takes off 750. Nine or more keep the full height. The 4 and the 3 repeat
// GridColumns and the grid height set in Build, so they must change together.
float WindowItemInfo::HeightReduction(int entries) {
    if (entries > 8) return 0;
    int rows = (entries + 3) / 4;
    return static_cast<float>(3 - rows) * RowHeight;
}

// _itemTexts is built from _staticData, so _staticData must stay declared before it in the class:
// members are initialised in declaration order, not in the order of this list.
WindowItemInfo::WindowItemInfo()
    : _staticData(Infrastructure::GameContext::Current().Services().Require<Services::IStaticDataProvider>()),
      _unlockedItemsService(Infrastructure::GameContext::Current().Services().Require<Services::IUnlockedItemsService>()),
      _itemTexts(_staticData,
                 Infrastructure::GameContext::Current().Services().Require<LocalizeService::ILocalizationService>()) {}

Engine::GameObject& WindowItemInfo::Build(Engine::GameObject* parent) {
    // Build may run more than once, so a template already registered is left as it is. Both paths
    // are needed by the time the window opens, when entries are instantiated from them.
    if (!Engine::Templates::Has(LevelTemplatePath)) Engine::Templates::Register(LevelTemplatePath, &BuildLevel);
    if (!Engine::Templates::Has(GeneratorTemplatePath)) Engine::Templates::Register(GeneratorTemplatePath, &BuildGenerator);
    auto frame = WindowFrame::Build("WindowItemInfo", parent, "", {PanelWidth, PanelHeight}, true);
    Engine::GameObject& content = frame.Content->GetGameObject();
    Parts parts;
    parts.Title = frame.Title;
    parts.Background = frame.Panel;

    auto& name = Widgets::AddText(Widgets::Box("Name", content, {0, 0}, {ContentWidth, 70}).GetGameObject(), "", "Title", 64,
                                  Palette::TextDark);
    name.Wrap = false;
    name.MinFontSize = 40;
    parts.Name = &name;
    // Both lines made with this take the same place under the name; OnOpening activates one and
    // hides the other.
    auto infoLine = [&content](const char* objectName, const char* key) -> Engine::Text& {
        auto& text = Widgets::AddLocalizedText(Widgets::Box(objectName, content, {0, 76}, {ContentWidth, 100}).GetGameObject(),
                                               key, "Body", 36, Palette::TextDark);
        text.Wrap = true;
        text.MinFontSize = 34;
        return text;
    };
    parts.SourceText = &infoLine("Source", Texts::SourceStandard);
    parts.MayContainText = &infoLine("MayContain", Texts::MayContain);

    Engine::RectTransform& grid = Widgets::Box("Grid", content, {0, GridTop}, {ContentWidth, 3 * RowHeight});
    auto& layout = grid.GetGameObject().AddComponent<Engine::GridLayoutGroup>();
    layout.CellSize = CellSize;
    layout.Spacing = CellSpacing;
    layout.ColumnCount = GridColumns;
    layout.ChildAlignment = Engine::TextAnchor::UpperCenter;
    parts.ItemsGrid = &grid.GetGameObject();

    // Kept at the panel's bottom, so it moves up when the panel shortens.
    Engine::RectTransform& generators = Engine::RectTransform::Create("Generators", &content);
    // Anchor and pivot are both at the bottom centre. At full height the content is 1438 high, so
    // this 430-high block starts at 1008, 68 below the three-row grid. One row less moves both
    // edges up by 250 and keeps that gap.
    generators.Place({0.5f, 1}, {0, 0}, {ContentWidth, GeneratorsHeight - 40}, {0.5f, 1});
    Widgets::AddImage(generators.GetGameObject(), "", StepBack);
    Widgets::AddLocalizedText(Widgets::Box("Label", generators.GetGameObject(), {0, 10}, {ContentWidth, 70}).GetGameObject(),
                              Texts::GeneratorsLabel, "Title", 56, Palette::TextDark);
    Engine::RectTransform& row = Widgets::Box("Row", generators.GetGameObject(), {0, 90}, {ContentWidth, GeneratorSize.y});
    auto& rowLayout = row.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    rowLayout.Spacing = 40;
    rowLayout.ChildAlignment = Engine::TextAnchor::MiddleCenter;
    parts.Generators = &row.GetGameObject().AddComponent<Core::InfoItemsGroup>();
    parts.Generators->Construct(GeneratorTemplatePath);
    parts.GeneratorsParent = &generators.GetGameObject();

    auto& window = frame.Root->AddComponent<WindowItemInfo>();
    window.SetParts(parts);
    window.Configure(TovaneUIManagement::AnimationId::FadeAndScale, true, frame.CloseButton);
    return *frame.Root;
}

// Adds one step to the grid and to _entries, whose size later sets the panel height; a cell put
// into the grid another way would not be counted. A template without ItemInfoLevel throws instead
// of leaving a blank cell.
Core::ItemInfoLevel& WindowItemInfo::AddEntry(const Core::ItemData& item, bool seen, bool selected) {
    Engine::GameObject& object = Engine::Templates::Instantiate(LevelTemplatePath, _parts.ItemsGrid);
    auto* entry = object.GetComponent<Core::ItemInfoLevel>();
    if (!entry) throw std::logic_error(std::string("no ItemInfoLevel in ") + LevelTemplatePath);
    entry->Show(item, seen, selected);
    _entries.push_back(entry);
    return *entry;
}

// Expects a newly built window: entries are appended to the grid, and the height is subtracted
// from the panel's current size rather than set from PanelHeight.
void WindowItemInfo::OnOpening(const Core::ItemData& payload) {
    _item = payload;
    // A category without a name leaves the bare prefix as the title key.
    std::string category = Core::ItemDataExtension::CategoryName(payload).value_or("");
    if (_parts.Title) LocalizeService::UILocalization::Set(*_parts.Title, Texts::TitleKeyPrefix + category);
    if (_parts.Name) LocalizeService::UILocalization::Set(*_parts.Name, _itemTexts.NameKey(payload));
    // Highest unlocked number among items of the same type and category. ShowStandard and
    // ShowDetail treat each number up to it as seen; ShowGenerator doesn't need it.
    int seen = _unlockedItemsService.MaxInCategory(payload.ItemType(), payload.Category()).Number();

    bool generator = payload.ItemType() == Core::ItemType::Generator;
    if (_parts.SourceText) {
        _parts.SourceText->GetGameObject().SetActive(!generator);
        LocalizeService::UILocalization::Set(*_parts.SourceText, payload.ItemType() == Core::ItemType::GeneratorDetail
                                                                     ? Texts::SourceDetail
                                                                     : Texts::SourceStandard);
    }
    if (_parts.MayContainText) _parts.MayContainText->GetGameObject().SetActive(generator);

    switch (payload.ItemType()) {
    case Core::ItemType::Standard: ShowStandard(payload, seen); break;
    case Core::ItemType::Generator: ShowGenerator(payload); break;
    case Core::ItemType::GeneratorDetail: ShowDetail(payload, seen); break;
    }
    if (_parts.Background) {
        // Starts from the current size because ShowDetail may already have taken GeneratorsHeight
        // off. Eight standard steps give 1620 - 250 = 1370; five entries in the detail view give
        // 1620 - 470 - 250 = 900.
        float height = _parts.Background->SizeDelta().y - HeightReduction(static_cast<int>(_entries.size()));
        _parts.Background->SetSizeDelta({_parts.Background->SizeDelta().x, height});
    }
    // Comes last, so that the layout is worked out with the final entries and panel height.
    Engine::RectTransform::ApplyLayoutRecursive(GetGameObject());
}

// Lists the category's main items from 1 up and, below them, its caches. With 6 items, 3 of them
// seen, opened on number 2: steps 1 to 3 are shown as seen, 4 to 6 are not, and step 2 is
// selected.
void WindowItemInfo::ShowStandard(const Core::ItemData& item, int seen) {
    const Services::ICategoryConfig& config = _staticData.CategoriesConfig().CategoryConfig(item.Category());
    int count = config.MainItems();
    for (int number = 1; number <= count; ++number) {
        Core::ItemInfoLevel& entry = AddEntry(Core::ItemData(Core::ItemType::Standard, item.Category(), number, false),
                                              number <= seen, number == item.Number());
        entry.SetArrow(ShowsArrow(number, count, GridColumns));
    }
    std::vector<Core::ItemData> generators;
    for (int number = 1; number <= config.Generators(); ++number)
        generators.emplace_back(Core::ItemType::Generator, item.Category(), number, false);
    if (_parts.Generators) _parts.Generators->Show(generators, true);
}

void WindowItemInfo::ShowGenerator(const Core::ItemData& item) {
    // The config is looked up with the last flag false, whatever that flag is on the item the
    // window was opened with.
    Core::ItemData unlockedGenerator(Core::ItemType::Generator, item.Category(), item.Number(), false);
    std::vector<Core::ItemData> produced;
    std::set<std::pair<int, int>> known;
    for (const Core::ItemData& made : _staticData.GeneratorsDB().GetGeneratorConfig(unlockedGenerator).Items()) {
        Core::ItemData plain(made.ItemType(), made.Category(), made.Number(), false);
        // Keeps the first of several equal items. The flag was dropped above, so items that differ
        // in it alone count as equal. Type and category share one number, type * 1000 + category,
        // which stays unique while categories are between 0 and 999.
        if (known.insert({static_cast<int>(plain.ItemType()) * 1000 + plain.Category(), plain.Number()}).second)
            produced.push_back(plain);
    }
    // Orders by number across categories; being stable, it keeps the config's order among equal
    // numbers. Items A3, B1, A1 come out as B1, A1, A3.
    std::stable_sort(produced.begin(), produced.end(),
                     [](const Core::ItemData& x, const Core::ItemData& y) { return x.Number() < y.Number(); });
    for (const Core::ItemData& made : produced) {
        Core::ItemInfoLevel& entry = AddEntry(made, true, false);
        entry.SetArrow(false);
        entry.SetNumber(false);
    }
    if (_parts.Generators) _parts.Generators->Show(std::vector<Core::ItemData>{unlockedGenerator}, false);
}

// Puts the details and the category's caches in one chain. `number` restarts for the caches while
// `position` runs on, because arrows depend on the place in the grid. With 5 details and 3 caches,
// detail 5 is at position 5 and its arrow leads to cache 1 at position 6; positions 4 and 8 have
// none.
void WindowItemInfo::ShowDetail(const Core::ItemData& item, int seen) {
    const Services::ICategoryConfig& config = _staticData.CategoriesConfig().CategoryConfig(item.Category());
    int details = config.GeneratorDetails();
    int count = details + config.Generators();
    int position = 0;
    for (int number = 1; number <= details; ++number) {
        ++position;
        Core::ItemInfoLevel& entry = AddEntry(Core::ItemData(Core::ItemType::GeneratorDetail, item.Category(), number, false),
                                              number <= seen, number == item.Number());
        entry.SetArrow(ShowsArrow(position, count, GridColumns));
    }
    for (int number = 1; number <= config.Generators(); ++number) {
        ++position;
        Core::ItemInfoLevel& entry =
            AddEntry(Core::ItemData(Core::ItemType::Generator, item.Category(), number, false), true, false);
        entry.SetArrow(ShowsArrow(position, count, GridColumns));
    }
    // The caches are already in the grid, so the lower block is hidden and the panel gives up its
    // height.
    if (_parts.GeneratorsParent) _parts.GeneratorsParent->SetActive(false);
    if (_parts.Background)
        _parts.Background->SetSizeDelta({_parts.Background->SizeDelta().x, _parts.Background->SizeDelta().y - GeneratorsHeight});
}

} // namespace UI
