#pragma once

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// Compact JSON text written straight into a string, byte for byte as nlohmann's dump()
// writes the same values, without building a tree. A record writes itself through a
// `WriteJson(JsonWriter&, const Record&)` found next to it; numbers, booleans, texts,
// enums (as their integer) and vectors of any of these are written here.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : _out(out) {}

    void BeginObject() { _out += '{'; }
    void EndObject() { _out += '}'; }

    // `"name":`, after a comma unless it is the object's first member. Names are plain.
    void Key(std::string_view name) {
        if (_out.back() != '{') _out += ',';
        _out += '"';
        _out += name;
        _out += "\":";
    }

    template <typename T>
    void Write(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            _out += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            WriteInteger(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T>) {
            WriteInteger(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            WriteNumber(static_cast<double>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            WriteText(value);
        } else {
            WriteJson(*this, value);
        }
    }

    template <typename T>
    void Write(const std::vector<T>& values) {
        _out += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i != 0) _out += ',';
            Write(values[i]);
        }
        _out += ']';
    }

private:
    template <typename T>
    void WriteInteger(T value) {
        char digits[24];
        auto result = std::to_chars(digits, digits + sizeof digits, value);
        _out.append(digits, result.ptr);
    }

    // The shortest text that reads back as the same number, as the tree writes it.
    void WriteNumber(double value) {
        if (!std::isfinite(value)) {
            _out += "null";
            return;
        }
        char digits[64];
        char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
        _out.append(digits, end);
    }

    void WriteText(const std::string& text) {
        for (unsigned char c : text) {
            // Beyond ASCII the tree's writer checks the UTF-8 (and refuses broken text).
            if (c >= 0x80) {
                _out += nlohmann::ordered_json(text).dump();
                return;
            }
        }
        _out += '"';
        for (char c : text) {
            switch (c) {
            case '"': _out += "\\\""; break;
            case '\\': _out += "\\\\"; break;
            case '\b': _out += "\\b"; break;
            case '\f': _out += "\\f"; break;
            case '\n': _out += "\\n"; break;
            case '\r': _out += "\\r"; break;
            case '\t': _out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    _out += "\\u00";
                    _out += hex[(c >> 4) & 0xf];
                    _out += hex[c & 0xf];
                } else {
                    _out += c;
                }
            }
        }
        _out += '"';
    }

    std::string& _out;
};

} // namespace Engine
