#pragma once

#include "data/progress/AllTasksProgress.h"
#include "data/progress/BackpackProgress.h"
#include "data/progress/BoardState.h"
#include "data/progress/FirstItemAppearRewardsGiven.h"
#include "data/progress/Gift.h"
#include "data/progress/IProgress.h"
#include "data/progress/MaxSeenItemNumbersStorage.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Engine {
class JsonWriter;
}

namespace Data {

class MemberTexts;

// The level being played with its board and orders, the discovery lists, the gift
// box, the backpack, the tutorial position and the play time.
// BoardState and Tasks are always present; empty ones mean nothing was saved yet.
class GameStateProgress final : public IProgress {
public:
    static constexpr std::string_view TypeName = "GameStateProgress";

    // Read back from text, a missing "BackpackProgress" leaves no open slots; a new
    // player's record comes from Services::NewPlayerProgressFactory.
    int Level = 1;
    Data::BoardState BoardState;
    AllTasksProgress Tasks;
    Data::FirstItemAppearRewardsGiven FirstItemAppearRewardsGiven;
    Data::MaxSeenItemNumbersStorage MaxSeenItemNumbersStorage;
    Data::Gift Gift;
    Data::BackpackProgress BackpackProgress;
    int CurrentTutorialIndex = 0;
    bool GeneratorRechargeTutorialShown = false;
    int SecondsInGame = 0;

    bool operator==(const GameStateProgress&) const = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);
};

void WriteJson(Engine::JsonWriter& out, const GameStateProgress& value);
// Copies the long members that have not changed since `kept` saw them.
void WriteJson(Engine::JsonWriter& out, const GameStateProgress& value, MemberTexts& kept);
void from_json(const nlohmann::ordered_json& json, GameStateProgress& value);

} // namespace Data
