/*
 * Builds the settings window in code and fills in its version line when it opens. Build stacks the
 * content from top to bottom: switch rows, the language row, link buttons and the version text,
 * placed by adding up fixed sizes. The behaviour lies in the component types handed to the row and
 * button templates, so nothing here reads or saves a setting itself. Build keeps no pointer to the
 * version text; OnOpening finds it again by its path.
 */
#include "ui/windows/WindowSettings.h"

#include "engine/device/IDeviceInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "infrastructure/registry/AllServices.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/UILocalization.h"
#include "ui/buttons/ButtonFeedback.h"
#include "ui/buttons/ButtonPrivacy.h"
#include "ui/buttons/ButtonRateUs.h"
#include "ui/toggles/ToggleGraphicSwitcher.h"
#include "ui/toggles/ToggleLocalSettings.h"
#include "ui/widgets/LanguageButton.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/WindowFrame.h"

namespace UI {

namespace {

constexpr Engine::Vector2 PanelSize{900, 1470};
// 900 - 80 = 820. Rows place their right-hand control by subtracting from this, so a narrower
// panel takes the space away from the labels.
constexpr float ContentWidth = PanelSize.x - 80;
// The step from one row to the next. A row itself is 20 less, 130 high, and that difference is the
// gap.
constexpr float RowHeight = 150;
constexpr Engine::Vector2 SwitchSize{240, 120};
constexpr Engine::Color SwitchOffColour = Engine::Color::Hex(0x8C8273);

// One half of a switch: the track in its colour, the knob at one end and the word at the other.
Engine::GameObject& SwitchFace(const char* name, Engine::GameObject& parent, bool on) {
    Engine::RectTransform& face = Widgets::Box(name, parent, {0, 0}, SwitchSize);
    Widgets::SliceBar(
        Widgets::AddImage(face.GetGameObject(), "UI/progress_bar_back", on ? Palette::ButtonOrange : SwitchOffColour),
        SwitchSize.y);
    // 120 - 24 = 96, which leaves 12 clear above and below the knob. Switched on it starts at 240
    // - 96 - 12 = 132, switched off at 12.
    float knob = SwitchSize.y - 24;
    Engine::RectTransform& knobRect =
        Widgets::Box("Knob", face.GetGameObject(), {on ? SwitchSize.x - knob - 12 : 12.0f, 12}, {knob, knob});
    Widgets::SliceBar(Widgets::AddImage(knobRect.GetGameObject(), "UI/progress_bar_back", Palette::Parchment), knob);
    // The word gets 240 - 96 - 40 = 104 of the width. On, it runs from 16 to 120, ahead of the
    // knob at 132; off, from 112 to 216, behind the knob that ends at 108.
    Engine::RectTransform& word =
        Widgets::Box("Label", face.GetGameObject(), {on ? 16.0f : knob + 16, 0}, {SwitchSize.x - knob - 40, SwitchSize.y});
    Widgets::AddLocalizedText(word.GetGameObject(), on ? WindowSettings::Texts::On : WindowSettings::Texts::Off, "Title", 56,
                              Palette::TextLight);
    return face.GetGameObject();
}

// A row's icon and its name, left of what it sets; returns the icon.
Engine::GameObject& RowHead(Engine::GameObject& row, const char* icon, const char* label, float labelWidth) {
    Engine::RectTransform& iconRect = Widgets::Box("Icon", row, {0, 5}, {120, 120});
    Widgets::AddImage(iconRect.GetGameObject(), icon).PreserveAspect = true;
    Engine::RectTransform& labelRect = Widgets::Box("Label", row, {150, 0}, {labelWidth, RowHeight - 20});
    auto& text = Widgets::AddLocalizedText(labelRect.GetGameObject(), label, "Title", 64, Palette::TextDark);
    text.Alignment = Engine::TextAnchor::MiddleLeft;
    // Translations differ in length: the name stays on one line and may shrink from 64 to 40 to
    // fit labelWidth.
    text.Wrap = false;
    text.MinFontSize = 40;
    return iconRect.GetGameObject();
}

// TSetting decides which setting the row changes. It is added without arguments, so the type alone
// must tell it what to load and save. The switch object bears toggleName itself and the row a
// prefixed form, so a lookup by name can't confuse the two.
template <typename TSetting>
void SettingRow(Engine::GameObject& content, int index, const char* toggleName, const char* icon, const char* label) {
    float top = 10 + index * RowHeight;
    Engine::RectTransform& row =
        Widgets::Box(std::string("Row-") + toggleName, content, {0, top}, {ContentWidth, RowHeight - 20});
    // The label gets 820 - 150 - 240 - 20 = 410, so it ends at 560, 20 short of the switch at 580.
    Engine::GameObject& iconObject = RowHead(row.GetGameObject(), icon, label, ContentWidth - 150 - SwitchSize.x - 20);
    // The group sits on the icon alone, so an alpha set through it leaves the label and the switch
    // as they are.
    auto& iconGroup = iconObject.AddComponent<Engine::CanvasGroup>();

    Engine::RectTransform& switchRect =
        Widgets::Box(toggleName, row.GetGameObject(), {ContentWidth - SwitchSize.x, 5}, SwitchSize);
    Engine::GameObject& object = switchRect.GetGameObject();
    // Takes the taps; the two faces show the state.
    Widgets::AddImage(object, "", Engine::Color::Clear(), true);
    Engine::GameObject& onFace = SwitchFace("On", object, true);
    Engine::GameObject& offFace = SwitchFace("Off", object, false);
    object.AddComponent<Engine::Toggle>();
    // The setting first: it sets the saved state, which the graphics then show.
    object.AddComponent<TSetting>();
    object.AddComponent<ToggleGraphic>(onFace, offFace);
    object.AddComponent<ToggleGraphicAlpha>(iconGroup);
}

// The language: its name, and a button that shows the current one and goes to the next.
void LanguageRow(Engine::GameObject& content, int index) {
    // Wider than a switch, so the label is left with 820 - 150 - 380 - 20 = 270 and ends at 420,
    // 20 short of the button at 440.
    constexpr float ButtonWidth = 380;
    float top = 10 + index * RowHeight;
    Engine::RectTransform& row = Widgets::Box("Row-language", content, {0, top}, {ContentWidth, RowHeight - 20});
    RowHead(row.GetGameObject(), "UI/Icons/language", WindowSettings::Texts::Language, ContentWidth - 150 - ButtonWidth - 20);
    LanguageButton::Build(row.GetGameObject(), {ContentWidth - ButtonWidth, 5}, {ButtonWidth, 120});
}

// TButton carries the action and goes on last, when the button already has its icon and label. The
// words come from the key through LocalizeLabel.
template <typename TButton>
void LinkButton(Engine::GameObject& content, float top, const char* name, const char* icon, const char* label) {
    Engine::Button& button =
        Widgets::LocalizeLabel(Widgets::OrangeButton(name, content, {60, top}, {ContentWidth - 120, 130}, ""), label);
    Engine::GameObject& object = button.GetGameObject();
    Widgets::AddImage(Widgets::Box("Icon", object, {30, 15}, {100, 100}).GetGameObject(), icon).PreserveAspect = true;
    if (Engine::GameObject* text = object.Find("Label")) {
        auto& rect = Engine::RectTransform::Of(*text);
        // Against stretched anchors this narrows the label to 700 - 180 = 520. With a centred
        // pivot, the shift by 60 then makes it run from 150 to 670, clear of the icon that ends at
        // 130.
        rect.SetSizeDelta({-180, 0});
        rect.SetAnchoredPosition({60, 0});
        if (auto* words = text->GetComponent<Engine::Text>()) {
            words->FontSize = 64;
            words->Wrap = false;
            words->MinFontSize = 40;
        }
    }
    object.AddComponent<TButton>();
}

} // namespace

// AddComponent runs the window's constructor, which asks for the device service, so the services
// must be registered before this is called.
Engine::GameObject& WindowSettings::Build(Engine::GameObject* parent) {
    auto frame = WindowFrame::Build("WindowSettings", parent, "", PanelSize, true);
    LocalizeService::UILocalization::Add(*frame.Title, Texts::Title);
    Engine::GameObject& content = frame.Content->GetGameObject();
    auto& window = frame.Root->AddComponent<WindowSettings>();
    window.Configure(TovaneUIManagement::AnimationId::FadeAndScale, true, frame.CloseButton);

    // The number is the row's place from the top: row 3 starts at 10 + 3 * 150 = 460. Two rows
    // with the same number would cover each other.
    SettingRow<ToggleLocalSound>(content, 0, SoundToggleName, "UI/Icons/sound", Texts::Sound);
    SettingRow<ToggleLocalMusic>(content, 1, MusicToggleName, "UI/Icons/music", Texts::Music);
    SettingRow<ToggleLocalHaptic>(content, 2, HapticToggleName, "UI/Icons/vibration", Texts::Haptic);
    SettingRow<TogglePushes>(content, 3, PushToggleName, "UI/Icons/notifications", Texts::Push);

    LanguageRow(content, 4);

    // The 5 counts the rows above: 10 + 750 + 20 = 780. The buttons start at 780, 930 and 1080, 20
    // apart as each is 130 high. Another row needs this number raised and a panel tall enough.
    float buttonsTop = 10 + 5 * RowHeight + 20;
    LinkButton<ActionButtons::ButtonFeedback>(content, buttonsTop, FeedbackButtonName, "UI/Icons/mail", Texts::Feedback);
    LinkButton<ActionButtons::ButtonPrivacy>(content, buttonsTop + 150, PrivacyButtonName, "UI/Icons/privacy", Texts::Privacy);
    LinkButton<ActionButtons::ButtonRateUs>(content, buttonsTop + 300, RateButtonName, "UI/Icons/rate", Texts::Rate);

    // OnOpening looks this object up by name below the content, so a new name here has to go into
    // that path as well.
    auto& version = Widgets::AddText(Widgets::Box("Version", content, {0, buttonsTop + 450}, {ContentWidth, 60}).GetGameObject(),
                                     "", "Body", 36, Palette::TextDark);
    version.Alignment = Engine::TextAnchor::MiddleCenter;
    return *frame.Root;
}

// Only a reference is kept, so the device service must outlive the window.
WindowSettings::WindowSettings() : _device(Infrastructure::GameContext::Current().Services().Require<Engine::IDeviceInfo>()) {}

// If the object or its Text isn't found, the line stays as Build left it and the window opens all
// the same.
void WindowSettings::OnOpening() {
    if (Engine::GameObject* version = GetGameObject().Find("Panel/Content/Version"))
        if (auto* text = version->GetComponent<Engine::Text>())
            LocalizeService::UILocalization::Set(*text, Texts::Version, {_device.ApplicationVersion()});
}

} // namespace UI
