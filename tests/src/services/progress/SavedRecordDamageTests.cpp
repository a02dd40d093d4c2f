// Every member of every saved record given a wrong type, a huge, a negative and a
// missing value: the record still loads, that member takes what its row says, and every
// other member is exactly as saved.

#include "data/progress/GameStateProgress.h"
#include "data/progress/LocalDeviceSettings.h"
#include "data/progress/ProgressLevelUp.h"
#include "data/progress/ProgressResources.h"
#include "data/progress/ShopProgress.h"
#include "engine/device/SystemClock.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "services/progress/PersistantProgressService.h"
#include "services/progress/SaveLoadService.h"
#include "src/services/staticdata/FakeStaticDataProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Core::ItemData;
using Core::ItemType;
using Engine::Json;

// What a member may hold, and so what each kind of damage turns into.
enum class Kind {
    Int,     // clamped into [Min, Max]
    Int64,   // clamped into [Min, Max]
    Double,  // clamped into [0, largest]
    Bool,    // anything else: the default
    String,  // anything else: the default
    Object,  // anything else: the default record
    ItemKey, // an item's kind, category or number: the list entry is left out
};

// One row of the damage table: where a member sits in which record, and what it should read as.
// Min and Max count only for Int and Int64, where a number outside them moves to the nearer end.
struct Member {
    const char* Record;
    const char* Pointer; // JSON pointer into the saved text
    Kind Type;
    Json Default; // what a member that cannot be read becomes
    long long Min = 0;
    long long Max = std::numeric_limits<int>::max();
};

enum class Damage { WrongType, Huge, Negative, Missing };

const char* Name(Damage damage) {
    switch (damage) {
    case Damage::WrongType: return "wrong type";
    case Damage::Huge: return "huge";
    case Damage::Negative: return "negative";
    case Damage::Missing: return "missing";
    }
    return "";
}

constexpr long long Int64Max = std::numeric_limits<long long>::max();

// Each pointer must lead to a member that SavedRecords fills in. A row ending in 1, 1 has default
// 1 and Min 1: a negative Level becomes 1 and a huge one 2147483647. The cell's x has the full int
// range instead, so it may land far outside the 7 by 7 board and the cell is still kept.
std::vector<Member> Members() {
    // A board of the wrong type turns into a whole default board, so its row needs the empty
    // board's saved form.
    Json emptyBoard = Json::parse(R"({"_size":{"x":0,"y":0},"_cellsData":[],"_generatorCells":[]})");
    return {
        {"ProgressResources", "/Energy", Kind::Int, 100},
        {"ProgressResources", "/Bullets", Kind::Int, 50},
        {"ProgressResources", "/Crystals", Kind::Int, 10},
        {"ProgressResources", "/LastTimeEnergyOut", Kind::Int64, 0, 0, Int64Max},
        {"ProgressLevelUp", "/Level", Kind::Int, 1, 1},
        {"ProgressLevelUp", "/Exp", Kind::Int, 0},
        {"ShopProgress", "/LastRefreshTime", Kind::Int64, 0, 0, Int64Max},
        {"ShopProgress", "/ItemsForSellContainer", Kind::Object, Json::parse(R"({"_items":[]})")},
        {"ShopProgress", "/ItemsForSellContainer/_items/0/_amount", Kind::Int, 0},
        {"ShopProgress", "/ItemsForSellContainer/_items/0/_itemData/_category", Kind::ItemKey, 0},
        {"LocalDeviceSettings", "/_isSound", Kind::Bool, true},
        {"LocalDeviceSettings", "/_isMusic", Kind::Bool, true},
        {"LocalDeviceSettings", "/_isHaptic", Kind::Bool, true},
        {"LocalDeviceSettings", "/_isSendPush", Kind::Bool, true},
        {"GameStateProgress", "/Level", Kind::Int, 1, 1},
        {"GameStateProgress", "/BoardState", Kind::Object, emptyBoard},
        {"GameStateProgress", "/BoardState/_cellsData/0/_item/_itemType", Kind::ItemKey, 0},
        {"GameStateProgress", "/BoardState/_cellsData/0/_item/_number", Kind::ItemKey, 0},
        {"GameStateProgress", "/BoardState/_cellsData/0/_item/_isLocked", Kind::Bool, false},
        {"GameStateProgress", "/BoardState/_cellsData/1/_coord/x", Kind::Int, 0, std::numeric_limits<int>::min()},
        {"GameStateProgress", "/BoardState/_generatorCells/0/_generatorProgress/_currentIndex", Kind::Int, 0},
        {"GameStateProgress", "/BoardState/_generatorCells/0/_generatorProgress/_timeOfDischarged", Kind::Double, 0.0},
        {"GameStateProgress", "/Tasks/_multipleItemsTaskProgresses/0/_taskId", Kind::String, ""},
        {"GameStateProgress", "/Tasks/_multipleItemsTaskProgresses/0/_completed", Kind::Bool, false},
        {"GameStateProgress", "/Tasks/_multipleItemsTaskProgresses/0/_singleTaskProgresses/0/_currentAmount", Kind::Int, 0},
        {"GameStateProgress", "/FirstItemAppearRewardsGiven/_itemsRewarded/0/_itemType", Kind::ItemKey, 0},
        {"GameStateProgress", "/MaxSeenItemNumbersStorage/_items/1/_category", Kind::ItemKey, 0},
        {"GameStateProgress", "/Gift/_items/0/_itemType", Kind::ItemKey, 0},
        {"GameStateProgress", "/Gift/_items/1/_isLocked", Kind::Bool, false},
        {"GameStateProgress", "/BackpackProgress/_items/0/_itemData/_number", Kind::ItemKey, 0},
        {"GameStateProgress", "/BackpackProgress/_limit", Kind::Int, 0},
        {"GameStateProgress", "/CurrentTutorialIndex", Kind::Int, 0},
        {"GameStateProgress", "/GeneratorRechargeTutorialShown", Kind::Bool, false},
        {"GameStateProgress", "/SecondsInGame", Kind::Int, 0},
    };
}

