#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Engine {

// Records keep their members in declaration order, so saved texts are stable.
using Json = nlohmann::ordered_json;

// An empty object with room for `members`. The ordered object is a vector whose entries
// are copied, not moved, when it grows (their keys are const), so a record's to_json that
// writes several members says how many first: a big member is then never copied.
inline void NewObject(Json& json, std::size_t members) {
    json = Json::object();
    json.get_ref<Json::object_t&>().reserve(members);
}

// Compact text, no spaces or line breaks. Records provide to_json/from_json for Json.
template <typename T>
std::string ToJson(const T& record) {
    Json json = record;
    return json.dump();
}

// Throws Json::exception when the text is not a record of this shape.
template <typename T>
T FromJson(const std::string& text) {
    return Json::parse(text).template get<T>();
}

} // namespace Engine
