#include "data/progress/BoardState.h"

#include "data/JsonMembers.h"

namespace Data {

void to_json(nlohmann::ordered_json& json, const BoardState& value) {
    Engine::NewObject(json, 3);
    json.emplace("_size", value._size);
    json.emplace("_cellsData", value._cellsData);
    json.emplace("_generatorCells", value._generatorCells);
}

void from_json(const nlohmann::ordered_json& json, BoardState& value) {
    JsonMembers::RequireObject(json, "BoardState");
    JsonMembers::Read(json, "_size", value._size);
    JsonMembers::Read(json, "_cellsData", value._cellsData);
    JsonMembers::Read(json, "_generatorCells", value._generatorCells);
}

} // namespace Data
