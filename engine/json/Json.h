#pragma once

#include "engine/json/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Engine {

// Records keep their members in declaration order, so saved texts are stable.
using Json = nlohmann::ordered_json;

// Compact text, no spaces or line breaks, written straight from the record
// (`WriteJson(JsonWriter&, const T&)`); the same bytes the tree's dump() gives.
template <typename T>
std::string ToJson(const T& record) {
    JsonWriter writer;
    writer.Write(record);
    return writer.Take();
}

// Throws Json::exception when the text is not a record of this shape. Records provide
// from_json for Json.
template <typename T>
T FromJson(const std::string& text) {
    return Json::parse(text).template get<T>();
}

} // namespace Engine
