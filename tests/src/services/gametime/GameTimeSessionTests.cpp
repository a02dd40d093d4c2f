/*
 * Checks in a full session that play time is saved on leaving the game, not only when a whole
 * minute is reached. Each test starts from 60 saved seconds, plays less than a minute, and
 * compares the stored value with the running one.
 */
#include "src/core/board/BoardSession.h"

#include "services/gametime/IGameTimeService.h"

using namespace Tests;

namespace {

class GameTimeSession : public BoardSession {
protected:
    void StartWithPlayTime(int seconds) {
        Data::GameStateProgress state = Level1({});
        state.SecondsInGame = seconds;
        StartWith(state);
    }
    int SavedSeconds() { return SavedGameStateRecord().SecondsInGame; }
    int PlayedSeconds() { return session->Context().Services().Require<Services::IGameTimeService>().SecondsPassedInGame(); }
};

} // namespace

// Less than a minute of play still counts when the game goes into the background...
TEST_F(GameTimeSession, LosingFocusSavesThePlayTimeSoFar) {
    StartWithPlayTime(60);
    RunSeconds(20);
    ASSERT_EQ(SavedSeconds(), 60) << "no whole minute yet";
    ASSERT_GE(PlayedSeconds(), 80);
    session->App().Backend().Inject({Engine::InputEvent::Type::FocusLost, {}});
    // The injected event is only queued, so a frame must run before the save can be expected.
    session->RunFrames(1);
    EXPECT_EQ(SavedSeconds(), PlayedSeconds());
}

// ...and when it is quit the normal way.
TEST_F(GameTimeSession, QuittingSavesThePlayTimeSoFar) {
    StartWithPlayTime(60);
    RunSeconds(30);
    ASSERT_EQ(SavedSeconds(), 60) << "no whole minute yet";
    // Read before quitting, so the stored value is compared with the time reached by then.
    int played = PlayedSeconds();
    ASSERT_GE(played, 90);
    session->App().Quit();
    session->RunFrames(1);
    EXPECT_EQ(SavedSeconds(), played);
}
