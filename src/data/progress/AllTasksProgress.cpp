#include "data/progress/AllTasksProgress.h"

#include "data/JsonMembers.h"

namespace Data {

void to_json(nlohmann::ordered_json& json, const AllTasksProgress& value) {
    json = nlohmann::ordered_json::object();
    json.emplace("_multipleItemsTaskProgresses", value._multipleItemsTaskProgresses);
}

void from_json(const nlohmann::ordered_json& json, AllTasksProgress& value) {
    JsonMembers::RequireObject(json, "AllTasksProgress");
    JsonMembers::Read(json, "_multipleItemsTaskProgresses", value._multipleItemsTaskProgresses);
}

} // namespace Data
