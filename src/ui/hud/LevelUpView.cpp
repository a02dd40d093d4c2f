/*
 * Keeps the level number, experience bar and claim alert of the heads-up star in step with the
 * level-up service. Construct draws the present state without animation and then subscribes; later
 * experience gains, level changes and landed experience stars go through OnChanged, which animates
 * the bar and decides the alert again. Bar and alert both work from ShownExp rather than the raw
 * total, so they agree while stars are in flight. AlertShown and ShownExp need Construct to have
 * run.
 */
#include "ui/hud/LevelUpView.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/AllServices.h"
#include "infrastructure/registry/GameContext.h"
#include "services/levelup/ILevelUpService.h"
#include "services/rewards/ResourceArrivals.h"
#include "services/vibration/IVibrationService.h"
#include "ui/hud/LevelUpProgressbar.h"

#include <algorithm>
#include <stdexcept>

namespace UI {

namespace {
constexpr const char* Experience = "experience";
}

LevelUpView::LevelUpView()
    : _vibration(Infrastructure::GameContext::Current().Services().Single<Services::IVibrationService>()),
      _arrivals(Infrastructure::GameContext::Current().State<Services::ResourceArrivals>()) {}

void LevelUpView::Construct(Services::ILevelUpService& levelUp, Parts parts, std::function<void()> openWindow) {
    // Checked before a member is set, so a failed Construct leaves the view as it was. The
    // remaining parts may be null.
    if (!parts.Progressbar || !parts.AlertToNextLevel) throw std::invalid_argument("parts");
    _levelUp = &levelUp;
    _parts = parts;
    _openWindow = std::move(openWindow);
    if (_parts.Button) _parts.Button->Clicked.Add([this] { OnClick(); }, Life());
    ShowLevel();
    _parts.Progressbar->ShowImmediately(levelUp, ShownExp());
    // Called directly rather than through OnChanged, so an alert already due at the start does not
    // vibrate.
    UpdateAlert();
    _expIncreased = levelUp.ExpIncreased.Subscribe([this] { OnChanged(); });
    _canModifyView = levelUp.LevelIncreasedAndCanModifyView.Subscribe([this] { OnChanged(); });
    _landed = _arrivals.Landed.Subscribe([this](const std::string& resource) {
        if (resource == Experience) OnChanged();
    });
}

bool LevelUpView::AlertShown() const { return _parts.AlertToNextLevel->ActiveSelf(); }

// With 300 in total and 50 held this is 250, so a target of 280 is not yet met and the alert
// waits. The floor of 0 covers more being held than the total.
int LevelUpView::ShownExp() const { return std::max(0, _levelUp->CurrentExp() - _arrivals.Held(Experience)); }

// Claimable by what the bar shows: the alert comes with the stars that fill it.
bool LevelUpView::CanClaimShown() const { return _levelUp->CanClaimLevel() && ShownExp() >= _levelUp->NextSavedLevelTargetExp(); }

void LevelUpView::OnClick() {
    // A tap at the highest level raises neither the event nor the callback.
    if (_levelUp->CurrentSavedLevel() >= _levelUp->MaxLevel()) return;
    OpenWindowRequested.Invoke();
    if (_openWindow) _openWindow();
}

void LevelUpView::OnChanged() {
    ShowLevel();
    _parts.Progressbar->Animate(*_levelUp, ShownExp());
    // A level newly reached buzzes once, as its alert appears.
    bool alertShown = _parts.AlertToNextLevel && _parts.AlertToNextLevel->ActiveSelf();
    UpdateAlert();
    if (!alertShown && _parts.AlertToNextLevel && _parts.AlertToNextLevel->ActiveSelf())
        if (_vibration) _vibration->TryVibrate();
}

void LevelUpView::ShowLevel() {
    std::string level = std::to_string(_levelUp->CurrentSavedLevel());
    if (_parts.CurrentSavedLevel) _parts.CurrentSavedLevel->SetText(level);
    if (_parts.CurrentSavedLevelInEffect) _parts.CurrentSavedLevelInEffect->SetText(level);
}

void LevelUpView::UpdateAlert() {
    bool canClaim = CanClaimShown();
    Engine::GameObject& alert = *_parts.AlertToNextLevel;
    Engine::GameObject* animated = _parts.AlertAnim ? &_parts.AlertAnim->GetGameObject() : nullptr;
    // The animation starts on the change from hidden to shown. An animator whose object is already
    // active needs the trigger; an inactive one, as when it sits on the alert itself, is switched
    // on instead.
    if (canClaim && !alert.ActiveSelf() && animated) {
        if (animated->ActiveSelf())
            _parts.AlertAnim->SetTrigger(RestartTrigger);
        else
            animated->SetActive(true);
    }
    if (!canClaim && alert.ActiveSelf() && animated && animated->ActiveSelf()) _parts.AlertAnim->SetTrigger(DisappearTrigger);
    alert.SetActive(canClaim);
}

// The subscribed callbacks capture this, so they must not stay connected once the view is
// destroyed.
void LevelUpView::OnDestroy() {
    _expIncreased.Disconnect();
    _canModifyView.Disconnect();
    _landed.Disconnect();
}

} // namespace UI
