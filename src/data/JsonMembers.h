#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Data {

// Reading saved records: members are matched by name, a missing member keeps the
// field's current value and unknown members are ignored. A member of the wrong kind
// throws Engine::Json's type_error, so an unreadable text never half-loads silently.
class JsonMembers {
public:
    JsonMembers() = delete;

    static void RequireObject(const Engine::Json& json, const char* record) {
        if (!json.is_object()) {
            throw Engine::Json::type_error::create(302, std::string(record) + " must be an object", &json);
        }
    }

    template <typename T>
    static void Read(const Engine::Json& json, const char* name, T& field) {
        auto it = json.find(name);
        if (it != json.end()) ReadValue(*it, name, field);
    }

private:
    // Nested records and lists read into the field itself, so a member missing inside
    // a nested record also keeps its value.
    template <typename T>
    static void ReadValue(const Engine::Json& value, const char*, T& field) {
        value.get_to(field);
    }

    static void ReadValue(const Engine::Json& value, const char* name, int& field) {
        field = static_cast<int>(ReadInteger(value, name, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

    static void ReadValue(const Engine::Json& value, const char* name, std::int64_t& field) {
        field = ReadInteger(value, name, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    }

    static void ReadValue(const Engine::Json& value, const char* name, double& field) {
        if (!value.is_number()) throw Wrong(value, name, "a number");
        field = value.get<double>();
    }

    static void ReadValue(const Engine::Json& value, const char* name, bool& field) {
        if (!value.is_boolean()) throw Wrong(value, name, "true or false");
        field = value.get<bool>();
    }

    static void ReadValue(const Engine::Json& value, const char* name, std::string& field) {
        if (!value.is_string()) throw Wrong(value, name, "a string");
        field = value.get<std::string>();
    }

    static std::int64_t ReadInteger(const Engine::Json& value, const char* name, std::int64_t min, std::int64_t max) {
        if (value.is_number_unsigned()) {
            auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(max)) throw Wrong(value, name, "a smaller integer");
            return static_cast<std::int64_t>(number);
        }
        if (!value.is_number_integer()) throw Wrong(value, name, "an integer");
        auto number = value.get<std::int64_t>();
        if (number < min || number > max) throw Wrong(value, name, "a smaller integer");
        return number;
    }

    static Engine::Json::type_error Wrong(const Engine::Json& value, const char* name, const char* expected) {
        return Engine::Json::type_error::create(302, std::string(name) + " must be " + expected, &value);
    }
};

} // namespace Data
