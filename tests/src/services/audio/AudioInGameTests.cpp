/*
 * Checks sound through a running game rather than the audio service alone. Each test starts a
 * board session, acts through the settings, the board or a button, then reads the player's current
 * music, last one-shot or one-shot count. Settings can be written to the store before Start() or
 * changed live afterwards, and the tests cover both ways.
 */
#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "data/items/ItemData.h"
#include "data/progress/LocalDeviceSettings.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/backend/IBackend.h"
#include "engine/json/Json.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "src/core/board/BoardSession.h"
#include "ui/widgets/PlayTapSoundOnClick.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The real start-up and board; the headless player counts what would have sounded.
class AudioInGame : public Tests::BoardSession {
protected:
    Engine::AudioPlayer& Player() { return session->App().Backend().Audio(); }
    Data::LocalDeviceSettings& Settings() { return Progress().GetProgress<Data::LocalDeviceSettings>(); }

    // Writes the settings straight into the store as JSON, so call it before Start() for the game
    // to load them.
    void StoreSettings(bool sound, bool music) {
        Data::LocalDeviceSettings settings;
        settings.SetIsSoundOn(sound);
        settings.SetIsMusicOn(music);
        store.SetString("LocalDeviceSettings", Engine::ToJson(settings));
    }

    // Call it again for each new item, because the cell it returned before is taken once an item
    // is created in it.
    Core::Cell& EmptyCell() {
        Core::Cell* cell = nullptr;
        if (!GetBoard().RandomEmptyCell(cell)) throw std::logic_error("no empty cell");
        return *cell;
    }

    // The walk over the objects cannot stop early, so the check on found keeps the first match.
    // Inactive objects are passed over, and null comes back when no active object has both
    // components.
    Engine::Button* ButtonWithTapSound() {
        Engine::Button* found = nullptr;
        Engine::World::Current().ForEachObject([&](Engine::GameObject& object) {
            if (found || !object.ActiveInHierarchy() || !object.GetComponent<UI::PlayTapSoundOnClick>()) return;
            found = object.GetComponent<Engine::Button>();
        });
        return found;
    }
};

} // namespace

TEST_F(AudioInGame, TheMelodyStartsWhenTheGameSceneIsEntered) {
    Start();
    EXPECT_EQ(Player().CurrentMusic(), "Sounds/music");
    EXPECT_FLOAT_EQ(Player().MusicVolume(), 0.7f);
}

TEST_F(AudioInGame, MusicSavedOffStaysSilentUntilSwitchedOn) {
    StoreSettings(true, false);
    Start();
    EXPECT_EQ(Player().CurrentMusic(), "");
    Settings().SetIsMusicOn(true);
    EXPECT_EQ(Player().CurrentMusic(), "Sounds/music");
    Settings().SetIsMusicOn(false);
    EXPECT_EQ(Player().CurrentMusic(), "");
}

TEST_F(AudioInGame, BoardItemsSoundByHowTheyWereMade) {
    Start();
    Core::ItemData weapon(1, 1);
    // Counted after Start(), so sounds made during start-up do not enter the sum.
    long long before = Player().OneShotsPlayed();
    GetBoard().CreateItemAndSave(EmptyCell(), weapon, Core::Board::ItemCreationReason::Merge);
    EXPECT_EQ(Player().LastOneShot(), "Sounds/merge");
    GetBoard().CreateItemAndSave(EmptyCell(), weapon, Core::Board::ItemCreationReason::Default);
    EXPECT_EQ(Player().LastOneShot(), "Sounds/new_item");
    EXPECT_EQ(Player().OneShotsPlayed(), before + 2);
}

TEST_F(AudioInGame, ButtonsClickAndSoundOffSilencesThem) {
    Start();
    Engine::Button* button = ButtonWithTapSound();
    ASSERT_NE(button, nullptr) << "the game screen has buttons built by the widgets";
    long long before = Player().OneShotsPlayed();
    button->Press();
    EXPECT_EQ(Player().OneShotsPlayed(), before + 1);
    EXPECT_EQ(Player().LastOneShot(), "Sounds/button_click");
    Settings().SetIsSoundOn(false);
    button->Press();
    // Still one above the starting count: the second press added nothing.
    EXPECT_EQ(Player().OneShotsPlayed(), before + 1);
}
