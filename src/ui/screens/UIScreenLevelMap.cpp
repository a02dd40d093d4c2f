#include "ui/screens/UIScreenLevelMap.h"

#include "data/progress/GameStateProgress.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "infrastructure/AllServices.h"
#include "services/progress/IPersistantProgressService.h"
#include "ui/screens/HudBar.h"
#include "ui/screens/ScreenBackground.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui_management/screens/IScreensService.h"

#include <stdexcept>

namespace UI {

namespace {
constexpr float ListTop = 150;
constexpr float ListBottom = 1640;
constexpr float NodeSize = 220;

int CurrentGameLevel() {
    auto* progress = Infrastructure::AllServices::Container().Single<Services::IPersistantProgressService>();
    return progress ? progress->GetProgress<Data::GameStateProgress>().Level : 1;
}

void BuildLevelList(Engine::GameObject& root) {
    Engine::RectTransform& list = Widgets::Box("LevelList", root, {290, ListTop}, {500, ListBottom - ListTop});
    // Transparent but hit, so the whole column can be dragged.
    Widgets::AddImage(list.GetGameObject(), "", Engine::Color(0, 0, 0, 0), true);
    auto& scroll = list.GetGameObject().AddComponent<Engine::ScrollRect>();
    Engine::RectTransform& content = Widgets::Box("Content", list.GetGameObject(), {0, 0}, {500, ListBottom - ListTop});
    auto& column = content.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    column.Spacing = 40;
    column.ChildAlignment = Engine::TextAnchor::LowerCenter;
    column.Padding.bottom = 40;
    scroll.SetContent(&content);
}
} // namespace

Engine::GameObject& UIScreenLevelMap::Build(Engine::GameObject* parent) {
    Engine::GameObject& root = ScreenBackground::CreateScreenRoot("UIScreenLevelMap", parent);
    ScreenBackground::AddDusk(root, "LevelMap/background");
    BuildLevelList(root);
    Widgets::OrangeButton("StartButton", root, {240, 1700}, {600, 170}, "Play");
    HudBar::Build(root, false);
    root.AddComponent<UIScreenLevelMap>();
    return root;
}

void UIScreenLevelMap::OnConstruct() {
    if (auto* start = GetGameObject().Find("StartButton"))
        if (auto* button = start->GetComponent<Engine::Button>()) {
            _startButton = button;
            button->Clicked.Add([this] { OnStartClick(); }, Life());
        }
    FillLevels();
}

// Placeholder nodes until the map's own view: passed levels, the current one, locked ones,
// from the bottom up.
void UIScreenLevelMap::FillLevels() {
    Engine::GameObject& content = LevelListContent();
    int current = CurrentGameLevel();
    int first = current > 2 ? current - 2 : 1;
    for (int level = first + ShownLevels - 1; level >= first; --level) {
        bool isCurrent = level == current;
        const char* sprite = level < current ? "LevelMap/level_passed" : isCurrent ? "LevelMap/level_current" : "LevelMap/level_locked";
        float size = isCurrent ? NodeSize : NodeSize * 0.78f;
        Engine::RectTransform& node = Widgets::Box("Level " + std::to_string(level), content, {0, 0}, {size, size});
        Widgets::AddImage(node.GetGameObject(), sprite).PreserveAspect = true;
        // A locked level shows its padlock, not its number.
        if (level > current) continue;
        Engine::RectTransform& number = Engine::RectTransform::Create("Number", &node.GetGameObject());
        number.Stretch();
        Widgets::AddText(number.GetGameObject(), std::to_string(level), "Title", isCurrent ? 96 : 72, Palette::TextLight);
    }
}

Engine::GameObject& UIScreenLevelMap::LevelListContent() const {
    Engine::GameObject* content = GetGameObject().Find("LevelList/Content");
    if (!content) throw std::out_of_range("LevelList/Content");
    return *content;
}

void UIScreenLevelMap::OnOpen(const std::any& payload) {
    const bool* completed = std::any_cast<bool>(&payload);
    _levelJustCompleted = completed && *completed;
}

void UIScreenLevelMap::OnStartClick() { ScreensService().Open<UIScreenGame>(); }

} // namespace UI