// Saved records with a value of their own in every member the table damages.
std::map<std::string, Json> SavedRecords() {
    // The numbers and switches differ from the defaults in the table, such as 9 crystals against
    // 10, so that a value reset by mistake cannot pass for one that was kept.
    Data::ProgressResources resources;
    resources.Energy = 37;
    resources.Bullets = 412;
    resources.Crystals = 9;
    resources.LastTimeEnergyOut = 1'750'000'000;

    Data::ProgressLevelUp levelUp;
    levelUp.Level = 4;
    levelUp.Exp = 321;

    Data::ShopProgress shop;
    std::vector<Core::ItemAmount> offers{Core::ItemAmount(ItemData(2, 3), 4), Core::ItemAmount(ItemData(1, 5), 2)};
    shop.ItemsForSellContainer.Update(offers);
    shop.LastRefreshTime = 1'750'000'100;

    Data::LocalDeviceSettings settings;
    settings.SetIsSoundOn(false);
    settings.SetIsMusicOn(false);
    settings.SetIsHapticOn(false);
    settings.SetIsSendPush(false);

    // The generator entry shares the coordinate (0, 0) with the first cell. When a bad item drops
    // that cell, the generator entry is still expected to stay, as only the one list entry goes.
    Json state = Json::parse(R"({"Level":6,"BoardState":{"_size":{"x":7,"y":7},"_cellsData":[
        {"_coord":{"x":0,"y":0},"_item":{"_itemType":1,"_category":1,"_number":1,"_isLocked":true}},
        {"_coord":{"x":3,"y":2},"_item":{"_itemType":0,"_category":2,"_number":4,"_isLocked":false}}],
      "_generatorCells":[{"_coord":{"x":0,"y":0},"_generatorProgress":{"_currentIndex":3,"_timeOfDischarged":1750000000.5}}]},
      "Tasks":{"_multipleItemsTaskProgresses":[{"_singleTaskProgresses":[{"_targetItemAmount":{"_itemData":
        {"_itemType":0,"_category":2,"_number":4,"_isLocked":false},"_amount":2},"_currentAmount":1}],"_completed":true,"_taskId":"task_6_1"}]},
      "FirstItemAppearRewardsGiven":{"_itemsRewarded":[{"_itemType":0,"_category":1,"_number":3,"_isLocked":false}]},
      "MaxSeenItemNumbersStorage":{"_items":[{"_itemType":0,"_category":1,"_number":3,"_isLocked":false},
                                             {"_itemType":0,"_category":2,"_number":4,"_isLocked":false}]},
      "Gift":{"_items":[{"_itemType":2,"_category":3,"_number":1,"_isLocked":false},
                        {"_itemType":0,"_category":3,"_number":2,"_isLocked":true}]},
      "BackpackProgress":{"_items":[{"_itemData":{"_itemType":0,"_category":1,"_number":2,"_isLocked":false},
                                     "_generatorProgress":{"_currentIndex":0,"_timeOfDischarged":0.0}}],"_limit":5},
      "CurrentTutorialIndex":8,"GeneratorRechargeTutorialShown":true,"SecondsInGame":5400})");
    // The game's own saved form of that state, byte for byte.
    state = Json::parse(Engine::ToJson(Engine::FromJson<Data::GameStateProgress>(state.dump())));

    // These names are also the store keys, and Load picks the record type by them.
    return {{"ProgressResources", Json::parse(Engine::ToJson(resources))},
            {"ProgressLevelUp", Json::parse(Engine::ToJson(levelUp))},
            {"ShopProgress", Json::parse(Engine::ToJson(shop))},
            {"LocalDeviceSettings", Json::parse(Engine::ToJson(settings))},
            {"GameStateProgress", state}};
}

