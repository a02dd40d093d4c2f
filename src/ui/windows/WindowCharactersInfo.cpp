/*
 * Lists the characters table in a vertically scrolling column, one row per character with a face,
 * a description and an earnings line. Build registers the row template, makes the masked scroll
 * area and gives the window the column as its parent object. OnOpening then instantiates one row
 * per table entry under that parent and lets each row's container fill itself from the config.
 */
#include "ui/windows/WindowCharactersInfo.h"

#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/UILocalization.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/CharacterConfig.h"
#include "services/staticdata/tables/CharactersDB.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/CharacterInfoContainer.h"
#include "ui/windows/WindowFrame.h"

namespace UI {

namespace {

constexpr Engine::Vector2 PanelSize{960, 1560};
constexpr float ContentWidth = PanelSize.x - 80;
// Rows are 880 - 20 = 860 wide, and the column centres them, which leaves 10 free on each side.
constexpr Engine::Vector2 EntrySize{ContentWidth - 20, 210};

// Makes a row with empty texts and no face. Nothing here depends on a character, so one template
// serves the whole table; Setup fills in the rest.
Engine::GameObject& BuildEntry(Engine::GameObject* parent) {
    Engine::RectTransform& root = Engine::RectTransform::Create("CharacterInfo", parent);
    root.SetSizeDelta(EntrySize);
    Engine::GameObject& object = root.GetGameObject();
    Widgets::AddImage(object, "", Engine::Color(0.36f, 0.27f, 0.2f, 0.14f));
    Engine::RectTransform& iconRect = Widgets::Box("Icon", object, {15, 15}, {180, 180});
    Widgets::AddImage(Widgets::Box("Plate", iconRect.GetGameObject(), {0, 0}, {180, 180}).GetGameObject(), "UI/cell_light");
    Engine::RectTransform& face = Widgets::Box("Face", iconRect.GetGameObject(), {10, 10}, {160, 160});
    auto& image = Widgets::AddImage(face.GetGameObject(), "");
    image.PreserveAspect = true;
    auto& icon = iconRect.GetGameObject().AddComponent<CharacterIcon>();
    icon.Construct(image);

    float textLeft = 220;
    // 860 - 220 - 20 = 620 remains beside the icon. The earnings text gives up another 70 of it to
    // the bullet picture and gets 550.
    float textWidth = EntrySize.x - textLeft - 20;
    auto& description = Widgets::AddText(Widgets::Box("Description", object, {textLeft, 10}, {textWidth, 120}).GetGameObject(),
                                         "", "Body", 38, Palette::TextDark);
    description.Alignment = Engine::TextAnchor::MiddleLeft;
    description.MinFontSize = 34;
    Engine::RectTransform& earn = Widgets::Box("Earn", object, {textLeft, 135}, {textWidth, 60});
    Widgets::AddImage(Widgets::Box("Bullet", earn.GetGameObject(), {0, 2}, {56, 56}).GetGameObject(), "UI/Icons/ammunition")
        .PreserveAspect = true;
    auto& earnText = Widgets::AddText(Widgets::Box("Text", earn.GetGameObject(), {70, 0}, {textWidth - 70, 60}).GetGameObject(),
                                      "", "BodyBold", 38, Palette::TextDark);
    earnText.Alignment = Engine::TextAnchor::MiddleLeft;
    earnText.Wrap = false;
    earnText.MinFontSize = 34;
    // The container gets the parts it will fill, so this comes after all three exist.
    object.AddComponent<CharacterInfoContainer>().Construct(icon, description, earnText);
    return object;
}

} // namespace

Engine::GameObject& WindowCharactersInfo::Build(Engine::GameObject* parent) {
    // The template is shared by all rows and registered only if an earlier Build has not done so.
    if (!Engine::Templates::Has(EntryTemplatePath)) Engine::Templates::Register(EntryTemplatePath, &BuildEntry);
    auto frame = WindowFrame::Build("WindowCharactersInfo", parent, "", PanelSize, true);
    LocalizeService::UILocalization::Add(*frame.Title, Texts::Title);
    Engine::GameObject& content = frame.Content->GetGameObject();
    // What the title bar and the margins leave of the panel: 1470 minus the title bar's height.
    float listHeight = PanelSize.y - WindowFrame::TitleBarHeight - 70 - 20;
    Engine::RectTransform& well = Widgets::Box("List", content, {0, 0}, {ContentWidth, listHeight});
    Widgets::AddImage(well.GetGameObject(), "", Engine::Color::Clear(), true);
    // Cuts off rows that reach past the list area while scrolling.
    well.GetGameObject().AddComponent<Engine::RectMask>();
    auto& scroll = well.GetGameObject().AddComponent<Engine::ScrollRect>();
    scroll.Horizontal = false;
    scroll.Vertical = true;
    // The height starts at 0 because the column below fits itself to its rows, whose number is not
    // known yet.
    Engine::RectTransform& list = Widgets::Box("Characters", well.GetGameObject(), {0, 0}, {ContentWidth, 0});
    auto& column = list.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    column.Spacing = 16;
    column.ChildAlignment = Engine::TextAnchor::UpperCenter;
    column.FitContent = true;
    scroll.SetContent(&list);

    auto& window = frame.Root->AddComponent<WindowCharactersInfo>();
    // OnOpening adds rows under this object and does nothing if it was not set.
    window.SetParent(list.GetGameObject());
    window.Configure(TovaneUIManagement::AnimationId::FadeAndScale, true, frame.CloseButton);
    return *frame.Root;
}

WindowCharactersInfo::WindowCharactersInfo()
    : _staticData(Infrastructure::GameContext::Current().Services().Require<Services::IStaticDataProvider>()) {}

void WindowCharactersInfo::OnOpening() {
    if (!_parent) return;
    // Rows appear in the order of the table. An entry without a container would stay in the list
    // with empty texts.
    for (const Services::CharacterConfig& config : _staticData.CharactersDB().CharacterConfigs()) {
        Engine::GameObject& entry = Engine::Templates::Instantiate(EntryTemplatePath, _parent);
        if (auto* container = entry.GetComponent<CharacterInfoContainer>()) container->Setup(config);
    }
    // One pass after the loop is enough, and it must follow it: the column's height depends on all
    // the rows.
    Engine::RectTransform::ApplyLayoutRecursive(*_parent);
}

} // namespace UI
