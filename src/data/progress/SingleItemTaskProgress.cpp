#include "data/progress/SingleItemTaskProgress.h"

#include "data/JsonMembers.h"

#include <cstdint>
#include <limits>

#include <algorithm>

namespace Data {

void SingleItemTaskProgress::SetAmount(int amount) { _currentAmount = std::max(0, std::min(amount, _targetItemAmount.Amount())); }

void to_json(nlohmann::ordered_json& json, const SingleItemTaskProgress& value) {
    Engine::NewObject(json, 2);
    json.emplace("_targetItemAmount", value._targetItemAmount);
    json.emplace("_currentAmount", value._currentAmount);
}

void from_json(const nlohmann::ordered_json& json, SingleItemTaskProgress& value) {
    JsonMembers::RequireObject(json, "SingleItemTaskProgress");
    JsonMembers::Read(json, "_targetItemAmount", value._targetItemAmount);
    JsonMembers::Read(json, "_currentAmount", value._currentAmount, 0, std::numeric_limits<int>::max());
}

} // namespace Data