// The damaged value, and what the member must read as (none: the entry is left out).
struct Expectation {
    std::optional<Json> Written; // none: the member is removed
    std::optional<Json> Read;    // none: the list entry holding it is left out
};

Expectation Expect(const Member& member, Damage damage) {
    // A value of the wrong kind costs an item key its whole list entry, but another member only
    // its value: "x" in a cell's _number drops the cell, while "x" in Energy gives 100.
    auto wrongKind = [&](Json written) {
        return Expectation{written, member.Type == Kind::ItemKey ? std::nullopt : std::optional<Json>(member.Default)};
    };
    switch (damage) {
    // A missing item key is not handled like a bad one: it reads as 0 and its entry stays in the
    // list.
    case Damage::Missing: return {std::nullopt, member.Default};
    case Damage::WrongType:
        // The value is of a JSON type the member does not hold. A 0 in _isSound is not taken as
        // false: the default true comes back.
        return wrongKind(member.Type == Kind::Bool ? Json(0) : member.Type == Kind::String ? Json(5) : Json("x"));
    case Damage::Huge:
        switch (member.Type) {
        case Kind::Int:
        // Twenty digits are more than 64 bits hold, so the number is parsed from text. An Int row
        // clamps it to 2147483647, an Int64 row to 9223372036854775807.
        case Kind::Int64: return {Json::parse("99999999999999999999"), Json(member.Max)};
        // 1e300 is still a finite double within the range, so it is kept as written and nothing is
        // repaired.
        case Kind::Double: return {Json(1e300), Json(1e300)};
        // This does not fit an int. Item keys are not clamped, as the nearest valid number would
        // name a different item.
        case Kind::ItemKey: return {Json(99999999999LL), std::nullopt};
        default: return wrongKind(Json(99999999999LL));
        }
    case Damage::Negative:
        switch (member.Type) {
        case Kind::Int:
        // The smallest 64-bit value lies below the Min of each such row: Energy reads 0, Level 1
        // and the cell's x -2147483648.
        case Kind::Int64: return {Json(std::numeric_limits<long long>::min()), Json(member.Min)};
        case Kind::Double: return {Json(-1.5), Json(0.0)};
        case Kind::ItemKey: return {Json(-1), std::nullopt};
        // Bool, String and Object have no range, so a number is simply the wrong type and gives
        // the default.
        default: return wrongKind(Json(-1));
        }
    }
    return {};
}

