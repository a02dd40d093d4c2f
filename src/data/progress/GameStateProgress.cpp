/*
 * Names the saved fields of the game state once, in Members, so that writing and reading use the
 * same keys, order and bounds. Both WriteJson overloads share that list and differ only in whether
 * texts kept from earlier saves are passed along.
 */
#include "data/progress/GameStateProgress.h"

#include "data/RecordMembers.h"

#include <cstdint>
#include <limits>

namespace Data {

template <typename Table, typename Self>
void GameStateProgress::Members(Table& table, Self& self) {
    // The strings are the keys in the saved text, so changing one changes the save format even if
    // the field keeps its name. Level starts at 1, unlike the two counters below that start at 0.
    table.Member("Level", self.Level, 1, std::numeric_limits<int>::max());
    table.Member("BoardState", self.BoardState);
    table.Member("Tasks", self.Tasks);
    table.Member("FirstItemAppearRewardsGiven", self.FirstItemAppearRewardsGiven);
    table.Member("MaxSeenItemNumbersStorage", self.MaxSeenItemNumbersStorage);
    table.Member("Gift", self.Gift);
    table.Member("BackpackProgress", self.BackpackProgress);
    table.Member("CurrentTutorialIndex", self.CurrentTutorialIndex, 0, std::numeric_limits<int>::max());
    table.Member("GeneratorRechargeTutorialShown", self.GeneratorRechargeTutorialShown);
    table.Member("SecondsInGame", self.SecondsInGame, 0, std::numeric_limits<int>::max());
}

void WriteJson(Engine::JsonWriter& out, const GameStateProgress& value) { RecordMembers::Write(out, value); }

void WriteJson(Engine::JsonWriter& out, const GameStateProgress& value, MemberTexts& kept) {
    RecordMembers::Write(out, value, kept);
}

void from_json(const nlohmann::ordered_json& json, GameStateProgress& value) {
    RecordMembers::Read(json, "GameStateProgress", value);
}

} // namespace Data
