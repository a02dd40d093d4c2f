#include "ui/windows/UIWindowWarning.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/AllServices.h"
#include "services/progress/ISavedLoadService.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/PlayTapSoundOnClick.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/WindowFrame.h"
#include "ui_management/IWindowsService.h"

namespace UI {

namespace {
constexpr Engine::Vector2 PanelSize{860, 760};
}

UIWindowWarning::Texts UIWindowWarning::TextsFor(WarningType type, const std::string& detail) {
    switch (type) {
    case WarningType::NoInternet: return {"No internet", "Check your connection and try again."};
    case WarningType::NoVideo: return {"No internet", "There is no video to watch right now. Try again later."};
    case WarningType::PurchaseFailed: return {"Purchase failed", "The purchase did not go through. Nothing was charged."};
    case WarningType::SaveFailed:
        return {"Saving failed", "Progress cannot be saved: " + (detail.empty() ? std::string("unknown reason") : detail) +
                                     ". The game keeps trying; quitting now loses what was not saved."};
    case WarningType::SaveRepaired:
        return {"Save repaired",
                detail.empty() ? std::string("A damaged save was repaired; the rest of your progress is kept.") : detail};
    }
    return {"Warning", detail};
}

Engine::GameObject& UIWindowWarning::Build(Engine::GameObject* parent) {
    auto frame = WindowFrame::Build("UIWindowWarning", parent, "", PanelSize, true);
    Engine::GameObject& content = frame.Content->GetGameObject();
    float width = PanelSize.x - 80;
    auto& message = Widgets::AddText(Widgets::Box("Message", content, {20, 30}, {width - 40, 360}).GetGameObject(), "", "Body",
                                     44, Palette::TextDark);
    message.Wrap = true;
    Engine::Button& ok = Widgets::OrangeButton("OkButton", content, {width / 2 - 200, 420}, {400, 140}, "OK");
    PlayTapSoundOnClick::AddTo(ok);
    auto& window = frame.Root->AddComponent<UIWindowWarning>();
    window._titleText = frame.Title;
    window._messageText = &message;
    window.Configure(TovaneUIManagement::AnimationId::FadeAndScale, true, frame.CloseButton);
    return *frame.Root;
}

void UIWindowWarning::OnConstruct() {
    if (Engine::GameObject* ok = GetGameObject().Find("Panel/Content/OkButton"))
        if (auto* button = ok->GetComponent<Engine::Button>()) button->Clicked.Add([this] { OnBackClick(); }, Life());
}

void UIWindowWarning::OnOpening(const WarningType& payload) {
    _type = payload;
    std::string detail;
    if (auto* saveLoad = Infrastructure::AllServices::Container().Single<Services::ISavedLoadService>())
        detail = payload == WarningType::SaveFailed ? saveLoad->SaveError() : saveLoad->RepairNotice();
    Texts texts = TextsFor(payload, detail);
    if (_titleText) _titleText->SetText(texts.Title);
    if (_messageText) _messageText->SetText(texts.Message);
}

const std::string& UIWindowWarning::Title() const {
    static const std::string none;
    return _titleText ? _titleText->String() : none;
}

const std::string& UIWindowWarning::Message() const {
    static const std::string none;
    return _messageText ? _messageText->String() : none;
}

} // namespace UI
