#include "ui/windows/UIWindowWarning.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
    case WarningType::NotEnoughCrystals:
        return {"Not enough crystals", "You need more crystals for this. Crystal packs are at the bottom of the shop."};
    case WarningType::NotEnoughBullets:
        return {"Not enough bullets", "You need more bullets for this. Survivors earn them in battle, and the shop sells them."};
    }
    return {"Warning", detail};
}

Engine::GameObject& UIWindowWarning::Build(Engine::GameObject* parent) {
    auto frame = WindowFrame::Build("UIWindowWarning", parent, "", PanelSize, true);
    Engine::GameObject& content = frame.Content->GetGameObject();
    float width = PanelSize.x - 80;
    auto& message = Widgets::AddText(Widgets::Box("Message", content, {20, 30}, {width - 40, 360}).GetGameObject(), "", "Body", 44,
                                     Palette::TextDark);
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
    Texts texts = TextsFor(payload, "");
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
