#include "src/core/board/BoardSession.h"

#include "engine/log/Log.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/InitialCellsData.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Tests;

namespace {

// The saved record with one cell's item replaced.
Data::GameStateProgress WithCell(Data::GameStateProgress state, Core::Vector2Int coord, const Core::ItemData& item) {
    std::vector<Core::CellData> cells = state.BoardState.CellsData();
    for (auto& cell : cells)
        if (cell.Coord() == coord) cell = Core::CellData(coord, item);
    state.BoardState.SetCellsData(cells);
    return state;
}

// The saved record with the generator in `coord` at a new charge.
Data::GameStateProgress WithGenerator(Data::GameStateProgress state, Core::Vector2Int coord, Core::GeneratorProgress progress) {
    std::vector<Core::CellGeneratorData> generators = state.BoardState.GeneratorCells();
    for (auto& generator : generators)
        if (generator.Coord() == coord) generator = Core::CellGeneratorData(coord, progress);
    state.BoardState = Data::BoardState(state.BoardState.Size(), state.BoardState.CellsData(), generators);
    return state;
}

std::string Resources(int energy, long long lastTimeEnergyOut) {
    return R"({"Energy":)" + std::to_string(energy) + R"(,"Bullets":50,"Crystals":10,"LastTimeEnergyOut":)" +
           std::to_string(lastTimeEnergyOut) + "}";
}

const Core::ItemData Weapon1 = Core::ItemDataExtension::ToItemData("weapon_1");
const Core::ItemData Weapon2 = Core::ItemDataExtension::ToItemData("weapon_2");

} // namespace

// The first play: the generator's first two items are equal; dragging one onto the other
// merges them. Every step is saved at once and a restart shows the same board.
TEST_F(BoardSession, TapTheGeneratorTwiceMergeAndRestart) {
    Start();
    const long long now = static_cast<long long>(StartTime);

    // A new player's board is the level-1 area of the initial cells, in table order.
    auto* staticData = &session->Context().Services().Require<Services::IStaticDataProvider>();
    const auto& level1 = staticData->InitialCellsData().GetInitialCellsForLevel(1).UnlockedCellsWithContent();
    Data::GameStateProgress saved = SavedGameStateRecord();
    EXPECT_EQ(saved.BoardState.CellsData(), level1);
    ASSERT_EQ(saved.BoardState.GeneratorCells().size(), 1u);
    EXPECT_EQ(saved.BoardState.GeneratorCells()[0], Core::CellGeneratorData({0, 1}, {}));
    EXPECT_EQ(IdAt(0, 1), "weapon_g_1");
    EXPECT_EQ(SavedResources(), "") << "a full energy bar is not written at start";

    // First tap selects; it produces nothing and saves nothing.
    TapCell(0, 1);
    EXPECT_EQ(IdAt(1, 1), "");
    EXPECT_EQ(SavedGameState(), Engine::ToJson(saved));

    // Second tap: weapon_1 into the nearest free cell (1, 1) for one energy.
    TapCell(0, 1);
    EXPECT_EQ(IdAt(1, 1), "weapon_1");
    saved = WithGenerator(WithCell(saved, {1, 1}, Weapon1), {0, 1}, {1, 0});
    EXPECT_EQ(SavedGameState(), Engine::ToJson(saved));
    EXPECT_EQ(SavedResources(), Resources(99, now));
    RunSeconds(1);

    // Third tap: the next nearest free cell is (2, 1), which ties with (0, 3) and was included first.
    TapCell(0, 1);
    EXPECT_EQ(IdAt(2, 1), "weapon_1");
    saved = WithGenerator(WithCell(saved, {2, 1}, Weapon1), {0, 1}, {2, 0});
    EXPECT_EQ(SavedGameState(), Engine::ToJson(saved));
    EXPECT_EQ(SavedResources(), Resources(98, now));
    RunSeconds(1);

    // Drag one onto the other: weapon_2 in the target cell, the dragged item's cell free.
    DragCell(1, 1, 2, 1);
    EXPECT_EQ(IdAt(1, 1), "");
    EXPECT_EQ(IdAt(2, 1), "weapon_2");
    EXPECT_EQ(ItemAt(2, 1)->GetTransform().LocalScale(), Engine::Vector2(1, 1)) << "the merge squash has ended";
    saved = WithCell(WithCell(saved, {1, 1}, {}), {2, 1}, Weapon2);
    EXPECT_EQ(SavedGameState(), Engine::ToJson(saved));
    EXPECT_EQ(SavedResources(), Resources(98, now));

    std::string gameState = SavedGameState();
    std::string resources = SavedResources();
    Start();
    EXPECT_EQ(IdAt(1, 1), "");
    EXPECT_EQ(IdAt(2, 1), "weapon_2");
    EXPECT_EQ(GetBoard().ItemAt(Core::Vector2Int{0, 1})->GetGameObject().GetComponent<Core::Generator>()->ItemToGenerateIndex(),
              2);
    EXPECT_EQ(SavedGameState(), gameState);
    EXPECT_EQ(SavedResources(), resources);
    EXPECT_EQ(Progress().GetProgress<Data::ProgressResources>().Energy, 98);
}

// A tap whose handler throws half-way through a change: the game goes on, the save stays
// as the last good step left it, and the board keeps working.
TEST_F(BoardSession, AThrowingHandlerIsDroppedAndTheSaveStaysAsItWas) {
    Start();
    std::vector<std::string> errors;
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    auto found = Engine::ScriptTargets::Find(session->App().GetWorld(), "shop");
    ASSERT_TRUE(found);
    auto* resources = &session->Context().Services().Require<Services::IResourcesStorageService>();
    Engine::GameObject* shop = nullptr;
    session->App().GetWorld().ForEachObject([&](Engine::GameObject& object) {
        if (object.Name() == "shop" && object.GetComponent<Engine::Button>()) shop = &object;
    });
    ASSERT_NE(shop, nullptr);
    shop->GetComponent<Engine::Button>()->Clicked.Add([&] {
        resources->AddValue<Services::BulletsProgress>(5);
        throw std::runtime_error("planted");
    });
    std::string gameState = SavedGameState();
    std::string balances = SavedResources();

    TapAt(found->point);
    session->RunFrames(5);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("planted"), std::string::npos) << errors[0];
    EXPECT_EQ(SavedResources(), balances) << "the half-done change never reached the save";
    EXPECT_EQ(SavedGameState(), gameState);

    // The shop the button opened before the planted handler threw goes with the back key.
    session->RunFrames(40);
    session->App().Backend().Inject({Engine::InputEvent::Type::Back, {}});
    session->RunFrames(40);
    TapCell(0, 1);
    TapCell(0, 1);
    EXPECT_EQ(IdAt(1, 1), "weapon_1") << "the game goes on";
    EXPECT_EQ(SavedGameStateRecord().BoardState, GetBoard().GetState());
    Engine::Log::SetSink({});
}
