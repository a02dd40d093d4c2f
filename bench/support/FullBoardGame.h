#pragma once

// A whole game over a real SQLite save with every one of the 49 cells full and two equal
// items waiting to be merged, as the board and drawing benchmarks use it.

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/items/Item.h"
#include "data/items/ItemDataExtension.h"
#include "data/progress/GameStateProgress.h"
#include "data/progress/ProgressLevelUp.h"
#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "infrastructure/GameBootstrapper.h"
#include "infrastructure/GameSession.h"
#include "infrastructure/states/EnterGameSceneState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "ui/screens/GameScreenBuilder.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/tutorials/TutorialOptions.h"

#include "BenchSupport.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BenchSupport {

inline const Core::ItemData& PairItem() {
    static const Core::ItemData pair = Core::ItemDataExtension::ToItemData("weapon_1");
    return pair;
}
inline constexpr Core::Vector2Int PairFrom{0, 0};
inline constexpr Core::Vector2Int PairTo{1, 0};

// Every one of the 49 cells holds an item; two equal ones wait to be merged.
inline Data::GameStateProgress FullBoard() {
    const char* fillers[] = {"food_2", "cloth_3", "weapon_4", "food_5", "cloth_6", "weapon_gd_2", "food_gd_1", "experience_2"};
    std::vector<Core::CellData> cells;
    int n = 0;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            Core::Vector2Int coord{x, y};
            bool pair = coord == PairFrom || coord == PairTo;
            cells.emplace_back(coord, pair ? PairItem() : Core::ItemDataExtension::ToItemData(fillers[n++ % 8]));
        }
    Data::GameStateProgress state;
    state.BoardState = Data::BoardState({7, 7}, cells, {});
    return state;
}

// Passes everything to the real store and counts the writes of each key.
class CountingStore final : public Engine::IKeyValueStore {
public:
    explicit CountingStore(Engine::IKeyValueStore& inner) : _inner(inner) {}
    std::string GetString(const std::string& key) const override { return _inner.GetString(key); }
    void SetString(const std::string& key, const std::string& value) override {
        ++_writes[key];
        _inner.SetString(key, value);
    }
    void TakeString(const std::string& key, std::string&& value) override {
        ++_writes[key];
        _inner.TakeString(key, std::move(value));
    }
    void ShareString(const std::string& key, std::shared_ptr<const std::string> value) override {
        ++_writes[key];
        _inner.ShareString(key, std::move(value));
    }
    bool HasKey(const std::string& key) const override { return _inner.HasKey(key); }
    void DeleteKey(const std::string& key) override { _inner.DeleteKey(key); }
    std::vector<std::string> Keys() const override { return _inner.Keys(); }
    std::size_t WriteMark() const override { return _inner.WriteMark(); }
    bool DiscardWritesSince(std::size_t mark) override { return _inner.DiscardWritesSince(mark); }
    bool HasPendingWrites() const override { return _inner.HasPendingWrites(); }
    std::string WriteError() const override { return _inner.WriteError(); }
    std::string OpenRepairNote() const override { return _inner.OpenRepairNote(); }

    std::map<std::string, int>& Writes() { return _writes; }

protected:
    void CommitWrites() override { _inner.Commit(); }
    void CommitWritesDurably() override { _inner.CommitDurably(); }
    void ApplyBatching(bool batching) override { _inner.SetBatching(batching); }

private:
    Engine::IKeyValueStore& _inner;
    std::map<std::string, int> _writes;
};

class FullBoardGame {
public:
    // `openBoard`: on the game screen; otherwise on the level map, where a returning player starts.
    explicit FullBoardGame(bool openBoard = true) : _database("board"), _sqlite(_database.Path()), _store(_sqlite) {
        Engine::Log::SetDiagnosticsEnabled(false);
        Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
        Data::ProgressLevelUp level;
        level.Level = 7;
        _sqlite.SetString("ProgressLevelUp", Engine::ToJson(level));
        _sqlite.SetString("GameStateProgress", Engine::ToJson(FullBoard()));
        _session = std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(),
                                                                 Infrastructure::Platform{_store, _clock, _random, _device});
        // A player at level 7 is past the guided first minutes, which would lock the board.
        _session->Context().State<UI::TutorialOptions>().SkipHardTutorial = true;
        _session->RunUntilEnteredGameScene();
        if (openBoard) GetBoard();
        // The loading screen fades off the first screen (headless frames are 1/60 s): what is
        // measured is the screen as it plays, not the fade.
        _session->RunFrames(static_cast<int>(std::ceil(UI::LoadingScreen::FadeSeconds * 60)) + 2);
    }

    Core::Board& GetBoard() {
        auto* state =
            Infrastructure::GameBootstrapper::Instance()->StateMachine()->GetState<Infrastructure::EnterGameSceneState>();
        return *state->GameScreen().Board;
    }
    Infrastructure::GameSession& Session() { return *_session; }
    Engine::World& World() { return _session->App().GetWorld(); }
    Engine::OffscreenRenderer& Offscreen() {
        return static_cast<Engine::HeadlessBackend&>(_session->App().Backend()).Offscreen();
    }
    CountingStore& Store() { return _store; }
    std::string SavedGameState() const { return _sqlite.GetString("GameStateProgress"); }

    void Pointer(Engine::InputEvent::Type type, Engine::Vector2 point) { _session->App().Backend().Inject({type, point}); }

    // The move itself: press, drag over four frames, release on the other item. Each frame
    // is a step of the running loop (with its commit), as a player's frames are: a loop that
    // ends (`RunFrames`) makes a durable commit, which a move in play never waits for.
    static constexpr int MoveFrames = 6;
    void Move() {
        Engine::Vector2 from = UI::GameScreenBuilder::CellCenter(PairFrom);
        Engine::Vector2 to = UI::GameScreenBuilder::CellCenter(PairTo);
        Engine::Application& app = _session->App();
        Pointer(Engine::InputEvent::Type::PointerMove, from);
        Pointer(Engine::InputEvent::Type::PointerDown, from);
        app.Step();
        for (int step = 1; step <= 4; ++step) {
            Pointer(Engine::InputEvent::Type::PointerMove, Engine::Vector2::Lerp(from, to, step / 4.0f));
            app.Step();
        }
        Pointer(Engine::InputEvent::Type::PointerUp, to);
        app.Step();
    }

    // As many frames of the running loop as a move spans, with nothing touched.
    void IdleFrames() { StepFrames(MoveFrames); }
    void StepFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) _session->App().Step();
    }

    // Back to the pair, outside the measured time: the merge animation ends, the result goes.
    // Frames of the running loop too: a durable commit here would start the next move's
    // commit on a fresh journal, which must be synced to disk first.
    bool Restore() {
        StepFrames(30);
        Core::Board& board = GetBoard();
        Core::Item* merged = board.ItemAt(PairTo);
        if (!merged || board.ItemAt(PairFrom)) return false;
        board.Destroy(*merged);
        board.CreateItemWithNoSave(PairFrom, PairItem());
        board.CreateItemWithNoSave(PairTo, PairItem());
        StepFrames(2);
        return true;
    }

private:
    TempDatabase _database;
    Engine::SqliteKeyValueStore _sqlite;
    CountingStore _store;
    Engine::ManualClock _clock;
    Engine::StdRandom _random{5};
    Engine::SystemDeviceInfo _device{"bench", "com.dustlantern.bench"};
    std::unique_ptr<Infrastructure::GameSession> _session;
};

} // namespace BenchSupport
