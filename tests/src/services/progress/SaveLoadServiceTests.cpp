/*
 * Drives saving and loading of progress records through an in-memory store, with a hand-set clock
 * and a log sink that gathers warnings. A save turns the held record, or one passed in, into JSON
 * under its type name; a load parses that text and returns a record without touching the held one.
 * Text that cannot be read is kept under a key made of the type name, ".corrupt." and the time, so
 * a later save does not destroy it. With batching on, saves wait for Commit, and the write count
 * shows how many reached the store.
 */
#include "services/progress/PersistantProgressService.h"
#include "services/progress/SaveLoadService.h"
#include "services/progress/StorageService.h"
#include "src/services/staticdata/FakeStaticDataProvider.h"

#include "data/progress/GameStateProgress.h"
#include "engine/device/SystemClock.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Services::PersistantProgressService;
using Services::SaveLoadService;

class SaveLoadServiceTest : public ::testing::Test {
protected:
    SaveLoadServiceTest() {
        Engine::Log::SetSink([this](Engine::LogLevel level, const std::string& message) {
            if (level == Engine::LogLevel::Warning) _warnings.push_back(message);
        });
    }
    // The sink captures this fixture, so it has to be cleared before the fixture is gone.
    ~SaveLoadServiceTest() override { Engine::Log::SetSink({}); }

    // Lists the keys set aside for one record. Searching with rfind from position 0 tests only the
    // start of a key. The result keeps the order of Keys(), which a test below relies on to find
    // the oldest text first.
    std::vector<std::string> Aside(const std::string& key) const {
        std::vector<std::string> kept;
        for (const std::string& stored : _store.Keys())
            if (stored.rfind(key + ".corrupt.", 0) == 0) kept.push_back(stored);
        return kept;
    }

    // Members are built in this order: the progress service needs the static data, and the save
    // service needs the progress, the store and the clock.
    Tests::FakeStaticDataProvider _staticData{3};
    Engine::ManualClock _clock{1700000000};
    PersistantProgressService _progress{_staticData};
    Engine::MemoryKeyValueStore _store;
    SaveLoadService _saveLoad{_progress, _store, &_clock};
    std::vector<std::string> _warnings;
};

TEST_F(SaveLoadServiceTest, FirstStartLoadsNothing) {
    EXPECT_FALSE(_saveLoad.LoadProgress<Data::GameStateProgress>().has_value());
    EXPECT_FALSE(_saveLoad.LoadProgress<Data::ProgressResources>().has_value());
    EXPECT_FALSE(_saveLoad.LoadProgress<Data::ProgressLevelUp>().has_value());
    EXPECT_FALSE(_saveLoad.LoadProgress<Data::ShopProgress>().has_value());
    EXPECT_FALSE(_saveLoad.LoadProgress<Data::LocalDeviceSettings>().has_value());
    EXPECT_TRUE(_warnings.empty());
    EXPECT_EQ(_store.WriteCount(), 0);
}

