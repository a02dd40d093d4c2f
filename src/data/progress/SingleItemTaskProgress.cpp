/*
 * Holds one requirement's count against its target and saves the pair.
 */
#include "data/progress/SingleItemTaskProgress.h"

#include "data/RecordMembers.h"

#include <cstdint>
#include <limits>

#include <algorithm>

namespace Data {

// With a target of 3, 5 becomes 3, 2 stays 2 and -1 becomes 0. A capped count still satisfies
// AllCollected, which tests for at least the target.
void SingleItemTaskProgress::SetAmount(int amount) { _currentAmount = std::max(0, std::min(amount, _targetItemAmount.Amount())); }

template <typename Table, typename Self>
void SingleItemTaskProgress::Members(Table& table, Self& self) {
    table.Member("_targetItemAmount", self._targetItemAmount);
    // The upper bound here is not the target; only SetAmount ties the count to it.
    table.Member("_currentAmount", self._currentAmount, 0, std::numeric_limits<int>::max());
}

void WriteJson(Engine::JsonWriter& out, const SingleItemTaskProgress& value) { RecordMembers::Write(out, value); }

void from_json(const nlohmann::ordered_json& json, SingleItemTaskProgress& value) {
    RecordMembers::Read(json, "SingleItemTaskProgress", value);
}

} // namespace Data
