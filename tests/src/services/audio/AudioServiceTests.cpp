/*
 * Tests the audio file names, the clip table and the audio service against a device that records
 * instead of playing. Table text is parsed into rows, the service is built from those rows, and
 * its calls pass through a real player into the shared record that the tests read. Warnings are
 * caught through the log sink, so a test can tell a sound that is silent and reported from one
 * that is merely silent. Setting changes reach a running melody only after Initialize().
 */
#include "data/progress/LocalDeviceSettings.h"
#include "engine/app/EngineContext.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "services/audio/AudioFileName.h"
#include "services/audio/AudioFilesDatabase.h"
#include "services/audio/AudioService.h"
#include "services/progress/PersistantProgressService.h"
#include "src/services/audio/RecordingAudioDevice.h"
#include "src/services/staticdata/FakeStaticDataProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Services;
using TovaneSounds::AudioFileName;
using TovaneSounds::AudioFilesDatabase;

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    // The length is compared first because the subtraction is unsigned: a 3-letter text with a
    // 5-letter ending would otherwise wrap to a huge offset and make compare throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Member order matters here. The record is declared before the player whose device writes to it,
// and the static data before the progress built on it, so each is destroyed after its user.
struct AudioFixture : ::testing::Test {
    Engine::EngineContext context;
    Engine::World world;
    Tests::FakeStaticDataProvider staticData;
    PersistantProgressService progress{staticData};
    Tests::RecordingAudioDevice::Record heard;
    Engine::AudioPlayer player{std::make_unique<Tests::RecordingAudioDevice>(heard)};
    std::vector<std::string> warnings;
    std::unique_ptr<AudioService> service;

    void SetUp() override {
        Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
        // The sink keeps warnings only and captures this fixture, which is why TearDown must
        // remove it again.
        Engine::Log::SetSink([this](Engine::LogLevel level, const std::string& line) {
            if (level == Engine::LogLevel::Warning) warnings.push_back(line);
        });
    }
    // The service goes first, while the player, the progress and the sink it may still use are
    // alive. Then the sink is cleared, since it would otherwise point at a dead fixture in the
    // next test.
    void TearDown() override {
        service.reset();
        Engine::Log::SetSink(nullptr);
    }

    // May be called repeatedly in one test: the new service is built before the old one is
    // destroyed. Warnings given during construction already land in the warnings list.
    void Create(const std::string& csv = "name,clip\nmerge,Sounds/merge\nbell,Sounds/bell\nmusic,Sounds/music\n") {
        service = std::make_unique<AudioService>(progress, &player, AudioFilesDatabase::Parse(csv));
    }
    Data::LocalDeviceSettings& Settings() { return progress.GetProgress<Data::LocalDeviceSettings>(); }
};

// Gives the message of the std::invalid_argument thrown by parsing or by the constructor, or an
// empty text when both succeed. Other exception types escape and fail the test. It passes a null
// player, as these checks need no sound.
std::string ConstructionError(const std::string& csv) {
    Engine::EngineContext context;
    Engine::World world;
    Tests::FakeStaticDataProvider staticData;
    PersistantProgressService progress{staticData};
    try {
        AudioService service(progress, nullptr, AudioFilesDatabase::Parse(csv));
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "";
}

} // namespace

