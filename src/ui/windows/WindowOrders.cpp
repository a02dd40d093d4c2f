/*
 * Shows the unclaimed orders of the running level as a scrolling list of cards, with the level's
 * reward beneath, and closes itself after a claim. Build assembles the objects and keeps pointers
 * to them in Parts; OnOpening then fills them from the controller it is given and from the level
 * tables. From then on the window waits for the task-completed event, whose first signal starts
 * CloseAfterClaim. The constructor takes its services from the current game context, so that
 * context must hold them before Build adds the component.
 */
#include "ui/windows/WindowOrders.h"

#include "core/info/InfoItemsGroup.h"
#include "core/tasks/TasksController.h"
#include "core/tasks/views/TaskViewContainer.h"
#include "core/tasks/views/TaskViewTemplates.h"
#include "data/progress/MultipleItemsTaskProgress.h"
#include "data/progress/TaskProgressComparer.h"
#include "engine/resources/Templates.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/AllServices.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/UILocalization.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/GameLevelConfig.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/RewardItemTemplate.h"
#include "ui/windows/WindowFrame.h"
#include "ui_management/ITouchLocker.h"
#include "ui_management/IWindowsService.h"

#include <algorithm>

namespace UI {

namespace {

constexpr Engine::Vector2 PanelSize{960, 1460};
constexpr float ContentWidth = PanelSize.x - 80;
constexpr float ListHeight = 900;

} // namespace

WindowOrders::WindowOrders()
    : _staticData(Infrastructure::GameContext::Current().Services().Require<Services::IStaticDataProvider>()),
      _touchLocker(Infrastructure::GameContext::Current().Services().Require<TovaneUIManagement::ITouchLocker>()) {}

Engine::GameObject& WindowOrders::Build(Engine::GameObject* parent) {
    RewardItemTemplate::Register();
    // OnOpening creates its cards by template name, so the templates have to be registered before
    // the window can open.
    Core::TaskViewTemplates::RegisterAll(Widgets::ClaimButtonTouches);
    auto frame = WindowFrame::Build("WindowOrders", parent, "", PanelSize, true);
    // The "1" only holds the place until OnOpening sets the real level on this same text.
    LocalizeService::UILocalization::Add(*frame.Title, Texts::Title, {"1"});
    Engine::GameObject& content = frame.Content->GetGameObject();
    Parts parts;
    parts.LevelNumber = frame.Title;

    // The cards scroll (drag, or the mouse wheel) inside a darker well.
    Engine::RectTransform& well = Widgets::Box("List", content, {0, 0}, {ContentWidth, ListHeight});
    Widgets::AddImage(well.GetGameObject(), "", Engine::Color(0.36f, 0.27f, 0.2f, 0.18f), true);
    well.GetGameObject().AddComponent<Engine::RectMask>();
    auto& scroll = well.GetGameObject().AddComponent<Engine::ScrollRect>();
    scroll.Horizontal = false;
    scroll.Vertical = true;
    // Built with zero height: FitContent lets the column grow with its cards, while the well keeps
    // its 900 and masks what sticks out.
    Engine::RectTransform& orders = Widgets::Box("Orders", well.GetGameObject(), {0, 0}, {ContentWidth, 0});
    auto& column = orders.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    column.Spacing = 20;
    column.Padding.top = 24;
    column.Padding.bottom = 24;
    column.ChildAlignment = Engine::TextAnchor::UpperCenter;
    column.FitContent = true;
    scroll.SetContent(&orders);
    parts.OrdersParent = &orders.GetGameObject();
    parts.Scroll = &scroll;

    // A child of the well and not of the column, so it is neither laid out among the cards nor
    // scrolled with them.
    auto& none = Widgets::AddLocalizedText(
        Widgets::Box("NoOrders", well.GetGameObject(), {0, 0}, {ContentWidth, ListHeight}).GetGameObject(), Texts::NoOrders,
        "Title", 64, Palette::TextDark);
    none.Alignment = Engine::TextAnchor::MiddleCenter;
    parts.NoOrders = &none.GetGameObject();
    parts.NoOrders->SetActive(false);

    // Placed from the list's height: the label runs from 930 to 990 and the reward row starts at
    // 1010, so changing ListHeight moves both.
    Widgets::AddLocalizedText(Widgets::Box("RewardLabel", content, {0, ListHeight + 30}, {ContentWidth, 60}).GetGameObject(),
                              Texts::Reward, "Title", 60, Palette::TextDark);
    Engine::RectTransform& rewards =
        Widgets::Box("Rewards", content, {0, ListHeight + 110}, {ContentWidth, RewardItemTemplate::Size});
    auto& row = rewards.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row.Spacing = 24;
    row.ChildAlignment = Engine::TextAnchor::MiddleCenter;
    parts.RewardItemsGroup = &rewards.GetGameObject().AddComponent<Core::InfoItemsGroup>();
    parts.RewardItemsGroup->Construct(RewardItemTemplate::Path);

    auto& window = frame.Root->AddComponent<WindowOrders>();
    window.SetParts(parts);
    window.Configure(TovaneUIManagement::AnimationId::FadeAndScale, true, frame.CloseButton);
    return *frame.Root;
}

void WindowOrders::OnConstruct() {}

void WindowOrders::OnOpening(Core::TasksController* const& payload) {
    _tasksController = payload;
    // Without a controller the window stays as Build left it: no cards, the empty notice hidden
    // and no subscription.
    if (!_tasksController) return;
    std::vector<Data::MultipleItemsTaskProgress*> orders = _tasksController->AllNotClaimedTaskProgresses();
    // Stable, so orders that compare equal keep the order in which the controller listed them.
    std::stable_sort(orders.begin(), orders.end(),
                     [](const Data::MultipleItemsTaskProgress* x, const Data::MultipleItemsTaskProgress* y) {
                         return Data::TaskProgressComparer::Compare(*x, *y) < 0;
                     });
    for (Data::MultipleItemsTaskProgress* order : orders) {
        Engine::GameObject& object =
            Engine::Templates::Instantiate(Core::TaskViewTemplates::TaskViewContainer, _parts.OrdersParent);
        auto* view = object.GetComponent<Core::TaskViewContainer>();
        if (!view) throw std::logic_error(std::string("no TaskViewContainer in ") + Core::TaskViewTemplates::TaskViewContainer);
        view->Setup(*order, _tasksController, _tasksController->GetConfigById(*order));
        // As the board stands now: collected orders offer their claim here too.
        view->SetStateFromProgress();
    }
    if (_parts.NoOrders) _parts.NoOrders->SetActive(orders.empty());
    // The layout has to run before the scroll position is set: a normalized position is a share of
    // the content's height, which is zero until the cards have been laid out.
    if (_parts.OrdersParent) Engine::RectTransform::ApplyLayoutRecursive(*_parts.OrdersParent);
    if (_parts.Scroll) _parts.Scroll->SetNormalizedPosition({0, 0});

    int level = _tasksController->StartedLevel();
    if (_parts.LevelNumber) LocalizeService::UILocalization::Set(*_parts.LevelNumber, Texts::Title, {std::to_string(level)});
    // GetLevelConfig is asked only for a level the tables hold; for any other the reward row stays
    // empty.
    if (_parts.RewardItemsGroup && _staticData.GameLevelsDB().Levels().contains(level)) {
        std::vector<Core::ItemData> reward = _staticData.GameLevelsDB().GetLevelConfig(level).Reward().Items();
        _parts.RewardItemsGroup->Show(reward, false);
    }
    // The event belongs to the class, not to one controller, and the handler ignores which order
    // was completed. _closing lets only the first signal start the routine, so two claims in one
    // frame do not close two windows.
    _taskCompleted = Core::TasksController::TaskCompleted().Subscribe([this](const Services::TaskConfig*) {
        if (_closing) return;
        _closing = true;
        StartRoutine(CloseAfterClaim());
    });
}

// A frame later: the last order of the level locks the screen for the level's end, and
// the orders-completed window then takes this window's place instead.
Engine::Routine WindowOrders::CloseAfterClaim() {
    co_await Engine::NextFrame{};
    _taskCompleted.Disconnect();
    if (_touchLocker.IsLocked()) co_return;
    // CloseTopmostWindow takes whatever is on top, so without this check a window opened during
    // the waited frame would be closed in place of this one.
    if (WindowsService().TopmostWindow() == this) WindowsService().CloseTopmostWindow(nullptr);
}

} // namespace UI
