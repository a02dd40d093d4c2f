/*
 * Builds and runs a full-screen ad with a real-time countdown, then reports whether it was
 * watched. Build creates the whole object tree and starts the component at its full duration, and
 * Construct then supplies the pause rule and the callback. Update drains _secondsLeft, and Refresh
 * derives the countdown, close button and progress bar from it. Closing, the back key and outside
 * destruction all hand over the same _onFinished, which is emptied as it is taken so that it runs
 * at most once.
 */
#include "ui/ads/LocalAdScreen.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"

#include <cmath>
#include <string>

namespace UI {

namespace {

// Drawn over everything, the waiting screen included.
constexpr int SortingOrder = 100;

// The text, picture path and colour of one poster; Build reads them while creating the widgets.
struct Creative {
    const char* Brand;
    const char* Picture;
    const char* Tagline;
    const char* Small;
    Engine::Color Tint;
};

// Build takes the number of posters from this array, so adding an entry puts it into the rotation.
constexpr Creative Creatives[] = {
    {"DUSK COLA", "Ads/dusk_cola", "One can, one more night on watch.", "Now with twice the fizz. Zombies not included.",
     Engine::Color::Hex(0x2E96B5)},
    {"LANTERN OIL CO.", "Ads/lantern_oil", "Keep the dark at bay.", "Burns till dawn. Ask at every camp.",
     Engine::Color::Hex(0xC96E17)},
};

// Wrapping is turned on for long lines, and the text is returned so that a caller can adjust it,
// as the "AdLabel" does with its alignment.
Engine::Text& Label(Engine::GameObject& parent, const std::string& name, Engine::Vector2 topLeft, Engine::Vector2 size,
                    const std::string& text, const std::string& font, float fontSize, Engine::Color color) {
    auto& label = Widgets::AddText(Widgets::Box(name, parent, topLeft, size).GetGameObject(), text, font, fontSize, color);
    label.Wrap = true;
    return label;
}

} // namespace

LocalAdScreen& LocalAdScreen::Build(Engine::GameObject& parent, AdFormat format, int creative) {
    // The index wraps around the two posters: 2 gives 0 and 3 gives 1. The unsigned cast keeps a
    // negative number from producing a negative index.
    const Creative& ad = Creatives[static_cast<unsigned>(creative) % (sizeof Creatives / sizeof Creatives[0])];
    Engine::RectTransform& rootRect = Engine::RectTransform::Create(ObjectName, &parent);
    rootRect.Stretch();
    Engine::GameObject& root = rootRect.GetGameObject();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingLayer("Overlay");
    canvas.SortingOrder = SortingOrder;
    canvas.OverrideSorting = true;
    // Opaque and taking every touch: nothing of the game shows or plays through.
    Widgets::AddImage(root, "", Palette::Background, true);
    // The product's colour washed over the dusk.
    Engine::RectTransform& glow = Engine::RectTransform::Create("Glow", &root);
    glow.Stretch();
    Widgets::AddImage(glow.GetGameObject(), "", Engine::Color(ad.Tint.r, ad.Tint.g, ad.Tint.b, 0.22f));

    Label(root, "AdLabel", {40, 40}, {500, 70}, "Advertisement", "BodyBold", 38, Palette::TextLight).Alignment =
        Engine::TextAnchor::MiddleLeft;

    // The countdown sits where the close button comes.
    Engine::RectTransform& countdown = Widgets::Box("Countdown", root, {880, 24}, {160, 110});
    Widgets::SliceBar(Widgets::AddImage(countdown.GetGameObject(), "UI/progress_bar_back", Palette::Plate), 110);
    auto& countdownText = Widgets::AddText(countdown.GetGameObject(), "5", "Title", 72, Palette::TextLight);
    // Both boxes end at x = 1040 (880 + 160 and 920 + 120). They overlap, so Refresh shows just
    // one of them at a time.
    Engine::RectTransform& close = Widgets::Box(CloseButtonName, root, {920, 24}, {120, 120});
    Widgets::AddImage(close.GetGameObject(), "UI/button_close", Engine::Color::White(), true);
    auto& closeButton = close.GetGameObject().AddComponent<Engine::Button>();

    Engine::RectTransform& poster = Widgets::Box("Poster", root, {90, 300}, {900, 1240});
    Widgets::AddPanel(poster.GetGameObject());
    Engine::GameObject& posterObject = poster.GetGameObject();
    Engine::RectTransform& band = Widgets::Box("Band", posterObject, {40, 48}, {820, 170});
    auto& bandImage = Widgets::AddImage(band.GetGameObject(), "UI/title_bar", ad.Tint);
    bandImage.ImageType = Engine::Image::Type::Sliced;
    bandImage.SliceBorder = Widgets::TitleBarBorder;
    Label(band.GetGameObject(), "Brand", {0, 0}, {820, 170}, ad.Brand, "Title", 130, Palette::TextLight);
    // Positions inside the poster are relative to it: 190 + 520 leaves 190 of its 900 width, which
    // centres the picture.
    Widgets::AddImage(Widgets::Box("Picture", posterObject, {190, 250}, {520, 520}).GetGameObject(), ad.Picture).PreserveAspect =
        true;
    Label(posterObject, "Tagline", {50, 800}, {800, 200}, ad.Tagline, "Title", 84, Palette::TextDark);
    Label(posterObject, "Small", {70, 1010}, {760, 140}, ad.Small, "Body", 40, Palette::PanelBorder);

    Engine::RectTransform& bar = Widgets::Box("Progress", root, {90, 1620}, {900, 60});
    Widgets::SliceBar(Widgets::AddImage(bar.GetGameObject(), "UI/progress_bar_back", Palette::BarBack), 60);
    // The fill is stretched over the whole bar; its visible part comes from the fill amount set in
    // Refresh, not from its width.
    Engine::RectTransform& fill = Engine::RectTransform::Create("Fill", &bar.GetGameObject());
    fill.Stretch();
    auto& fillImage = Widgets::AddImage(fill.GetGameObject(), "UI/progress_bar_fill", Palette::ButtonOrange);
    fillImage.ImageType = Engine::Image::Type::Filled;
    fillImage.Method = Engine::Image::FillMethod::Horizontal;
    Widgets::SliceBar(fillImage, 60);
    const char* hint = format == AdFormat::Rewarded ? "Watch to the end for your reward" : "The game goes on in a moment";
    Label(root, "Hint", {40, 1720}, {1000, 90}, hint, "BodyBold", 44, Palette::TextLight);

    auto& screen = root.AddComponent<LocalAdScreen>();
    // Both values start equal, so the progress bar begins at 0.
    screen._duration = screen._secondsLeft = format == AdFormat::Rewarded ? RewardedSeconds : InterstitialSeconds;
    screen._countdownText = &countdownText;
    screen._countdown = &countdown.GetGameObject();
    screen._closeButton = &close.GetGameObject();
    screen._progress = &fillImage;
    // The handler holds a reference to the screen, so it is tied to the screen's Life().
    closeButton.Clicked.Add([&screen] { screen.Close(); }, screen.Life());
    // Must follow the pointer assignments above, because Refresh uses them without null checks. It
    // also hides the close button before the first Update.
    screen.Refresh();
    return screen;
}

// Called after Build. Until then a focus loss does not pause the ad, and finishing it notifies
// nobody.
void LocalAdScreen::Construct(bool pauseOnBackground, std::function<void(bool)> onFinished) {
    _pauseOnBackground = pauseOnBackground;
    _onFinished = std::move(onFinished);
}

void LocalAdScreen::Update() {
    // The back key is the ad's own: it leaves early.
    if (Engine::Input::BackKeyDown()) {
        Finish(false);
        return;
    }
    // Real seconds: a slowed or paused game does not stretch the ad.
    double now = Engine::Time::RealtimeSinceStartup();
    // The negative start value marks the first update, which has no earlier time to subtract and
    // so counts as 0 elapsed.
    double elapsed = _lastRealtime < 0 ? 0 : now - _lastRealtime;
    // Stored before the pause check, so time covered by updates during a pause is not charged to
    // the countdown afterwards.
    _lastRealtime = now;
    if (_paused || _secondsLeft <= 0) return;
    _secondsLeft -= static_cast<float>(elapsed);
    Refresh();
}

// Paused only when both conditions hold; regaining focus always clears it.
void LocalAdScreen::OnApplicationFocus(bool hasFocus) { _paused = _pauseOnBackground && !hasFocus; }

void LocalAdScreen::Refresh() {
    // The last step can overshoot, for example 0.01 left minus a 0.03 frame. Clamping keeps the
    // label at 0 and the fill at 1.
    if (_secondsLeft < 0) _secondsLeft = 0;
    bool done = _secondsLeft <= 0;
    _countdown->SetActive(!done);
    _closeButton->SetActive(done);
    // Rounded up, so 4.2 shows as 5 and 0 appears only once the ad can be closed.
    _countdownText->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
    // With 2 of 5 seconds left the fill is 1 - 0.4 = 0.6. The zero check avoids dividing by an
    // empty duration.
    _progress->SetFillAmount(_duration > 0 ? 1 - _secondsLeft / _duration : 1);
}

void LocalAdScreen::Close() {
    // A call made before the countdown has run out is ignored.
    if (CanClose()) Finish(true);
}

void LocalAdScreen::Finish(bool watchedToEnd) {
    // Taken out before Destroy so that OnDestroy finds an empty callback and cannot report a
    // second, unwatched result.
    auto onFinished = std::move(_onFinished);
    _onFinished = nullptr;
    Engine::GameObject::Destroy(&GetGameObject());
    // Runs last and from a local, so the callback does not depend on this object's members.
    if (onFinished) onFinished(watchedToEnd);
}

// Gone some other way (the scene was unloaded): not watched.
void LocalAdScreen::OnDestroy() {
    // Empty when Finish has already reported.
    auto onFinished = std::move(_onFinished);
    _onFinished = nullptr;
    if (onFinished) onFinished(false);
}

} // namespace UI