TEST(AudioFileName, NamesParseIgnoringCaseAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<AudioFileName> expected;
    };
    // Case is folded but nothing is trimmed or completed, so "Merge" is found while "merge " with
    // its trailing space and the shortened "merg" are not.
    const Case cases[] = {
        {"merge", AudioFileName::merge},
        {"Merge", AudioFileName::merge},
        {"BUTTON_CLICK", AudioFileName::button_click},
        {"purchase_sucsess", AudioFileName::purchase_sucsess},
        {"unlock", AudioFileName::unlock},
        {"merg", std::nullopt},
        {"merge ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TovaneSounds::ParseAudioFileName(c.text), c.expected) << c.text;
    // Walks the values from 0 up to the count, so the enumerators must stay contiguous from 0 and
    // the count must match them. A name added to only one of the two conversions fails here.
    for (int value = 0; value < TovaneSounds::AudioFileNameCount; ++value) {
        auto name = static_cast<AudioFileName>(value);
        EXPECT_EQ(TovaneSounds::ParseAudioFileName(TovaneSounds::ToString(name)), name) << value;
    }
}

TEST(AudioFilesDatabase, ErrorsNameTheLine) {
    struct Case {
        const char* csv;
        const char* expected;
    };
    const Case cases[] = {
        {"title,clip\nmerge,Sounds/merge\n", "line 1"},
        {"name,clip\nmerge,Sounds/merge\n,Sounds/bell\n", "line 3"},
        {"name,clip\nmerge,Sounds/merge\n\n,Sounds/bell\n", "line 4"},
        {"", "empty"},
    };
    for (const Case& c : cases) {
        try {
            AudioFilesDatabase::Parse(c.csv);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.csv;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

TEST(AudioFilesDatabase, ColumnsAreFoundByHeader) {
    AudioFilesDatabase database = AudioFilesDatabase::Parse("clip,name\nSounds/bell,bell\nSounds/merge,Merge\n");
    ASSERT_EQ(database.AudioFiles().size(), 2u);
    EXPECT_EQ(database.AudioFiles()[1].name, "Merge");
    EXPECT_EQ(database.AudioFiles()[1].clip, "Sounds/merge");
    EXPECT_EQ(database.AudioFiles()[1].line, 3);
}

TEST(AudioServiceConstruction, RowsThatAreNoSoundOrRepeatOneStopIt) {
    EXPECT_EQ(ConstructionError("name,clip\nmerge,Sounds/merge\nkaboom,Sounds/bell\n"), "Invalid audio file name kaboom");
    std::string duplicate = ConstructionError("name,clip\nmerge,Sounds/merge\nMERGE,Sounds/bell\n");
    EXPECT_NE(duplicate.find("MERGE"), std::string::npos) << duplicate;
    EXPECT_NE(duplicate.find("line 3"), std::string::npos) << duplicate;
    EXPECT_EQ(ConstructionError("name,clip\nMerge,Sounds/merge\n"), "");
}

// Guards the shipped table: each name in the enum needs a row whose clip is "Sounds/" followed by
// exactly that name. The resource root has to be set before Load() reads the table.
TEST(AudioServiceConstruction, TheShippedDatabaseGivesEverySoundAClip) {
    Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
    Engine::EngineContext context;
    Engine::World world;
    Tests::FakeStaticDataProvider staticData;
    PersistantProgressService progress{staticData};
    AudioService service(progress, nullptr, AudioFilesDatabase::Load());
    for (int value = 0; value < TovaneSounds::AudioFileNameCount; ++value) {
        auto name = static_cast<AudioFileName>(value);
        EXPECT_EQ(service.ClipOf(name), "Sounds/" + std::string(TovaneSounds::ToString(name)));
    }
}

TEST_F(AudioFixture, ARowWithoutItsClipIsReportedOnceAndStaysSilent) {
    // Two kinds of missing clip: bell names a file that does not exist, unlock names none at all.
    // Both are warned about while the service is built, and neither stops construction.
    Create("name,clip\nmerge,Sounds/merge\nbell,Sounds/no_such_clip\nunlock,\n");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("line 3 (bell)"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("line 4 (unlock)"), std::string::npos) << warnings[1];
    // Cleared so that the later count covers only warnings given on playing: two requests for bell
    // add one.
    warnings.clear();
    service->PlaySoundOneShot(AudioFileName::bell);
    service->PlaySoundOneShot(AudioFileName::bell);
    service->PlaySoundOneShot(AudioFileName::merge);
    ASSERT_EQ(heard.Clips.size(), 1u);
    EXPECT_TRUE(EndsWith(heard.Clips[0], "Sounds/merge.wav")) << heard.Clips[0];
    EXPECT_EQ(warnings.size(), 1u) << "a silent sound is told once";
}

TEST_F(AudioFixture, AnUnknownNameIsLoggedOnceAndPlaysNothing) {
    Create();
    // The explicit string_view picks the overload taking a name as text, which must cope with
    // unknown names, unlike the one taking the enum.
    service->PlaySoundOneShot(std::string_view("kaboom"));
    service->PlaySoundOneShot(std::string_view("kaboom"));
    EXPECT_TRUE(heard.Clips.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("kaboom"), std::string::npos);
    service->PlaySoundOneShot(std::string_view("Bell"));
    ASSERT_EQ(heard.Clips.size(), 1u);
    EXPECT_TRUE(EndsWith(heard.Clips[0], "Sounds/bell.wav"));
}

TEST_F(AudioFixture, SettingsGateSoundsAndMelody) {
    struct Case {
        bool sound;
        bool music;
    };
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        // Resets the record in place. The device holds a reference to this object, so it goes on
        // writing to the same one.
        heard = {};
        Settings().SetIsSoundOn(c.sound);
        Settings().SetIsMusicOn(c.music);
        // Built after the settings are changed, and never initialised, so this shows that the play
        // calls consult the settings themselves without any subscription.
        Create();
        service->PlaySoundOneShot(AudioFileName::merge);
        service->PlayMelody(AudioFileName::music);
        EXPECT_EQ(heard.Clips.size(), c.sound ? 1u : 0u) << c.sound << c.music;
        EXPECT_EQ(heard.MusicStarts, c.music ? 1 : 0) << c.sound << c.music;
        EXPECT_EQ(service->MelodyPlaying(), c.music);
    }
}

TEST_F(AudioFixture, TheMelodyLoopsAtSevenTenths) {
    Create();
    service->PlayMelody(AudioFileName::music);
    EXPECT_TRUE(EndsWith(heard.Music, "Sounds/music.wav")) << heard.Music;
    EXPECT_TRUE(heard.MusicLoops);
    EXPECT_FLOAT_EQ(heard.MusicVolume, AudioService::MelodyVolume);
}

// Switching music off stops the melody but the service remembers which one it was, so switching on
// needs no new PlayMelody(). Starts go from 1 to 2, and the haptic change must not make it 3.
TEST_F(AudioFixture, SwitchingMusicOffAndOnRestartsTheMelody) {
    Create();
    service->Initialize();
    service->PlayMelody(AudioFileName::music);
    Settings().SetIsMusicOn(false);
    EXPECT_TRUE(heard.Music.empty());
    EXPECT_FALSE(service->MelodyPlaying());
    Settings().SetIsMusicOn(true);
    EXPECT_TRUE(EndsWith(heard.Music, "Sounds/music.wav"));
    EXPECT_EQ(heard.MusicStarts, 2);
    Settings().SetIsHapticOn(false);
    EXPECT_EQ(heard.MusicStarts, 2) << "a playing melody is left alone";
}

// Clips already sounding are cut through one stop call, and the second request never reaches the
// device, so one clip remains on record.
TEST_F(AudioFixture, SwitchingSoundOffStopsTheSoundsAtOnce) {
    Create();
    service->Initialize();
    service->PlaySoundOneShot(AudioFileName::bell);
    Settings().SetIsSoundOn(false);
    EXPECT_EQ(heard.ClipStops, 1);
    service->PlaySoundOneShot(AudioFileName::bell);
    EXPECT_EQ(heard.Clips.size(), 1u);
}

TEST_F(AudioFixture, ChangesAreFollowedOnlyBetweenInitializeAndDispose) {
    Create();
    service->PlayMelody(AudioFileName::music);
    Settings().SetIsMusicOn(false);
    EXPECT_FALSE(heard.Music.empty()) << "not yet following the settings";
    // Ignored like the switch before it, so the start count is still 1 here. The switch on after
    // Initialize() makes it 2.
    Settings().SetIsMusicOn(true);
    service->Initialize();
    service->Initialize();
    Settings().SetIsMusicOn(false);
    Settings().SetIsMusicOn(true);
    EXPECT_EQ(heard.MusicStarts, 2) << "one subscription however often initialised";
    service->Dispose();
    Settings().SetIsMusicOn(false);
    // The melody plays on although music is now off, because Dispose() ended the subscription.
    EXPECT_FALSE(heard.Music.empty());
}

// Needs no Initialize(): pausing on lost focus does not depend on the settings subscription.
TEST_F(AudioFixture, LosingFocusPausesAndRegainingResumes) {
    Create();
    service->PlayMelody(AudioFileName::music);
    world.BroadcastFocus(false);
    EXPECT_TRUE(heard.Paused);
    service->PlaySoundOneShot(AudioFileName::merge);
    EXPECT_TRUE(heard.Clips.empty()) << "nothing sounds in the background";
    world.BroadcastFocus(true);
    EXPECT_FALSE(heard.Paused);
    service->PlaySoundOneShot(AudioFileName::merge);
    // Exactly one clip: the request made in the background was dropped, not kept for later.
    EXPECT_EQ(heard.Clips.size(), 1u);
}

// The service's object must sit in the persistent scene, because an object in an ordinary scene
// would go away with it when another is loaded.
TEST_F(AudioFixture, TheAudioObjectOutlivesSceneLoads) {
    Create();
    Engine::GameObject* object = nullptr;
    world.ForEachObject([&](Engine::GameObject& candidate) {
        if (candidate.Name() == AudioService::ObjectName) object = &candidate;
    });
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetScene(), &world.PersistentScene());
}
