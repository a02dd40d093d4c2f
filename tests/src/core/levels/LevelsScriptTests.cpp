/*
 * Plays a script of two levels through a headless session, then builds a second session on the
 * same store to see that progress survives a restart. The parsed commands have their screenshot
 * paths redirected to a temporary folder before a ScriptPlayer drives the app with them. The
 * fixture's store, clock, random and device outlive both sessions, so the second one reads what
 * the first saved.
 */
#include "src/core/board/BoardSession.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptPlayer.h"
#include "ui/levelmap/LevelButton.h"
#include "ui/levelmap/LevelButtonAnimator.h"
#include "ui/levelmap/LevelMapLevelButtons.h"
#include "ui/levelmap/LevelMapZombie.h"
#include "ui/levelmap/LevelMapZombies.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui_management/screens/IScreensService.h"

#include <unistd.h>

#include <filesystem>
#include <string>

using namespace Tests;

namespace {

class LevelsScript : public BoardSession {
protected:
    // Null when the current screen is of another kind, so a null check on the result also tells
    // which screen is showing.
    UI::UIScreenLevelMap* CurrentMap() {
        auto* screens = &session->Context().Services().Require<TovaneUIManagement::IScreensService>();
        return screens ? dynamic_cast<UI::UIScreenLevelMap*>(screens->CurrentScreen()) : nullptr;
    }
};

} // namespace

// The script the command-line test plays with --seed 1, here over a store in memory: two
// game levels played by taps and drags, then a new start from the same store.
TEST_F(LevelsScript, PlaysLevelsOneAndTwoAndRestartsOnTheMapAtLevelThree) {
    // Set before the session is built on it: the script's taps and drags fit only the draws this
    // seed gives.
    random = Engine::StdRandom(1);
    auto commands = Engine::ScriptParser::ParseFile(std::string(DUSTLANTERN_TEST_SCRIPTS_DIR) + "/levels_1_2.txt");
    std::filesystem::path shots =
        std::filesystem::temp_directory_path() / ("dustlantern_levels_1_2_" + std::to_string(::getpid()));
    // The process ID keeps parallel runs apart; clearing leftovers under a reused ID leaves only
    // this run's pictures for the size check.
    std::filesystem::remove_all(shots);
    int screenshots = 0;
    for (Engine::ScriptCommand& command : commands)
        if (command.kind == Engine::ScriptCommand::Kind::Screenshot) {
            command.file = (shots / std::filesystem::path(command.file).filename()).string();
            ++screenshots;
        }
    ASSERT_GT(screenshots, 0);

    session = std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(),
                                                            Infrastructure::Platform{store, clock, random, device});
    {
        // The enclosing block ends the player before session.reset() destroys the app it was
        // given.
        Engine::ScriptPlayer player(session->App(), std::move(commands), true);
        player.SetStepCheck([this] { return session->BoardDisagreement(); });
        session->App().Run(60 * 60 * 30);
        ASSERT_TRUE(player.Finished()) << "stopped after " << player.CommandsDone() << " commands";
    }
    EXPECT_EQ(SavedGameStateRecord().Level, 3);
    EXPECT_NE(CurrentMap(), nullptr) << "the script ends on the level map";
    for (const auto& shot : std::filesystem::directory_iterator(shots)) EXPECT_GT(shot.file_size(), 60000u) << shot.path();
    std::filesystem::remove_all(shots);

    // Destroys the old session first; plain assignment would build the new one while the old was
    // still alive.
    session.reset();
    session = std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(),
                                                            Infrastructure::Platform{store, clock, random, device});
    ASSERT_TRUE(session->RunUntilEnteredGameScene());
    session->RunFrames(60);
    UI::UIScreenLevelMap* map = CurrentMap();
    ASSERT_NE(map, nullptr) << "a returning player starts on the level map";
    UI::LevelMapLevelButtons& buttons = *map->LevelButtons();
    EXPECT_EQ(buttons.CurrentProgressLevel(), 3);
    // Buttons count from 0 and levels from 1: with level 3 current, buttons 0 and 1 are passed, 2
    // is current and 3 is locked.
    EXPECT_EQ(buttons.LevelButtonFor(0).Animator().State(), UI::LevelButtonAnimator::PassedStaticTrigger);
    EXPECT_EQ(buttons.LevelButtonFor(1).Animator().State(), UI::LevelButtonAnimator::PassedStaticTrigger);
    EXPECT_EQ(buttons.LevelButtonFor(2).Animator().State(), UI::LevelButtonAnimator::CurrentStaticTrigger);
    EXPECT_EQ(buttons.LevelButtonFor(3).Animator().State(), UI::LevelButtonAnimator::LockedState);

    // A zombie stands by every level from the current one on that defeats it; a beaten
    // one's remains lie beside its level.
    UI::LevelMapZombies& zombies = *map->Zombies();
    ASSERT_FALSE(zombies.Zombies().empty());
    int standing = 0;
    for (UI::LevelMapZombie* zombie : zombies.Zombies()) {
        // 3 is the saved level. A zombie with minimum level 2 must show its remains, one with 3
        // must stand; both stay active.
        bool ahead = zombies.MinLevelToSeeZombie(zombie->Number) >= 3;
        EXPECT_TRUE(zombie->GetGameObject().ActiveSelf()) << "zombie " << zombie->Number;
        EXPECT_EQ(zombie->Animator().CurrentState() == UI::LevelMapZombie::RemainsState, !ahead) << "zombie " << zombie->Number;
        if (ahead) ++standing;
    }
    // Without this, a map showing nothing but remains would pass the loop.
    EXPECT_GT(standing, 0);
}
