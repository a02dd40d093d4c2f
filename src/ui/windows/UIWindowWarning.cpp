/*
 * Shows one warning as a title, a message and an OK button, with the texts picked by the warning
 * type. Build lays out the objects and hands the window pointers to its two texts, OnConstruct
 * wires the OK button, and OnOpening turns the payload into text keys and a script name. TextsFor
 * and ScriptName are static and keep no state, so a new type needs a case in both switches.
 */
#include "ui/windows/UIWindowWarning.h"

#include "engine/scene/GameObject.h"
#include "engine/script/ScriptTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/ILocalizationService.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"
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

// Both services are required from the current game context, so that context must exist before
// Build adds this component.
UIWindowWarning::UIWindowWarning()
    : _saveLoad(Infrastructure::GameContext::Current().Services().Require<Services::ISavedLoadService>()),
      _texts(Infrastructure::GameContext::Current().Services().Require<LocalizeService::ILocalizationService>()) {}

// Only SaveFailed passes `detail` on. With the detail "disk full" it returns one argument, which
// fills {0} in the message; NoInternet with the same detail returns an empty list.
UIWindowWarning::Texts UIWindowWarning::TextsFor(WarningType type, const std::string& detail) {
    using LocalizeService::TextKeys;
    switch (type) {
    case WarningType::NoInternet: return {TextKeys::WarningNoInternetTitle, TextKeys::WarningNoInternet, {}};
    case WarningType::NoVideo: return {TextKeys::WarningNoInternetTitle, TextKeys::WarningNoVideo, {}};
    case WarningType::PurchaseFailed: return {TextKeys::WarningPurchaseFailedTitle, TextKeys::WarningPurchaseFailed, {}};
    case WarningType::SaveFailed: return {TextKeys::WarningSaveFailedTitle, TextKeys::WarningSaveFailed, {detail}};
    // What was mended is in the log; the player is told that the rest is kept.
    case WarningType::SaveRepaired: return {TextKeys::WarningSaveRepairedTitle, TextKeys::WarningSaveRepaired, {}};
    case WarningType::NotEnoughCrystals: return {TextKeys::WarningNoCrystalsTitle, TextKeys::WarningNoCrystals, {}};
    case WarningType::NotEnoughBullets: return {TextKeys::WarningNoBulletsTitle, TextKeys::WarningNoBullets, {}};
    }
    // Reached only by a value that no case names, such as an integer cast to WarningType.
    return {TextKeys::WarningTitle, TextKeys::WarningSaveRepaired, {}};
}

std::string UIWindowWarning::ScriptName(WarningType type) {
    switch (type) {
    case WarningType::NoInternet: return "warning-no-internet";
    case WarningType::NoVideo: return "warning-no-video";
    case WarningType::PurchaseFailed: return "warning-purchase-failed";
    case WarningType::SaveFailed: return "warning-save-failed";
    case WarningType::SaveRepaired: return "warning-save-repaired";
    case WarningType::NotEnoughCrystals: return "warning-not-enough-crystals";
    case WarningType::NotEnoughBullets: return "warning-not-enough-bullets";
    }
    return "warning";
}

Engine::GameObject& UIWindowWarning::Build(Engine::GameObject* parent) {
    auto frame = WindowFrame::Build("UIWindowWarning", parent, "", PanelSize, true);
    Engine::GameObject& content = frame.Content->GetGameObject();
    // The content is 860 - 80 = 780 wide, so the 400 wide OK button starts at 780 / 2 - 200 = 190
    // and is centred.
    float width = PanelSize.x - 80;
    // The message starts empty because its key depends on the type, which is known only in
    // OnOpening.
    auto& message = Widgets::AddText(Widgets::Box("Message", content, {20, 30}, {width - 40, 360}).GetGameObject(), "", "Body",
                                     44, Palette::TextDark);
    message.Wrap = true;
    message.GetGameObject().AddComponent<Engine::ScriptTarget>(Engine::ScriptTarget::Kind::Control);
    Engine::Button& ok = Widgets::OrangeButton("OkButton", content, {width / 2 - 200, 420}, {400, 140}, "");
    if (Engine::GameObject* label = ok.GetGameObject().Find("Label"))
        LocalizeService::UILocalization::Add(*label->GetComponent<Engine::Text>(), LocalizeService::TextKeys::ButtonOk);
    PlayTapSoundOnClick::AddTo(ok);
    auto& window = frame.Root->AddComponent<UIWindowWarning>();
    window._titleText = frame.Title;
    window._messageText = &message;
    window.Configure(TovaneUIManagement::AnimationId::FadeAndScale, true, frame.CloseButton);
    return *frame.Root;
}

void UIWindowWarning::OnConstruct() {
    // The path must match the names given in Build. If OkButton is renamed there, this lookup
    // finds nothing and the button silently gets no close handler.
    if (Engine::GameObject* ok = GetGameObject().Find("Panel/Content/OkButton"))
        if (auto* button = ok->GetComponent<Engine::Button>()) button->Clicked.Add([this] { OnBackClick(); }, Life());
}

void UIWindowWarning::OnOpening(const WarningType& payload) {
    _type = payload;
    std::string detail = payload == WarningType::SaveFailed ? _saveLoad.SaveError() : _saveLoad.RepairNotice();
    // The failed-save message has a slot for a reason. If the service gives none, an already
    // translated text fills it, because arguments are plain strings and not keys.
    if (payload == WarningType::SaveFailed && detail.empty())
        detail = _texts.GetTextByKey(LocalizeService::TextKeys::WarningSaveFailedUnknown);
    Texts texts = TextsFor(payload, detail);
    if (_titleText) LocalizeService::UILocalization::Set(*_titleText, texts.TitleKey);
    if (_messageText) LocalizeService::UILocalization::Set(*_messageText, texts.MessageKey, texts.Arguments);
    // The script target sits on the message object and is renamed at each opening, so its name
    // follows the warning now shown.
    if (auto* target = _messageText ? _messageText->GetGameObject().GetComponent<Engine::ScriptTarget>() : nullptr)
        target->Name = ScriptName(payload);
}

const std::string& UIWindowWarning::Title() const {
    // The method returns a reference, so the empty result needs a string that outlives the call.
    static const std::string none;
    return _titleText ? _titleText->String() : none;
}

const std::string& UIWindowWarning::Message() const {
    static const std::string none;
    return _messageText ? _messageText->String() : none;
}

} // namespace UI
