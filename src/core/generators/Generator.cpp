/*
 * Runs a generator item through its cycle: a tap on the selected item pays energy and puts the
 * next entry of its list on the board, and the last entry either destroys the item or starts the
 * recharge wait. The state is one GeneratorProgress, an index into the list and the time of
 * discharge, and the board is saved after it changes. Construct has to come first, since the
 * board, the config and the energy policy are null until then. A routine watches the clock while
 * the generator is empty and calls Recharge when the time is up.
 */
#include "core/generators/Generator.h"

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/effects/NoSpaceAnimPlayer.h"
#include "core/generators/GiveAwayAnimation.h"
#include "core/items/Item.h"
#include "core/movement/ItemSelection.h"
#include "data/items/ItemDataExtension.h"
#include "engine/anim/Animator.h"
#include "engine/device/IClock.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/registry/GameContext.h"
#include "services/audio/IAudioService.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/vibration/IVibrationService.h"

#include <algorithm>
#include <cmath>

namespace Core {

namespace {
Infrastructure::AllServices& Registry() { return Infrastructure::GameContext::Current().Services(); }
} // namespace

Generator::Generator()
    : _staticData(Registry().Require<Services::IStaticDataProvider>()),
      _progress(Registry().Require<Services::IPersistantProgressService>()),
      _audio(Registry().Require<Services::IAudioService>()), _vibration(Registry().Require<Services::IVibrationService>()),
      _events(Registry().Require<Services::IGameEventsRaiser>()) {}

// The Item must already sit on this object with its data set, because the config is looked up by
// that data. The timer is not started here: for a generator restored empty,
// StartCheckingLeftTimeIfNeeds does that.
void Generator::Construct(Board& board, const GeneratorProgress& generatorProgress,
                          std::unique_ptr<IGeneratorEnergyPolicy> policy) {
    _board = &board;
    _generatorProgress = generatorProgress;
    _generatorEnergyPolicy = std::move(policy);
    _generatorConfig = &_staticData.GeneratorsDB().GetGeneratorConfig(GetItem().ItemData());
    UpdateView();
}

Item& Generator::GetItem() const { return *GetGameObject().GetComponent<Item>(); }

double Generator::Now() const { return _board->Clock().Now(); }

bool Generator::IsOutOfItems() const {
    return _generatorConfig && _generatorProgress.CurrentIndex() >= _generatorConfig->Count();
}

float Generator::TimerValue() const { return _generatorConfig->TimerValue(); }

double Generator::SecondsPassedFromLastDischarged() const { return Now() - _generatorProgress.TimeOfDischarged(); }

float Generator::LeftSecondsToAutoRecharge() const {
    // A discharge time of 0 means that no timer is set. Otherwise, with a discharge at 1000 and a
    // timer of 60, the clock at 1045 gives 15 and at 1100 gives 0. If the clock is set back to 900
    // the result is 60, not 160.
    if (_generatorProgress.TimeOfDischarged() == 0) return 0;
    double left = _generatorProgress.TimeOfDischarged() + TimerValue() - Now();
    return std::clamp(static_cast<float>(left), 0.0f, TimerValue());
}

bool Generator::IsTickingForAutoRecharge() const {
    return _generatorProgress.TimeOfDischarged() > 0 && LeftSecondsToAutoRecharge() > 0;
}

// Being empty is not enough: once the time is up this turns false, even before the routine has
// reset the index.
bool Generator::NeedRecharge() const { return IsOutOfItems() && IsTickingForAutoRecharge(); }

bool Generator::IsSelected() const {
    auto* selection = GetGameObject().GetComponent<ItemSelection>();
    return selection && selection->IsSelected();
}

void Generator::Reselect() {
    if (auto* selection = GetGameObject().GetComponent<ItemSelection>(); selection && selection->IsSelected())
        selection->SetAsSelected();
}

// The first tap only selects; a tap on the selected generator produces. Room and remaining items
// are checked before energy, so a tap that can give nothing costs nothing.
void Generator::OnClick() {
    Item& item = GetItem();
    auto* selection = GetGameObject().GetComponent<ItemSelection>();
    if (!IsSelected()) {
        if (selection) selection->SetAsSelected();
        return;
    }
    if (item.ItemData().IsLocked()) return;
    Cell* freeCell = nullptr;
    if (!item.Cell() || !_board->NearestCellFor(*item.Cell(), freeCell)) {
        Engine::Log::Debug("no space left for " + ItemDataExtension::ID(item.ItemData()));
        _noSpace.Play(GetGameObject());
        NoSpaceLeft.Invoke();
        return;
    }
    if (IsOutOfItems()) return;
    if (!_generatorEnergyPolicy->TryChargeEnergy(item.ItemData())) {
        Engine::Log::Debug("not enough energy for " + ItemDataExtension::ID(item.ItemData()));
        EnergyOut.Invoke();
        return;
    }
    Generate(*freeCell);
}

// Checks neither the index nor the energy, so the caller must know that the list has an entry
// left. With a list of three, index 2 gives the last item and becomes 3, which IsOutOfItems then
// reports.
void Generator::Generate(Cell& cell) {
    ItemData next = _generatorConfig->Items()[static_cast<std::size_t>(_generatorProgress.CurrentIndex())];
    // Moved on before the item is created, so a save made along with the new item already counts
    // this entry as given.
    _generatorProgress.SetCurrentIndex(_generatorProgress.CurrentIndex() + 1);
    Item& created = _board->CreateItemAndSave(cell, next, Board::ItemCreationReason::Default);
    if (auto* giveAway = GetGameObject().GetComponent<GiveAwayAnimation>()) giveAway->Play(created, cell);
    if (IsOutOfItems()) {
        OnLastInChainGenerated();
        // Set only after OnLastInChainGenerated has read it, so that the first discharge can still
        // be told from later ones.
        _progress.GetProgress<Data::GameStateProgress>().GeneratorRechargeTutorialShown = true;
    }
    _board->Save();
    UpdateView();
}

void Generator::OnLastInChainGenerated() {
    Item& item = GetItem();
    // A resource generator is used up with its list and gets no timer.
    if (ItemDataExtension::IsResource(item.ItemData())) {
        _board->Destroy(item);
        return;
    }
    // Whole seconds, to match ClampDischargeToNow. A stored 1000.7 would be later than the
    // truncated 1000 and look like a clock that went back.
    _generatorProgress.SetTimeOfDischarged(std::trunc(Now()));
    bool tutorialShown = _progress.GetProgress<Data::GameStateProgress>().GeneratorRechargeTutorialShown;
    // Without a recharge tutorial listening, the first discharge runs its timer like any other.
    bool tutorialListens = _board->GeneratorNeedsRecharge.HandlerCount() > 0;
    if (tutorialShown || !tutorialListens) StartCheckingLeftTimeIfNeeds();
    Reselect();
    if (!tutorialShown) _board->RaiseGeneratorNeedsRecharge();
}

void Generator::StartCheckingLeftTimeIfNeeds() {
    // Ends the earlier routine, so that two of them do not recharge the same generator. A handle
    // of 0 means none is running.
    if (_timerRoutine) StopRoutine(_timerRoutine);
    _timerRoutine = 0;
    if (!IsOutOfItems()) return;
    if (ClampDischargeToNow()) _board->Save();
    _timerRoutine = StartRoutine(CheckLeftTimeWhileNeedRecharge());
}

bool Generator::ClampDischargeToNow() {
    double now = std::trunc(Now());
    // A discharge later than now can only follow a change of the clock. With 1000 stored and the
    // clock at 940.6, the discharge becomes 940 and the full timer runs from there.
    if (_generatorProgress.TimeOfDischarged() <= now) return false;
    Engine::Log::Debug("clock went back; " + ItemDataExtension::ID(GetItem().ItemData()) + " timer restarts from now");
    _generatorProgress.SetTimeOfDischarged(now);
    return true;
}

Engine::Routine Generator::CheckLeftTimeWhileNeedRecharge() {
    // When the time ran out before the routine began, the loop is skipped and the recharge comes
    // at once.
    while (_generatorProgress.TimeOfDischarged() > 0 && LeftSecondsToAutoRecharge() > 0) {
        if (ClampDischargeToNow()) {
            _board->Save();
            UpdateView();
        }
        co_await Engine::NextFrame{};
    }
    // Cleared before Recharge, so that code called from there does not try to stop the routine it
    // is running in.
    _timerRoutine = 0;
    Recharge(ClaimStatus::Normal);
    UpdateView();
}

void Generator::RechargeAndSetAsSelected(ClaimStatus claimStatus) {
    // Left running, the routine would leave its loop later and recharge a second time.
    if (_timerRoutine) StopRoutine(_timerRoutine);
    _timerRoutine = 0;
    Recharge(claimStatus);
    if (auto* selection = GetGameObject().GetComponent<ItemSelection>()) selection->SetAsSelected();
}

void Generator::Recharge(ClaimStatus claimStatus) {
    // Replaced as a whole, so the index and the discharge time go back together.
    _generatorProgress = GeneratorProgress();
    _board->Save();
    UpdateView();
    Reselect();
    _audio.PlaySoundOneShot(TovaneSounds::AudioFileName::generator_refresh);
    _events.RaiseRechargeGenerator(claimStatus, ItemDataExtension::ID(GetItem().ItemData()));
    _vibration.TryVibrate();
    Engine::Log::Debug("recharged " + ItemDataExtension::ID(GetItem().ItemData()) + " (" +
                       std::to_string(static_cast<int>(claimStatus)) + ")");
}

void Generator::UpdateView() {
    bool needRecharge = NeedRecharge();
    if (Engine::GameObject* inWork = GetGameObject().Find(InWorkIconName)) inWork->SetActive(!needRecharge);
    if (Engine::GameObject* needsReset = GetGameObject().Find(NeedsResetIconName)) {
        needsReset->SetActive(needRecharge);
        if (needRecharge && TimerValue() > 0) {
            if (auto* animator = needsReset->GetComponentInChildren<Engine::Animator>(true)) {
                // Starts the animation at the share of the timer already passed and stretches its
                // 60 seconds over the whole timer. With a timer of 120 and 30 seconds gone, it
                // starts at 0.25 and runs at speed 0.5.
                animator->Play(TimerStateName, static_cast<float>(SecondsPassedFromLastDischarged() / TimerValue()));
                animator->Speed = TimerStateLength / TimerValue();
            }
        }
    }
    GetItem().SetupMaxMarkerPosition();
}

void Generator::OnApplicationFocus(bool hasFocus) {
    // Time may have passed in the background, so the timer picture is set from the clock again.
    // Focus can arrive before Construct, when there is no board to ask for the time.
    if (hasFocus && _board) UpdateView();
}

} // namespace Core
