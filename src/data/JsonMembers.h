#pragma once

#include "data/SavedRecordRepairs.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Data {

// Reading saved records: members are matched by name, a missing member keeps the
// field's current value and unknown members are ignored.
//
// Inside a SavedRecordRepairs scope (the save/load service) a read mends instead of
// failing: a member of the wrong kind keeps its default, a number outside its range is
// clamped, a list entry that cannot stand is left out; each once, noted with its path.
// Outside a scope every such problem throws Engine::Json's type_error, so an exact read
// never half-loads silently.
class JsonMembers {
public:
    JsonMembers() = delete;

    static void RequireObject(const Engine::Json& json, const char* record) {
        if (!json.is_object()) {
            throw Engine::Json::type_error::create(302, Where() + std::string(record) + " must be an object", &json);
        }
    }

    template <typename T>
    static void Read(const Engine::Json& json, const char* name, T& field) {
        auto it = json.find(name);
        if (it == json.end()) return;
        SavedMemberPath::Push member(name);
        if (!SavedRecordRepairs::Current()) {
            ReadValue(*it, field);
            return;
        }
        T before = field;
        try {
            ReadValue(*it, field);
        } catch (const Engine::Json::exception& error) {
            field = std::move(before);
            Mend(error.what(), "kept the default");
        }
    }

    // A whole number that must lie in [min, max]; outside it, clamped (or, strict, refused).
    template <typename T>
    static void Read(const Engine::Json& json, const char* name, T& field, T min, T max) {
        static_assert(std::is_integral_v<T> || std::is_floating_point_v<T>);
        auto it = json.find(name);
        if (it == json.end()) return;
        SavedMemberPath::Push member(name);
        T before = field;
        try {
            field = ReadNumber<T>(*it, min, max);
        } catch (const Engine::Json::exception& error) {
            if (!SavedRecordRepairs::Current()) throw;
            field = before;
            Mend(error.what(), "kept the default");
        }
    }

    // A member an entry cannot stand without (an item's kind, category, number): when it
    // cannot be read or lies outside [min, max], the entry as a whole is refused.
    template <typename T>
    static void ReadKey(const Engine::Json& json, const char* name, T& field, T min, T max) {
        auto it = json.find(name);
        if (it == json.end()) return;
        SavedMemberPath::Push member(name);
        auto value = WholeValue(*it);
        if (!value.has_value() || *value < static_cast<long double>(min) || *value > static_cast<long double>(max)) {
            RefuseEntry("must be an integer from " + std::to_string(min) + " to " + std::to_string(max) + ", found " +
                        Found(*it));
        }
        field = static_cast<T>(*value);
    }

    // Refuses the entry being read: strict reads throw a type_error, lenient ones a
    // SavedEntryError that the enclosing list turns into a left-out entry.
    [[noreturn]] static void RefuseEntry(const std::string& problem) {
        if (!SavedRecordRepairs::Current()) throw Engine::Json::type_error::create(302, Where() + problem, nullptr);
        throw SavedEntryError(SavedMemberPath::Text(), problem);
    }

private:
    // "[json.exception.type_error.302] " is noise in a player's log.
    static std::string Plain(const std::string& what) {
        auto end = what.find("] ");
        return what.rfind("[json.exception.", 0) == 0 && end != std::string::npos ? what.substr(end + 2) : what;
    }

    static void Mend(const std::string& problem, const char* action) {
        SavedRecordRepairs::Current()->Add(SavedMemberPath::Text(), Plain(problem) + "; " + action);
    }

    // Strict reads name the member in the message; lenient ones note it beside it.
    static std::string Where() {
        if (SavedRecordRepairs::Current()) return {};
        std::string path = SavedMemberPath::Text();
        return path.empty() ? std::string() : path + ": ";
    }

    // Nested records read into the field itself, so a member missing inside a nested
    // record also keeps its value.
    template <typename T>
    static void ReadValue(const Engine::Json& value, T& field) {
        value.get_to(field);
    }

