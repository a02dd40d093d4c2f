/*
 * Builds the exit confirmation window and turns a tap on its button into Quit on the running
 * application. Build creates the button under a fixed name; OnConstruct finds it again by path and
 * subscribes Exit, so the two must agree on the hierarchy.
 */
#include "ui/windows/WindowExit.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/UILocalization.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/WindowFrame.h"

namespace UI {

namespace {
constexpr Engine::Vector2 PanelSize{860, 700};
}

Engine::GameObject& WindowExit::Build(Engine::GameObject* parent) {
    auto frame = WindowFrame::Build("WindowExit", parent, "", PanelSize, true);
    LocalizeService::UILocalization::Add(*frame.Title, Texts::Title);
    Engine::GameObject& content = frame.Content->GetGameObject();
    // The content area is 40 narrower than the panel on either side, so offsets are counted in
    // 780: the 160-wide icon starts at 310 and the 440-wide button at 170, both centred.
    float width = PanelSize.x - 80;
    Engine::RectTransform& iconRect = Widgets::Box("Icon", content, {width / 2 - 80, 10}, {160, 160});
    Widgets::AddImage(iconRect.GetGameObject(), "UI/Icons/exit").PreserveAspect = true;
    auto& message = Widgets::AddLocalizedText(Widgets::Box("Message", content, {20, 190}, {width - 40, 150}).GetGameObject(),
                                              Texts::Message, "Body", 44, Palette::TextDark);
    message.Wrap = true;
    Widgets::LocalizeLabel(Widgets::OrangeButton(ExitButtonName, content, {width / 2 - 220, 370}, {440, 140}, ""), Texts::Exit);
    auto& window = frame.Root->AddComponent<WindowExit>();
    window.Configure(TovaneUIManagement::AnimationId::FadeAndScale, true, frame.CloseButton);
    return *frame.Root;
}

void WindowExit::OnConstruct() {
    // "Panel" and "Content" are the names WindowFrame::Build gives its objects. If the path or the
    // Button is missing, nothing is subscribed and no error is raised.
    if (Engine::GameObject* exit = GetGameObject().Find(std::string("Panel/Content/") + ExitButtonName))
        if (auto* button = exit->GetComponent<Engine::Button>()) button->Clicked.Add([this] { Exit(); }, Life());
}

void WindowExit::Exit() {
    Engine::Log::Info("exit asked by the player");
    // The frame loop ends after this frame; the store commits on the way out.
    if (Engine::Application* app = Engine::Application::Current()) app->Quit();
}

} // namespace UI
