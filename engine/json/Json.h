#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Engine {

// Records keep their members in declaration order, so saved texts are stable.
using Json = nlohmann::ordered_json;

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