    // Entry by entry: in a lenient read an entry that cannot be read is left out and the
    // rest of the list stands.
    template <typename T>
    static void ReadValue(const Engine::Json& value, std::vector<T>& field) {
        if (!value.is_array()) throw Wrong(value, "an array");
        std::vector<T> items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            SavedMemberPath::Push index(i);
            if (!SavedRecordRepairs::Current()) {
                items.push_back(value[i].template get<T>());
                continue;
            }
            try {
                items.push_back(value[i].template get<T>());
            } catch (const SavedEntryError& error) {
                SavedRecordRepairs::Current()->Add(error.Member(), Plain(error.what()) + "; entry left out");
            } catch (const Engine::Json::exception& error) {
                Mend(error.what(), "entry left out");
            }
        }
        field = std::move(items);
    }

    static void ReadValue(const Engine::Json& value, int& field) {
        field = ReadNumber<int>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }

    static void ReadValue(const Engine::Json& value, std::int64_t& field) {
        field =
            ReadNumber<std::int64_t>(value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    }

    static void ReadValue(const Engine::Json& value, double& field) {
        field = ReadNumber<double>(value, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    }

    static void ReadValue(const Engine::Json& value, bool& field) {
        if (!value.is_boolean()) throw Wrong(value, "true or false");
        field = value.get<bool>();
    }

    static void ReadValue(const Engine::Json& value, std::string& field) {
        if (!value.is_string()) throw Wrong(value, "a string");
        field = value.get<std::string>();
    }

    static bool IsWhole(const Engine::Json& value) { return value.is_number_integer() || value.is_number_unsigned(); }

    static std::optional<long double> WholeValue(const Engine::Json& value) {
        if (value.is_number_unsigned()) return static_cast<long double>(value.get<std::uint64_t>());
        if (value.is_number_integer()) return static_cast<long double>(value.get<std::int64_t>());
        return std::nullopt;
    }

    // A number of the field's kind. Outside [min, max] a lenient read clamps it and says
    // so; a strict one refuses it.
    template <typename T>
    static T ReadNumber(const Engine::Json& value, T min, T max) {
        long double number = 0;
        if constexpr (std::is_integral_v<T>) {
            // Beyond 64 bits the text reads as a floating number: still a number too large.
            bool tooLarge = value.is_number_float() && std::isfinite(value.get<long double>()) &&
                            (value.get<long double>() > static_cast<long double>(max) ||
                             value.get<long double>() < static_cast<long double>(min));
            if (!IsWhole(value) && !tooLarge) throw Wrong(value, "an integer");
            number = tooLarge ? value.get<long double>() : *WholeValue(value);
        } else {
            if (!value.is_number()) throw Wrong(value, "a number");
            number = value.get<long double>();
            if (std::isnan(number)) throw Wrong(value, "a number");
        }
        if (number >= static_cast<long double>(min) && number <= static_cast<long double>(max)) {
            if constexpr (std::is_integral_v<T>) {
                if (value.is_number_unsigned()) return static_cast<T>(value.get<std::uint64_t>());
                return static_cast<T>(value.get<std::int64_t>());
            } else {
                return value.get<T>();
            }
        }
        T clamped = number < static_cast<long double>(min) ? min : max;
        if (!SavedRecordRepairs::Current()) throw Wrong(value, ("a number from " + Text(min) + " to " + Text(max)).c_str());
        SavedRecordRepairs::Current()->Add(SavedMemberPath::Text(), "was " + Found(value) + ", outside " + Text(min) + " to " +
                                                                        Text(max) + "; set to " + Text(clamped));
        return clamped;
    }

    template <typename T>
    static std::string Text(T number) {
        if constexpr (std::is_floating_point_v<T>)
            return Engine::Json(number).dump();
        else
            return std::to_string(number);
    }

    // A short excerpt: a damaged text may hold a huge value.
    static std::string Found(const Engine::Json& value) {
        std::string found = value.dump(-1, ' ', true, Engine::Json::error_handler_t::replace);
        return found.size() > 40 ? found.substr(0, 37) + "..." : found;
    }

    static Engine::Json::type_error Wrong(const Engine::Json& value, const char* expected) {
        return Engine::Json::type_error::create(302, Where() + "must be " + expected + ", found " + Found(value), &value);
    }
};

} // namespace Data
