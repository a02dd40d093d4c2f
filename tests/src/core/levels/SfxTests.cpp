#include "src/core/board/BoardSession.h"

#include "core/levels/Sfx.h"
#include "data/progress/LocalDeviceSettings.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/backend/IBackend.h"

using namespace Tests;

// The battle scene's sounds go through the audio service: names from its database only,
// and only while the player has sound on.
TEST_F(BoardSession, SceneSoundsPlayThroughTheAudioServiceAndObeyTheSoundSetting) {
    Start();
    Engine::AudioPlayer& player = session->App().Backend().Audio();
    long long before = player.OneShotsPlayed();
    Core::Sfx::Play("delete_zombie");
    EXPECT_EQ(player.LastOneShot(), "Sounds/delete_zombie");
    EXPECT_EQ(player.OneShotsPlayed(), before + 1);
    Core::Sfx::Play("no_such_sound");
    EXPECT_EQ(player.OneShotsPlayed(), before + 1) << "only the sound database's names sound";

    Progress().GetProgress<Data::LocalDeviceSettings>().SetIsSoundOn(false);
    Core::Sfx::Reset();
    Core::Sfx::Play("death");
    EXPECT_EQ(player.OneShotsPlayed(), before + 1) << "silent with sound off";
    EXPECT_TRUE(Core::Sfx::Played().empty());
}
