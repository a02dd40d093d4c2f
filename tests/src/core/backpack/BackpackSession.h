/*
 * Gives tests hands and eyes on the bottom band of a running game: state goes in through the saved
 * record, input goes in as pointer events, and results are read back from the live scene and from
 * the save. A test builds a record with WithBackpack, starts the session on it, then calls Tap or
 * a Drag helper, which sends events and runs frames so that the game can react. StripIds and
 * SavedBackpackIds read the two sides of one list, so a test can tell a change on screen from one
 * that was also written.
 */
#pragma once

#include "core/backpack/BackpackTouch.h"
#include "core/backpack/BackpackView.h"
#include "core/effects/NoSpaceAnimPlayer.h"
#include "core/levels/SoundJournal.h"
#include "data/progress/BackpackProgress.h"
#include "engine/script/ScriptTargets.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/registry/GameContext.h"
#include "src/core/board/BoardSession.h"
#include "ui/hud/BottomPanelController.h"
#include "ui/hud/GiftButton.h"
#include "ui/screens/GameScreenComposer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Tests {

// The board session with the bottom band: the backpack strip and the gift button, driven
// by pointer input like the board.
class BackpackSession : public BoardSession {
protected:
    // The state is looked up on each call, so the result follows a restart. The pointer is used
    // unchecked: start the session first.
    const UI::GameScreenComposer::Screen& Screen() {
        auto* state =
            Infrastructure::GameBootstrapper::Instance()->StateMachine()->GetState<Infrastructure::EnterGameSceneState>();
        return state->GameScreen();
    }
    Core::BackpackView& Backpack() { return *Screen().Backpack; }
    UI::GiftButton& Gift() { return *Screen().Gift; }

    // The saved record of a level-1 board with these items stored, newest first.
    static Data::GameStateProgress WithBackpack(Data::GameStateProgress state, const std::vector<Core::FacadeItemData>& items,
                                                int limit = 3) {
        Data::BackpackProgress backpack(limit);
        // Added from the back, because the item added last comes first in the backpack. {weapon_2,
        // cloth_1} adds cloth_1, then weapon_2, and weapon_2 ends at index 0. More items than
        // `limit` may be given; they are all kept.
        for (auto it = items.rbegin(); it != items.rend(); ++it) backpack.Add(*it);
        state.BackpackProgress = backpack;
        return state;
    }

    // "No space!" effects on screen now.
    int NoSpaceEffects() {
        int count = 0;
        session->App().GetWorld().ForEachObject([&](Engine::GameObject& object) {
            if (object.Name() == Core::NoSpaceAnimPlayer::PathToPrefab && !object.PendingDestroy()) ++count;
        });
        return count;
    }
    int NoSpaceSounds() {
        // Counts since the journal was last cleared, so clear it before an action whose sounds are
        // to be counted.
        const auto& played = session->Context().State<Core::SoundJournal>().Played();
        return static_cast<int>(std::count(played.begin(), played.end(), "not_enough_space"));
    }
    // Every open cell filled with locked copies of one item, except the cells given.
    static Data::GameStateProgress FullBoard(const std::map<std::pair<int, int>, std::string>& items = {}) {
        return Level1(items, "cloth_1*");
    }

    void SetBullets(int bullets) {
        Data::ProgressResources resources;
        resources.Bullets = bullets;
        Store().SetString("ProgressResources", Engine::ToJson(resources));
    }
    int Bullets() { return Progress().GetProgress<Data::ProgressResources>().Bullets; }
    // A control by the name scripts use, where a tap lands on it.
    Engine::Vector2 Target(const std::string& name) {
        auto spot = Engine::ScriptTargets::Find(session->App().GetWorld(), name);
        // An ASSERT needs a void function, so a missing control is recorded as a failure and the
        // test goes on with a default point.
        EXPECT_TRUE(spot) << "no @" << name << " on screen";
        return spot ? spot->point : Engine::Vector2{};
    }
    bool Shown(const std::string& name) { return Engine::ScriptTargets::Find(session->App().GetWorld(), name).has_value(); }

    Engine::Vector2 Centre(Engine::GameObject& object) { return Engine::RectTransform::Of(object).WorldRect().Center(); }
    Engine::Vector2 StripCentre() { return Centre(Backpack().GetGameObject()); }
    // `index` must be below Count(): there is no slot past the last stored item, and the result of
    // SlotAt is used unchecked.
    Engine::Vector2 SlotCentre(int index) { return Centre(Backpack().SlotAt(index)->GetGameObject()); }

    // The stored items' IDs, strip order.
    std::vector<std::string> StripIds() {
        std::vector<std::string> ids;
        for (int i = 0; i < Backpack().Count(); ++i) ids.push_back(Core::ItemDataExtension::ID(Backpack().ItemAt(i)->ItemData()));
        return ids;
    }
    std::vector<std::string> SavedBackpackIds() {
        std::vector<std::string> ids;
        // Held in a local so that the record outlives the loop over its items.
        Data::GameStateProgress saved = SavedGameStateRecord();
        for (const auto& item : saved.BackpackProgress.Items()) ids.push_back(Core::ItemDataExtension::ID(item.ItemData()));
        return ids;
    }

    void Tap(Engine::Vector2 point) {
        Pointer(Engine::InputEvent::Type::PointerMove, point);
        Pointer(Engine::InputEvent::Type::PointerDown, point);
        // Press and release get a frame each, so the game handles them one after the other.
        session->RunFrames(1);
        Pointer(Engine::InputEvent::Type::PointerUp, point);
        session->RunFrames(1);
    }

    // Press, move in steps, release; `settle` lets the moves end.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, double settle = 1.0, int steps = 12) {
        Pointer(Engine::InputEvent::Type::PointerMove, from);
        Pointer(Engine::InputEvent::Type::PointerDown, from);
        session->RunFrames(1);
        for (int step = 1; step <= steps; ++step) {
            // The cast keeps the division from being a whole-number one, which would give 0 until
            // the last step. With 12 steps the pointer goes 1/12, 2/12 and so on to exactly `to`,
            // so the release adds no movement.
            Pointer(Engine::InputEvent::Type::PointerMove, Engine::Vector2::Lerp(from, to, static_cast<float>(step) / steps));
            session->RunFrames(1);
        }
        Pointer(Engine::InputEvent::Type::PointerUp, to);
        session->RunFrames(1);
        RunSeconds(settle);
    }
    void DragCellToBackpack(int x, int y) { Drag(UI::GameScreenBuilder::CellCenter({x, y}), StripCentre()); }
    void DragSlotToCell(int index, int x, int y) { Drag(SlotCentre(index), UI::GameScreenBuilder::CellCenter({x, y})); }
};

} // namespace Tests
