#pragma once

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/generators/Generator.h"
#include "core/items/Item.h"
#include "data/items/ItemDataExtension.h"
#include "data/progress/GameStateProgress.h"
#include "data/progress/ProgressResources.h"
#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScriptTargets.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/GameBootstrapper.h"
#include "infrastructure/GameSession.h"
#include "infrastructure/registry/AllServices.h"
#include "infrastructure/states/EnterGameSceneState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/staticdata/StaticDataProvider.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "ui/screens/GameScreenBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tests {

// "weapon_2" or, locked, "weapon_2*".
inline Core::ItemData Id(const std::string& text) {
    bool locked = !text.empty() && text.back() == '*';
    return Core::ItemDataExtension::With(Core::ItemDataExtension::ToItemData(locked ? text.substr(0, text.size() - 1) : text),
                                         locked);
}

// The real start-up over a store in memory and a clock set by hand, with the board on
// screen driven by pointer input through the headless backend.
class BoardSession : public ::testing::Test {
protected:
    static constexpr double StartTime = 1'800'000'000.0;

    static std::vector<Core::CellData> Level1Cells() {
        static const std::vector<Core::CellData> cells = [] {
            Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
            auto provider = Services::StaticDataProvider::FromResources();
            return provider.InitialCellsData().GetInitialCellsForLevel(1).UnlockedCellsWithContent();
        }();
        return cells;
    }

    // Every level-1 cell in table order: the given items, `filler` everywhere else.
    static Data::GameStateProgress Level1(const std::map<std::pair<int, int>, std::string>& items, const std::string& filler = "",
                                          std::vector<Core::CellGeneratorData> generators = {}) {
        std::vector<Core::CellData> cells;
        for (const auto& cell : Level1Cells()) {
            auto found = items.find({cell.Coord().x, cell.Coord().y});
            std::string id = found != items.end() ? found->second : filler;
            cells.push_back(id.empty() ? Core::CellData(cell.Coord()) : Core::CellData(cell.Coord(), Id(id)));
        }
        Data::GameStateProgress state;
        state.BoardState = Data::BoardState({7, 7}, cells, generators);
        // These boards test the rules, not the guided first minutes.
        state.CurrentTutorialIndex = TutorialDone;
        return state;
    }

    // The index past the last step of the first minutes' tutorial.
    static constexpr int TutorialDone = 4;
    // A new player's start is guided by the tutorial; rule tests start with it done.
    bool skipTutorial = true;

    Engine::MemoryKeyValueStore store;
    // The store the session runs on; a test may hand it another one.
    virtual Engine::IKeyValueStore& Store() { return store; }
    Engine::ManualClock clock{StartTime};
    Engine::StdRandom random{7};
    Engine::SystemDeviceInfo device{"test", "com.dustlantern.test"};
    std::unique_ptr<Infrastructure::GameSession> session;

