/*
 * Builds the start-up picture on a canvas that outlives scene changes and drives its progress bar.
 * Create wires the parts, shows the first step and publishes the screen in the game context, where
 * Shown passes on reports. Show then moves the bar and swaps the caption for each step, until Hide
 * fills the bar, fades everything and destroys the object.
 */
#include "ui/screens/LoadingScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "infrastructure/registry/GameContext.h"
#include "ui/screens/ScreenBackground.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"

#include <algorithm>

namespace UI {

namespace {

// Bar geometry in the 1080 by 1920 layout the other boxes here use.
constexpr float BarWidth = 720;
constexpr float BarHeight = 56;
constexpr float BarTop = 1420;

} // namespace

LoadingScreen& LoadingScreen::Create(const std::string& version) {
    // Above everything the game shows, so the first screen builds unseen underneath.
    Engine::Canvas& canvas = Engine::Canvas::Create(ObjectName, "Overlay", 100);
    Engine::GameObject& root = canvas.GetGameObject();
    Engine::GameObject::DontDestroyOnLoad(&root);
    ScreenBackground::AddDusk(root, "");

    // The lantern's warm light behind it.
    Engine::RectTransform& glow = Widgets::Box("Glow", root, {540 - 300, 420}, {600, 600});
    Widgets::AddImage(glow.GetGameObject(), "UI/Icons/level_star", Engine::Color(1, 0.72f, 0.3f, 0.18f)).PreserveAspect = true;
    // Shares the glow's centre: 540 across, and 540 + 180 = 720 down, the same as the glow's 420 +
    // 300.
    Engine::RectTransform& lantern = Widgets::Box("Lantern", root, {540 - 180, 540}, {360, 360});
    Widgets::AddImage(lantern.GetGameObject(), "UI/lantern").PreserveAspect = true;

    auto& title = Widgets::AddText(Widgets::Box("Title", root, {0, 960}, {1080, 220}).GetGameObject(), "DUSTLANTERN", "Title",
                                   190, Palette::Experience);
    title.TextShadow.enabled = true;
    Widgets::AddText(Widgets::Box("Tagline", root, {0, 1170}, {1080, 70}).GetGameObject(), "Merge, feed, hold the line", "Body",
                     44, Palette::TextLight);

    // Centred across: 540 - 720 / 2 = 180 on the left, ending at 900.
    Engine::RectTransform& back = Widgets::Box("Bar", root, {540 - BarWidth / 2, BarTop}, {BarWidth, BarHeight});
    Widgets::SliceBar(Widgets::AddImage(back.GetGameObject(), "UI/progress_bar_back", Palette::BarBack), BarHeight);
    Engine::RectTransform& fillRect = Engine::RectTransform::Create("Fill", &back.GetGameObject());
    fillRect.Stretch();
    auto& fill = Widgets::AddImage(fillRect.GetGameObject(), "UI/progress_bar_fill", Palette::ButtonOrange);
    fill.ImageType = Engine::Image::Type::Filled;
    fill.Method = Engine::Image::FillMethod::Horizontal;
    Widgets::SliceBar(fill, BarHeight);
    // Starts empty, since Show takes the larger of the step's share and the current fill and could
    // not lower a full bar.
    fill.SetFillAmount(0);

    auto& caption = Widgets::AddText(Widgets::Box("Caption", root, {0, BarTop + 80}, {1080, 60}).GetGameObject(), "", "Body", 40,
                                     Palette::TextLight);

    auto& versionText = Widgets::AddText(Widgets::Box("Version", root, {540, 1830}, {500, 56}).GetGameObject(), "v" + version,
                                         "Body", 34, Engine::Color(1, 0.96f, 0.88f, 0.7f));
    versionText.Alignment = Engine::TextAnchor::MiddleRight;

    // The pointers must be set before Show, which uses the caption and the fill without checking
    // them.
    auto& screen = root.AddComponent<LoadingScreen>();
    screen._fill = &fill;
    screen._caption = &caption;
    screen._group = &root.AddComponent<Engine::CanvasGroup>();
    screen.Show(Step::Starting, 0);
    // Published last, so a report that comes through Shown finds a fully wired screen.
    Infrastructure::GameContext::Current().State<Shown>().Screen = &screen;
    return screen;
}

// Shares rise with the order of the steps, from 0.08 to a full bar at Entered.
float LoadingScreen::Share(Step step) {
    switch (step) {
    case Step::Starting: return 0.08f;
    case Step::ServicesReady: return 0.45f;
    case Step::ProgressLoaded: return 0.55f;
    case Step::SceneLoading: return 0.92f;
    case Step::Entered: return 1.0f;
    }
    // Reached only by a value outside the enum, which counts as finished.
    return 1.0f;
}

const char* LoadingScreen::Caption(Step step) {
    switch (step) {
    case Step::Starting: return "Lighting the lantern...";
    case Step::ServicesReady: return "Waking the survivors...";
    case Step::ProgressLoaded: return "Reading your notes...";
    case Step::SceneLoading: return "Clearing the camp...";
    case Step::Entered: return "Ready";
    }
    return "";
}

void LoadingScreen::Show(Step step, float seconds) {
    // Once the fade has begun, late reports change neither the caption nor the bar.
    if (_hiding) return;
    _caption->SetText(Caption(step));
    // The bar does not run backwards: with the fill at 0.55, a ServicesReady report (0.45) keeps
    // 0.55 as the target, though the caption still changes.
    float target = std::max(Share(step), _fill->FillAmount());
    // The running tween is stopped first, so that two do not write the same fill. This also holds
    // for an immediate jump, which an old tween would otherwise overwrite.
    if (_fillTween) _fillTween->Kill();
    _fillTween = nullptr;
    if (seconds <= 0) {
        _fill->SetFillAmount(target);
        return;
    }
    _fillTween = Engine::Tweens::Fill(*_fill, target, seconds);
    _fillTween->SetEase(Engine::Ease::OutSine);
}

void LoadingScreen::Hide() {
    if (_hiding) return;
    // Must come before the flag is set, because Show returns at once while hiding.
    Show(Step::Entered, 0);
    _hiding = true;
    // Touches reach the screen underneath while it fades.
    _group->BlocksRaycasts = false;
    // The fade may end after the object has gone by other means, so the callback holds a Ref and
    // tests it instead of using this.
    Engine::Ref<LoadingScreen> self(this);
    Engine::Tweens::Fade(*_group, 0, FadeSeconds)->OnComplete([self] {
        if (self) Engine::GameObject::Destroy(&self->GetGameObject());
    });
}

float LoadingScreen::ShownFill() const { return _fill->FillAmount(); }

const std::string& LoadingScreen::ShownCaption() const { return _caption->String(); }

} // namespace UI