class SavedRecordDamage : public ::testing::Test {
protected:
    SavedRecordDamage() {
        Engine::Log::SetSink([this](Engine::LogLevel level, const std::string& line) {
            if (level == Engine::LogLevel::Warning) warnings.push_back(line);
        });
    }
    // The sink writes into this fixture's warnings, so it must not stay set after the fixture
    // ends.
    ~SavedRecordDamage() override { Engine::Log::SetSink({}); }

    // The record read back from `text`, in its saved form; none when it did not load.
    std::optional<Json> Load(const std::string& record, const std::string& text) {
        // Store, services and clock are new for each call, so no notice or kept text carries over
        // between cases. Warnings go to the fixture instead and pile up until the caller clears
        // them.
        Engine::MemoryKeyValueStore store;
        Tests::FakeStaticDataProvider staticData;
        Services::PersistantProgressService progress(staticData);
        Engine::ManualClock clock;
        Services::SaveLoadService saveLoad(progress, store, &clock);
        store.SetString(record, text);
        std::optional<std::string> saved;
        // LoadProgress needs the type at compile time, so the name is matched by hand. A name
        // outside these five leaves saved empty, which looks like a failed load.
        if (record == "ProgressResources") saved = Saved(saveLoad.LoadProgress<Data::ProgressResources>());
        if (record == "ProgressLevelUp") saved = Saved(saveLoad.LoadProgress<Data::ProgressLevelUp>());
        if (record == "ShopProgress") saved = Saved(saveLoad.LoadProgress<Data::ShopProgress>());
        if (record == "LocalDeviceSettings") saved = Saved(saveLoad.LoadProgress<Data::LocalDeviceSettings>());
        if (record == "GameStateProgress") saved = Saved(saveLoad.LoadProgress<Data::GameStateProgress>());
        notice = saveLoad.RepairNotice();
        if (!saved) return std::nullopt;
        return Json::parse(*saved);
    }

    // An absent record stays absent. A loaded one goes back to text, so the comparison is made on
    // the form in which it would be saved next.
    template <typename T>
    static std::optional<std::string> Saved(const std::optional<T>& record) {
        if (!record) return std::nullopt;
        return Engine::ToJson(*record);
    }

    std::vector<std::string> warnings;
    std::string notice;
};

// "/BoardState/_cellsData/0/_item/_number" -> "BoardState._cellsData[0]._item._number"
std::string Dotted(const std::string& pointer) {
    std::string dotted;
    // Starting at 1 skips the leading slash, which would otherwise give an empty first part.
    std::size_t start = 1;
    while (start <= pointer.size()) {
        std::size_t end = pointer.find('/', start);
        if (end == std::string::npos) end = pointer.size();
        std::string part = pointer.substr(start, end - start);
        // A step that starts with a digit counts as a list index, which holds as long as no member
        // name starts with one.
        bool index = !part.empty() && std::isdigit(static_cast<unsigned char>(part[0]));
        // An index joins on without a dot and a name takes one unless it comes first:
        // "_cellsData", then "0", then "_item" gives _cellsData[0]._item.
        dotted += index ? "[" + part + "]" : (dotted.empty() ? "" : ".") + part;
        start = end + 1;
    }
    return dotted;
}

// The pointer of the list entry that holds the member: the deepest numeric step.
Json::json_pointer EntryOf(const std::string& pointer) {
    std::size_t cut = pointer.size();
    // Walks from the end to the front. For /BoardState/_cellsData/0/_item/_number it passes
    // _number and _item, finds 0 and returns /BoardState/_cellsData/0. With one list inside
    // another, the inner entry is found first. The check for position 0 ends the walk, as at - 1
    // would wrap round there.
    for (std::size_t at = pointer.rfind('/'); at != std::string::npos;
         at = at == 0 ? std::string::npos : pointer.rfind('/', at - 1)) {
        std::string part = pointer.substr(at + 1, cut - at - 1);
        if (!part.empty() && std::isdigit(static_cast<unsigned char>(part[0]))) return Json::json_pointer(pointer.substr(0, cut));
        cut = at;
    }
    // With no list on the way the pointer itself comes back. The ItemKey rows in the table all lie
    // inside lists, so they return from the loop.
    return Json::json_pointer(pointer);
}

} // namespace

