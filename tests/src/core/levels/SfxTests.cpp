/*
 * Follows a sound from Sfx to the audio player's one-shot count and the run's journal, then checks
 * how a full journal trims itself.
 */
#include "src/core/board/BoardSession.h"

#include "core/levels/Sfx.h"
#include "core/levels/SoundJournal.h"
#include "data/progress/LocalDeviceSettings.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/backend/IBackend.h"

using namespace Tests;

// The battle scene's sounds go through the audio service: names from its database only,
// and only while the player has sound on. The run's journal notes what was played.
TEST_F(BoardSession, SceneSoundsPlayThroughTheAudioServiceAndObeyTheSoundSetting) {
    Start();
    Engine::AudioPlayer& player = session->App().Backend().Audio();
    Core::SoundJournal& journal = session->Context().State<Core::SoundJournal>();
    journal.Clear();
    Core::Sfx sfx;
    // Later checks compare with this count, as starting the scene may already have played sounds.
    long long before = player.OneShotsPlayed();
    sfx.Play("delete_zombie");
    EXPECT_EQ(player.LastOneShot(), "Sounds/delete_zombie");
    EXPECT_EQ(player.OneShotsPlayed(), before + 1);
    sfx.Play("no_such_sound");
    EXPECT_EQ(player.OneShotsPlayed(), before + 1) << "only the sound database's names sound";
    // The journal notes a requested name even when the database lacks it and nothing sounds.
    EXPECT_EQ(journal.Played(), (std::vector<std::string>{"delete_zombie", "no_such_sound"}));

    // The same Sfx object must obey the change at its next Play.
    Progress().GetProgress<Data::LocalDeviceSettings>().SetIsSoundOn(false);
    journal.Clear();
    sfx.Play("death");
    EXPECT_EQ(player.OneShotsPlayed(), before + 1) << "silent with sound off";
    EXPECT_TRUE(journal.Played().empty());
}

TEST(SoundJournal, DropsItsOlderHalfWhenFull) {
    Core::SoundJournal journal;
    // The inclusive bound adds MaxKept + 1 entries, and trimming waits for the next Add. Were
    // MaxKept 10, entries 0 to 10 would stay; adding "last" drops 0 to 4, leaving six old entries
    // plus the new one, 10 / 2 + 2 = 7, with "sound 5" in front.
    for (std::size_t i = 0; i <= Core::SoundJournal::MaxKept; ++i) journal.Add("sound " + std::to_string(i));
    EXPECT_EQ(journal.Played().size(), Core::SoundJournal::MaxKept + 1);
    journal.Add("last");
    EXPECT_EQ(journal.Played().size(), Core::SoundJournal::MaxKept / 2 + 2);
    EXPECT_EQ(journal.Played().front(), "sound " + std::to_string(Core::SoundJournal::MaxKept / 2));
    EXPECT_EQ(journal.Played().back(), "last");
}