TEST_F(SaveLoadServiceTest, EmptyTextLoadsNothing) {
    // Empty text counts as nothing saved, not as damage, so no warning is expected.
    _store.SetString("ProgressLevelUp", "");
    EXPECT_FALSE(_saveLoad.LoadProgress<Data::ProgressLevelUp>().has_value());
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(SaveLoadServiceTest, WritesEachRecordUnderItsTypeName) {
    _saveLoad.Save<Data::GameStateProgress>();
    _saveLoad.Save<Data::ProgressResources>();
    _saveLoad.Save<Data::ProgressLevelUp>();
    _saveLoad.Save<Data::ShopProgress>();
    _saveLoad.Save<Data::LocalDeviceSettings>();
    EXPECT_EQ(_store.GetString("ProgressResources"), R"({"Energy":100,"Bullets":50,"Crystals":10,"LastTimeEnergyOut":0})");
    EXPECT_EQ(_store.GetString("ProgressLevelUp"), R"({"Level":1,"Exp":0})");
    EXPECT_EQ(_store.GetString("ShopProgress"), R"({"ItemsForSellContainer":{"_items":[]},"LastRefreshTime":0})");
    EXPECT_EQ(_store.GetString("LocalDeviceSettings"),
              R"({"_isSound":true,"_isMusic":true,"_isHaptic":true,"_isSendPush":true})");
    EXPECT_EQ(_store.GetString("GameStateProgress"), Engine::ToJson(_progress.GetProgress<Data::GameStateProgress>()));
}

TEST_F(SaveLoadServiceTest, SavedRecordsLoadBack) {
    auto& state = _progress.GetProgress<Data::GameStateProgress>();
    state.Level = 9;
    state.Gift.Add(Core::ItemData(2, 2));
    state.BoardState = Data::BoardState(Core::Vector2Int(7, 7),
                                        std::vector<Core::CellData>{Core::CellData(Core::Vector2Int(1, 2), Core::ItemData(3, 3))},
                                        std::vector<Core::CellGeneratorData>{Core::CellGeneratorData(
                                            Core::Vector2Int(1, 2), Core::GeneratorProgress(2, 1717171717.5))});
    _saveLoad.Save<Data::GameStateProgress>();

    Data::ProgressResources resources;
    resources.Crystals = 777;
    resources.LastTimeEnergyOut = 1717171717;
    _saveLoad.Save(resources); // a record that is not the held one

    auto loadedState = _saveLoad.LoadProgress<Data::GameStateProgress>();
    ASSERT_TRUE(loadedState.has_value());
    EXPECT_EQ(*loadedState, state);
    auto loadedResources = _saveLoad.LoadProgress<Data::ProgressResources>();
    ASSERT_TRUE(loadedResources.has_value());
    EXPECT_EQ(*loadedResources, resources);
    // Neither saving a separate record nor loading it back changes the held one, which still has
    // its starting 10 crystals, not 777.
    EXPECT_EQ(_progress.GetProgress<Data::ProgressResources>().Crystals, 10);
}

TEST_F(SaveLoadServiceTest, EverySaveReplacesTheWholeText) {
    auto& levelUp = _progress.GetProgress<Data::ProgressLevelUp>();
    levelUp.Exp = 5;
    _saveLoad.Save<Data::ProgressLevelUp>();
    levelUp.Exp = 6;
    _saveLoad.Save<Data::ProgressLevelUp>();
    EXPECT_EQ(_store.GetString("ProgressLevelUp"), R"({"Level":1,"Exp":6})");
}

// While the frame loop runs (the store batching) a record saved several times is written
// once, as it stands at the commit; an explicit record written later wins over the mark.
TEST_F(SaveLoadServiceTest, WhileBatchingARecordIsWrittenOnceAtTheCommit) {
    _store.SetBatching(true);
    auto& levelUp = _progress.GetProgress<Data::ProgressLevelUp>();
    for (int exp = 1; exp <= 3; ++exp) {
        levelUp.Exp = exp;
        _saveLoad.Save<Data::ProgressLevelUp>();
    }
    EXPECT_EQ(_store.WriteCount(), 0);
    // Changed after the last save and not saved again: the text is made at the commit, so 4 is
    // stored and not 3.
    levelUp.Exp = 4;
    _store.Commit();
    EXPECT_EQ(_store.WriteCount(), 1);
    EXPECT_EQ(_store.GetString("ProgressLevelUp"), R"({"Level":1,"Exp":4})");

    _saveLoad.Save<Data::ProgressLevelUp>();
    Data::ProgressLevelUp other;
    other.Exp = 9;
    // The mark from the save above is still pending here. The commit must store Exp 9 and not
    // remake the text from the held record, whose Exp is 4.
    _saveLoad.Save(other);
    _store.Commit();
    EXPECT_EQ(_store.GetString("ProgressLevelUp"), R"({"Level":1,"Exp":9})");
    // The mark and the explicit record share a key, so the second commit adds one write, not two.
    EXPECT_EQ(_store.WriteCount(), 2);
}

// A hoarded gift box is copied from the last save's text, in place when it stands where it
// stood in the buffer reused: whatever changes, each saved text is the record's own.
TEST_F(SaveLoadServiceTest, AHoardedRecordIsSavedAsItStandsAfterEveryKindOfChange) {
    auto& state = _progress.GetProgress<Data::GameStateProgress>();
    state.Level = 9;
    // Categories run from 1 to 6 and numbers from 1 to 9 in a repeating pattern: i = 10 gives
    // category 5, number 2.
    for (int i = 0; i < 1500; ++i) state.Gift.Add(Core::ItemData(1 + i % 6, 1 + i % 9));
    Data::GameStateProgress other = state;
    other.Gift.Add(Core::ItemData(4, 4));
    // Taken before any step changes the copy. In the first round, reading it back gives the
    // contents just saved in new objects; by the second round the copy has grown by one gift, so
    // the contents differ as well.
    std::string otherText = Engine::ToJson(other);
    Data::SingleItemTaskProgress requirement(Core::ItemAmount(Core::ItemData(2, 3), 1));

    struct Step {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so the three values are
        // passed in.
        void (*change)(Data::GameStateProgress& state, Data::GameStateProgress& other, const std::string& otherText);
    };
    // Each step starts from what the one before left and saved, so the order matters. Level going
    // from 9 to 10 makes the text ahead of the gifts one byte longer, and going back to 9 shortens
    // it again, which moves the box within the text.
    const Step steps[] = {
        {"first save", [](auto&, auto&, auto&) {}},
        {"unchanged", [](auto&, auto&, auto&) {}},
        {"unchanged again", [](auto&, auto&, auto&) {}},
        {"a later member", [](auto& s, auto&, auto&) { s.SecondsInGame += 7; }},
        {"an earlier member grows", [](auto& s, auto&, auto&) { s.Level = 10; }},
        {"unchanged after the shift", [](auto&, auto&, auto&) {}},
        {"an item added", [](auto& s, auto&, auto&) { s.Gift.Add(Core::ItemData(3, 2)); }},
        {"an item taken", [](auto& s, auto&, auto&) { s.Gift.GetAndRemoveFirst(); }},
        {"back to the earlier length", [](auto& s, auto&, auto&) { s.Level = 9; }},
        {"replaced by a copy", [](auto& s, auto& o, auto&) { s = o; }},
        {"the copy's source changed", [](auto&, auto& o, auto&) { o.Gift.Add(Core::ItemData(6, 1)); }},
        {"read back from another text", [](auto& s, auto&, auto& t) { s = Engine::FromJson<Data::GameStateProgress>(t); }},
        {"the box emptied but one",
         [](auto& s, auto&, auto&) {
             while (s.Gift.Count() > 1) s.Gift.GetAndRemoveFirst();
         }},
    };
    // With batching off the save itself stores the text; with it on the text appears at Commit.
    // Both ways have to give the same result for the same steps.
    for (bool batching : {false, true}) {
        _store.SetBatching(batching);
        for (const Step& step : steps) {
            step.change(state, other, otherText);
            _saveLoad.Save<Data::GameStateProgress>();
            _store.Commit();
            std::string saved = _store.GetString("GameStateProgress"), expected = Engine::ToJson(state);
            // Not the texts themselves in the message: they are 90 KB.
            ASSERT_TRUE(saved == expected) << step.what << (batching ? ", batching" : "") << ": " << saved.size()
                                           << " bytes saved, " << expected.size() << " expected";
        }
        // The last step left one gift, so the box is filled again for the next round and, after
        // the second, for the failure check below.
        for (int i = 0; i < 1500; ++i) state.Gift.Add(Core::ItemData(1 + i % 6, 1 + i % 9));
    }

    // A text that cannot be made leaves the saved one; the next is whole again.
    _store.SetBatching(false);
    std::string saved = _store.GetString("GameStateProgress");
    // The byte 0xFF cannot occur in UTF-8, so this task id has no valid JSON form and making the
    // text throws.
    Data::MultipleItemsTaskProgress broken("task_\xff", std::vector<Data::SingleItemTaskProgress>{requirement});
    Data::AllTasksProgress tasks = state.Tasks;
    state.Tasks = Data::AllTasksProgress(std::vector<Data::MultipleItemsTaskProgress>{broken});
    EXPECT_ANY_THROW(_saveLoad.Save<Data::GameStateProgress>());
    EXPECT_TRUE(_store.GetString("GameStateProgress") == saved);
    state.Tasks = tasks;
    // The record now differs from the stored text, so a save that kept the old one, or reused a
    // buffer half filled before the throw, would show.
    state.SecondsInGame += 1;
    _saveLoad.Save<Data::GameStateProgress>();
    EXPECT_TRUE(_store.GetString("GameStateProgress") == Engine::ToJson(state));
}

TEST_F(SaveLoadServiceTest, UnreadableTextIsKeptAsideWithOneWarning) {
    struct Case {
        const char* key;
        std::string text;
    };
    // Ways to be unreadable: cut off, a bare word as a value, no JSON at all, an array where an
    // object is needed, and text after the object's end.
    std::vector<Case> cases{{"GameStateProgress", R"({"Level":2,"BoardState":{"_size":)"},
                            {"ProgressResources", R"({"Energy":full})"},
                            {"ShopProgress", "garbage"},
                            {"LocalDeviceSettings", "[true,true]"},
                            {"ProgressLevelUp", R"({"Level":1,"Exp":2} trailing)"}};
    for (const Case& c : cases) _store.SetString(c.key, c.text);

    EXPECT_FALSE(_saveLoad.LoadProgress<Data::GameStateProgress>().has_value());
    EXPECT_FALSE(_saveLoad.LoadProgress<Data::ProgressResources>().has_value());
    EXPECT_FALSE(_saveLoad.LoadProgress<Data::ShopProgress>().has_value());
    EXPECT_FALSE(_saveLoad.LoadProgress<Data::LocalDeviceSettings>().has_value());
    EXPECT_FALSE(_saveLoad.LoadProgress<Data::ProgressLevelUp>().has_value());

    ASSERT_EQ(_warnings.size(), cases.size());
    // The loads above ran in the order of the cases, so warning i belongs to case i.
    for (size_t i = 0; i < cases.size(); ++i) {
        std::string key = cases[i].key;
        std::vector<std::string> aside = Aside(key);
        ASSERT_EQ(aside.size(), 1u) << key;
        EXPECT_EQ(_store.GetString(aside[0]), cases[i].text) << key;
        EXPECT_NE(_warnings[i].find(key + " "), std::string::npos) << _warnings[i];
        EXPECT_NE(_warnings[i].find(aside[0]), std::string::npos) << _warnings[i];
    }
    EXPECT_NE(_saveLoad.RepairNotice(), "");
}

TEST_F(SaveLoadServiceTest, EachDamagedTextIsKeptUnderItsOwnNameAndTheOldestGo) {
    // The names expected below fit a limit of 5: the loop makes bad 0 to bad 6, a minute apart,
    // and an eighth text follows. Keeping five drops bad 0 to bad 2.
    for (int i = 0; i < SaveLoadService::KeptDamagedTexts + 2; ++i) {
        _clock.Set(1700000000 + i * 60);
        _store.SetString("ProgressLevelUp", "bad " + std::to_string(i));
        ASSERT_FALSE(_saveLoad.LoadProgress<Data::ProgressLevelUp>().has_value());
    }
    // Two in the same second still get names of their own.
    _store.SetString("ProgressLevelUp", "bad again");
    // The clock still stands where bad 6 left it, at 22:19:20, so that name is taken and this text
    // gets the suffix -2.
    ASSERT_FALSE(_saveLoad.LoadProgress<Data::ProgressLevelUp>().has_value());

    std::vector<std::string> aside = Aside("ProgressLevelUp");
    ASSERT_EQ(aside.size(), static_cast<size_t>(SaveLoadService::KeptDamagedTexts));
    // The clock starts at 22:13:20, and bad 3 came 3 * 60 seconds later, hence 221620.
    EXPECT_EQ(aside.front(), "ProgressLevelUp.corrupt.20231114T221620") << "the oldest kept";
    EXPECT_EQ(_store.GetString(aside.front()), "bad 3");
    EXPECT_EQ(_store.GetString("ProgressLevelUp.corrupt.20231114T221820"), "bad 5");
    EXPECT_EQ(_store.GetString("ProgressLevelUp.corrupt.20231114T221920-2"), "bad again");
}

TEST_F(SaveLoadServiceTest, StartingAnewAfterAnUnreadableTextKeepsTheOldTextAside) {
    _store.SetString("ProgressResources", "{oops");
    ASSERT_FALSE(_saveLoad.LoadProgress<Data::ProgressResources>().has_value());
    // The failed load left the held record at its defaults, and this save writes them under the
    // plain key, where the damaged text stood.
    _saveLoad.Save<Data::ProgressResources>();

    auto loaded = _saveLoad.LoadProgress<Data::ProgressResources>();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, Data::ProgressResources());
    ASSERT_EQ(Aside("ProgressResources").size(), 1u);
    EXPECT_EQ(_store.GetString(Aside("ProgressResources")[0]), "{oops");
    EXPECT_EQ(_warnings.size(), 1u);
}

class ResourcesStorage final : public Services::StorageService<Data::ProgressResources> {
public:
    ResourcesStorage(Services::ISavedLoadService& saveLoad, Services::IPersistantProgressService& progress)
        : StorageService(saveLoad, progress) {}
};

TEST_F(SaveLoadServiceTest, StorageServiceSavesThenTellsListeners) {
    ResourcesStorage storage(_saveLoad, _progress);
    std::vector<std::string> storedWhenTold;
    // The listener reads the store at the moment it is told, so a notification sent before the
    // write would not see 51 bullets.
    storage.ChangedAndSaved.Add([&] { storedWhenTold.push_back(_store.GetString("ProgressResources")); });

    storage.Progress().Bullets = 51;
    EXPECT_EQ(_progress.GetProgress<Data::ProgressResources>().Bullets, 51);
    storage.Save();
    ASSERT_EQ(storedWhenTold.size(), 1u);
    EXPECT_EQ(storedWhenTold[0], R"({"Energy":100,"Bullets":51,"Crystals":10,"LastTimeEnergyOut":0})");
}

} // namespace
