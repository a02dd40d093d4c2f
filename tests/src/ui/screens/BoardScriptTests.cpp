/*
 * Runs text scripts against the headless game, checking that cells named by column and row are
 * found on the live board and that a bad name stops the run with a useful message. The player is
 * attached to the session's app before frames run, and then carries out its commands as the app
 * advances.
 */
#include "src/core/board/BoardSession.h"

#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptPlayer.h"

#include <unistd.h>

#include <filesystem>
#include <string>

using namespace Tests;

// The script the command-line test plays: cells are named, not points, and are found
// through the board on screen.
TEST_F(BoardSession, TheBoardScriptTapsMergesAndProducesAgain) {
    auto commands = Engine::ScriptParser::ParseFile(std::string(DUSTLANTERN_TEST_SCRIPTS_DIR) + "/board_session.txt");
    // Built directly instead of through Start, so the script is in place before the first frame
    // and drives the game from there.
    session = std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(),
                                                            Infrastructure::Platform{store, clock, random, device});
    Engine::ScriptPlayer player(session->App(), std::move(commands), true);
    player.SetStepCheck([this] { return session->BoardDisagreement(); });
    session->App().Run(60 * 60);
    ASSERT_TRUE(player.Finished());

    EXPECT_EQ(IdAt(2, 1), "weapon_2") << "the merged pair";
    EXPECT_EQ(IdAt(1, 1), "weapon_2") << "the generator's third item, in the cell the merge freed";
    // Three produced items at one energy each take 100 to 97, which agrees with the saved
    // generator index of 3.
    EXPECT_EQ(Progress().GetProgress<Data::ProgressResources>().Energy, 97);
    auto saved = SavedGameStateRecord();
    EXPECT_EQ(saved.BoardState.GeneratorCells().at(0).GeneratorProgress().CurrentIndex(), 3);

    // The process id in the name keeps test processes running side by side from overwriting each
    // other's picture.
    std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("dustlantern_board_session_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(session->App().Backend().SaveScreenshot(session->App().GetWorld(), shot.string()));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    std::filesystem::remove(shot);
}

TEST_F(BoardSession, AScriptNamingACellOffTheBoardStopsWithItsLine) {
    Start();
    // Parsing accepts the cell, because the text is well formed; the error comes when the command
    // runs and the board has no such cell, and it reaches the test through RunFrames.
    Engine::ScriptPlayer player(session->App(), Engine::ScriptParser::Parse("tap cell 9 9\n", "off.txt"), true);
    try {
        session->RunFrames(2);
        FAIL() << "a cell that is not on screen must stop the script";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("cell 9 9"), std::string::npos) << error.what();
    }
}
