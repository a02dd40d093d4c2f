// The board of the game screen restored from any saved board: the game keeps running,
// and the board it saves back holds only cells on the 7 x 7 grid, each once.
#include "data/progress/GameStateProgress.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "infrastructure/GameSession.h"
#include "infrastructure/registry/AllServices.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui_management/screens/IScreensService.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

// A headless game session with in-memory storage, brought as far as the game scene. The session is
// declared last and so destroyed first, before the store, clock, random source and device handed
// to it.
struct Game {
    Engine::MemoryKeyValueStore store;
    Engine::ManualClock clock;
    Engine::StdRandom random{1};
    Engine::SystemDeviceInfo device{"fuzz", "com.dustlantern.fuzz"};
    std::unique_ptr<Infrastructure::GameSession> session;

    Game() {
        // The resource root has to be set before the session starts up.
        Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
        session = std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(),
                                                                Infrastructure::Platform{store, clock, random, device});
        // Without a running game no input would test anything, so a failed start stops the whole
        // run.
        if (!session->RunUntilEnteredGameScene()) std::abort();
    }
};

} // namespace

// Runs one input through load, play and reload. Input that cannot be loaded returns 0 and is
// passed over; a broken rule aborts, which the fuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
    // Built on the first input and kept for the rest of the process, which spares a full start
    // each time. State in the session therefore carries over from one input to the next.
    static Game game;
    auto& services = game.session->Context().Services();
    auto& progress = services.Require<Services::IPersistantProgressService>();
    auto& saveLoad = services.Require<Services::ISavedLoadService>();
    auto& screens = services.Require<TovaneUIManagement::IScreensService>();

    // Only the board is fuzzed: the first level, no orders saved.
    Engine::Json board = Engine::Json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    // The parser was told not to throw, so malformed text arrives here as a discarded value.
    if (board.is_discarded()) return 0;
    Engine::Json state = Engine::Json::object();
    state["Level"] = 1;
    state["BoardState"] = board;
    // Written to the store as text and read back through the service, so the input takes the
    // loading path of a saved game. It also overwrites what the previous input left under this
    // key.
    game.store.SetString("GameStateProgress", state.dump());
    std::optional<Data::GameStateProgress> loaded = saveLoad.LoadProgress<Data::GameStateProgress>();
    if (!loaded) return 0;
    progress.SetProgress(std::move(*loaded));

    // From the second input on, the game screen was the last one opened. Going by way of the level
    // map leaves it before it is opened again with the new progress.
    screens.Open<UI::UIScreenLevelMap>();
    game.session->RunFrames(1);
    screens.Open<UI::UIScreenGame>();
    game.session->RunFrames(2);

    // Read back from the store, not from the progress in memory, so the checks below see what a
    // later load would get.
    std::optional<Data::GameStateProgress> again = saveLoad.LoadProgress<Data::GameStateProgress>();
    if (!again) std::abort();
    const Data::GameStateProgress& saved = *again;
    std::set<std::pair<int, int>> seen;
    for (const Core::CellData& cell : saved.BoardState.CellsData()) {
        Core::Vector2Int at = cell.Coord();
        // Valid coordinates run from 0 to 6 on both axes.
        if (at.x < 0 || at.y < 0 || at.x >= 7 || at.y >= 7) std::abort();
        // The insertion reports false for a coordinate already present, so two cells at (3, 3)
        // abort on the second.
        if (!seen.insert({at.x, at.y}).second) std::abort();
    }
    return 0;
}