TEST_F(SavedRecordDamage, EachDamagedMemberIsMendedAndTheRestOfTheRecordStands) {
    std::map<std::string, Json> records = SavedRecords();
    for (const Member& member : Members()) {
        for (Damage damage : {Damage::WrongType, Damage::Huge, Damage::Negative, Damage::Missing}) {
            SCOPED_TRACE(std::string(member.Record) + " " + member.Pointer + ": " + Name(damage));
            Json::json_pointer at(member.Pointer);
            Json saved = records.at(member.Record);
            // Writing through a pointer can add a member that is not there, so a mistyped row
            // would otherwise damage nothing the record really holds.
            ASSERT_TRUE(saved.contains(at));
            Expectation expectation = Expect(member, damage);

            Json damaged = saved;
            if (expectation.Written)
                damaged[at] = *expectation.Written;
            else
                damaged[at.parent_pointer()].erase(at.back());

            Json expected = saved;
            if (expectation.Read) {
                expected[at] = *expectation.Read;
            } else {
                Json::json_pointer entry = EntryOf(member.Pointer);
                // Erasing from a JSON array takes a position, not a key, so the last step is
                // turned into a number. Later entries move up by one, as they do in the loaded
                // list.
                expected[entry.parent_pointer()].erase(std::stoul(entry.back()));
            }

            warnings.clear();
            std::optional<Json> loaded = Load(member.Record, damaged.dump());
            ASSERT_TRUE(loaded.has_value()) << "the record loads";
            // Numbers compare as numbers: 0 and 0.0 are the same double.
            EXPECT_EQ(loaded->dump(), Json::parse(expected.dump()).dump()) << "damaged: " << damaged.dump();

            // Two cases pass in silence: a member that is missing, and a huge double that is still
            // within its range. The others have to be reported.
            bool mended = damage != Damage::Missing && !(member.Type == Kind::Double && damage == Damage::Huge);
            if (mended) {
                // The first warning has to name the member in dotted form and the last one the key
                // that holds the damaged text, so there are at least two.
                ASSERT_GE(warnings.size(), 2u);
                EXPECT_NE(warnings.front().find("saved " + std::string(member.Record) + ": " + Dotted(member.Pointer)),
                          std::string::npos)
                    << warnings.front();
                EXPECT_NE(warnings.back().find(std::string(member.Record) + ".corrupt."), std::string::npos) << warnings.back();
                EXPECT_FALSE(notice.empty()) << "the player is told";
            } else {
                // The message is evaluated only when the expectation fails, so front() is not
                // called on an empty list.
                EXPECT_TRUE(warnings.empty()) << warnings.front();
            }
        }
    }
}

// Valid records keep their saved form byte for byte through a lenient read.
TEST_F(SavedRecordDamage, AValidRecordReadsBackByteForByte) {
    // The same lenient read runs over undamaged records. It must stay silent too, or the player
    // would be told of a repair on a healthy save.
    for (const auto& [record, saved] : SavedRecords()) {
        SCOPED_TRACE(record);
        std::optional<Json> loaded = Load(record, saved.dump());
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->dump(), saved.dump());
        EXPECT_TRUE(warnings.empty());
        EXPECT_TRUE(notice.empty());
    }
}

// Only text that is not JSON at all (or not an object) resets the record.
TEST_F(SavedRecordDamage, OnlyTextThatIsNoJsonObjectResetsTheRecord) {
    // The array and the string are valid JSON but have no members to mend; the others do not
    // parse, the last because of one brace too many.
    for (const char* text : {"{\"Level\":3,", "garbage", "[1,2]", "\"text\"", "{\"Level\":1}}"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Load("ProgressLevelUp", text).has_value());
        // The player is told of a full reset as well, not only of single members that were mended.
        EXPECT_FALSE(notice.empty());
    }
}
