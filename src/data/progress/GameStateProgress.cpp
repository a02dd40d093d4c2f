#include "data/progress/GameStateProgress.h"

#include "data/JsonMembers.h"

#include <cstdint>
#include <limits>

namespace Data {

void to_json(nlohmann::ordered_json& json, const GameStateProgress& value) {
    Engine::NewObject(json, 10);
    json.emplace("Level", value.Level);
    json.emplace("BoardState", value.BoardState);
    json.emplace("Tasks", value.Tasks);
    json.emplace("FirstItemAppearRewardsGiven", value.FirstItemAppearRewardsGiven);
    json.emplace("MaxSeenItemNumbersStorage", value.MaxSeenItemNumbersStorage);
    json.emplace("Gift", value.Gift);
    json.emplace("BackpackProgress", value.BackpackProgress);
    json.emplace("CurrentTutorialIndex", value.CurrentTutorialIndex);
    json.emplace("GeneratorRechargeTutorialShown", value.GeneratorRechargeTutorialShown);
    json.emplace("SecondsInGame", value.SecondsInGame);
}

void from_json(const nlohmann::ordered_json& json, GameStateProgress& value) {
    JsonMembers::RequireObject(json, "GameStateProgress");
    JsonMembers::Read(json, "Level", value.Level, 1, std::numeric_limits<int>::max());
    JsonMembers::Read(json, "BoardState", value.BoardState);
    JsonMembers::Read(json, "Tasks", value.Tasks);
    JsonMembers::Read(json, "FirstItemAppearRewardsGiven", value.FirstItemAppearRewardsGiven);
    JsonMembers::Read(json, "MaxSeenItemNumbersStorage", value.MaxSeenItemNumbersStorage);
    JsonMembers::Read(json, "Gift", value.Gift);
    JsonMembers::Read(json, "BackpackProgress", value.BackpackProgress);
    JsonMembers::Read(json, "CurrentTutorialIndex", value.CurrentTutorialIndex, 0, std::numeric_limits<int>::max());
    JsonMembers::Read(json, "GeneratorRechargeTutorialShown", value.GeneratorRechargeTutorialShown);
    JsonMembers::Read(json, "SecondsInGame", value.SecondsInGame, 0, std::numeric_limits<int>::max());
}

} // namespace Data
