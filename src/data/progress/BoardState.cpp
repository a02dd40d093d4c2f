/*
 * Saves and loads the board as its size, its cells and its generator states. Generator states form
 * a separate list beside the cells, each entry carrying its own coordinate.
 */
#include "data/progress/BoardState.h"

#include "data/RecordMembers.h"

namespace Data {

template <typename Table, typename Self>
void BoardState::Members(Table& table, Self& self) {
    table.Member("_size", self._size);
    table.Member("_cellsData", self._cellsData);
    table.Member("_generatorCells", self._generatorCells);
}

void WriteJson(Engine::JsonWriter& out, const BoardState& value) { RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, BoardState& value) { RecordMembers::Read(json, "BoardState", value); }

} // namespace Data