    void SetUp() override { Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR); }
    void TearDown() override { session.reset(); }

    void Start() {
        if (skipTutorial && store.GetString("GameStateProgress").empty()) {
            Data::GameStateProgress state;
            state.CurrentTutorialIndex = TutorialDone;
            store.SetString("GameStateProgress", Engine::ToJson(state));
        }
        session.reset();
        session = std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(),
                                                                Infrastructure::Platform{Store(), clock, random, device});
        ASSERT_TRUE(session->RunUntilEnteredGameScene());
        // A returning player starts on the level map; the board is on the game screen.
        GetBoard();
        session->RunFrames(1);
    }

    // A returning player's start, which opens the level map; the board stays closed.
    void StartOnMap() {
        if (store.GetString("GameStateProgress").empty()) store.SetString("GameStateProgress", Engine::ToJson(Level1({})));
        session.reset();
        session = std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(),
                                                                Infrastructure::Platform{store, clock, random, device});
        ASSERT_TRUE(session->RunUntilEnteredGameScene());
        session->RunFrames(1);
    }

    // Starts from a saved game state written as the given record.
    void StartWith(const Data::GameStateProgress& state) {
        Store().SetString("GameStateProgress", Engine::ToJson(state));
        Start();
    }

    Core::Board& GetBoard() {
        auto* state =
            Infrastructure::GameBootstrapper::Instance()->StateMachine()->GetState<Infrastructure::EnterGameSceneState>();
        return *state->GameScreen().Board;
    }
    Core::Cell& CellAt(int x, int y) { return *GetBoard().CellAt({x, y}); }
    Core::Item* ItemAt(int x, int y) { return GetBoard().ItemAt(Core::Vector2Int{x, y}); }
    Core::Generator& GeneratorAt(int x, int y) { return *ItemAt(x, y)->GetGameObject().GetComponent<Core::Generator>(); }
    std::string IdAt(int x, int y) {
        Core::Item* item = ItemAt(x, y);
        return item ? Core::ItemDataExtension::ID(item->ItemData()) : "";
    }

    Services::IPersistantProgressService& Progress() {
        return session->Context().Services().Require<Services::IPersistantProgressService>();
    }
    // What the save holds once this frame ends: records saved during it are written then.
    std::string SavedGameState() {
        Store().WriteHeld();
        return Store().GetString("GameStateProgress");
    }
    std::string SavedResources() { return Store().GetString("ProgressResources"); }
    Data::GameStateProgress SavedGameStateRecord() { return Engine::FromJson<Data::GameStateProgress>(SavedGameState()); }

    void Pointer(Engine::InputEvent::Type type, Engine::Vector2 point) { session->App().Backend().Inject({type, point}); }
    void RunSeconds(double seconds) {
        session->RunFrames(static_cast<long long>(seconds * 60 + 0.5));
        CheckBoard("a wait");
    }

    // Run after every step: the board on screen shows exactly the saved board's items.
    void CheckBoard(const std::string& step) {
        std::string problem = session->BoardDisagreement();
        if (!problem.empty()) ADD_FAILURE() << "after " << step << ": " << problem;
    }

    void TapCell(int x, int y) {
        Engine::Vector2 point = UI::GameScreenBuilder::CellCenter({x, y});
        Pointer(Engine::InputEvent::Type::PointerMove, point);
        Pointer(Engine::InputEvent::Type::PointerDown, point);
        session->RunFrames(1);
        Pointer(Engine::InputEvent::Type::PointerUp, point);
        session->RunFrames(1);
        CheckBoard("a tap on cell " + std::to_string(x) + " " + std::to_string(y));
    }

    void TapAt(Engine::Vector2 point) {
        Pointer(Engine::InputEvent::Type::PointerMove, point);
        Pointer(Engine::InputEvent::Type::PointerDown, point);
        session->RunFrames(1);
        Pointer(Engine::InputEvent::Type::PointerUp, point);
        session->RunFrames(1);
        CheckBoard("a tap at " + std::to_string(point.x) + " " + std::to_string(point.y));
    }
    void TapButton(Engine::Button& button) {
        Engine::Rect area = Engine::RectTransform::Of(button.GetGameObject()).WorldRect();
        TapAt({area.x + area.width / 2, area.y + area.height / 2});
    }
    // A control by its script name ("sell", "claim-1"), as a script taps it.
    void TapTarget(const std::string& name) {
        auto found = Engine::ScriptTargets::Find(session->App().GetWorld(), name);
        ASSERT_TRUE(found) << "no visible target @" << name;
        TapAt(found->point);
    }

    // Press, move in steps over a few frames, release; `settle` lets the animations end.
    void DragCell(int x1, int y1, int x2, int y2, double settle = 1.0) {
        Engine::Vector2 from = UI::GameScreenBuilder::CellCenter({x1, y1});
        Engine::Vector2 to = UI::GameScreenBuilder::CellCenter({x2, y2});
        Pointer(Engine::InputEvent::Type::PointerMove, from);
        Pointer(Engine::InputEvent::Type::PointerDown, from);
        session->RunFrames(1);
        for (int step = 1; step <= 8; ++step) {
            Pointer(Engine::InputEvent::Type::PointerMove, Engine::Vector2::Lerp(from, to, step / 8.0f));
            session->RunFrames(1);
        }
        Pointer(Engine::InputEvent::Type::PointerUp, to);
        session->RunFrames(1);
        CheckBoard("a drag from cell " + std::to_string(x1) + " " + std::to_string(y1) + " to " + std::to_string(x2) + " " +
                   std::to_string(y2));
        RunSeconds(settle);
    }
};

} // namespace Tests
