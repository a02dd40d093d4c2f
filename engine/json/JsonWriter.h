#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// Compact JSON text written straight into a buffer, byte for byte as nlohmann's dump()
// writes the same values, without building a tree. A record writes itself through a
// `WriteJson(JsonWriter&, const Record&)` found next to it; numbers, booleans, texts,
// enums (as their integer) and vectors of any of these are written here.
//
// The pieces of a record are a few bytes each: they are copied by fixed-size moves into
// room made beforehand, not appended one library call at a time (which cost more than
// the bytes).
class JsonWriter {
public:
    // `expected`: about how long the text will be (the last one's length), to grow less.
    explicit JsonWriter(std::size_t expected = 1024) { _buffer.resize(expected < 64 ? 64 : expected); }
    // Writes over the bytes of `buffer` (an earlier text's): room it has is not cleared again.
    JsonWriter(std::string&& buffer, std::size_t expected) : _buffer(std::move(buffer)) {
        if (_buffer.size() < expected) _buffer.resize(expected < 64 ? 64 : expected);
    }

    // The text written; the writer is empty afterwards.
    std::string Take() {
        _buffer.resize(_size);
        _size = 0;
        return std::move(_buffer);
    }

    std::size_t Size() const { return _size; }
    std::string_view Since(std::size_t start) const { return std::string_view(_buffer.data() + start, _size - start); }

    void BeginObject() { Put('{'); }
    void EndObject() { Put('}'); }

    // `"name":`, after a comma unless it is the object's first member. Names are plain.
    template <std::size_t N>
    void Key(const char (&name)[N]) {
        char* at = Room(N + 3);
        if (_size != 0 && _buffer[_size - 1] != '{') *at++ = ',';
        *at++ = '"';
        std::memcpy(at, name, N - 1);
        at += N - 1;
        *at++ = '"';
        *at++ = ':';
        _size = static_cast<std::size_t>(at - _buffer.data());
    }

    // The next `bytes` of the buffer given to the writer already hold the text to write
    // there (its earlier text had them at the same place): they are kept, not copied again.
    // False, with nothing done, when the buffer is not that long. This holds because no
    // piece writes past its own end (a boolean's fifth byte, "true " less one, is always
    // covered by the comma or bracket after it).
    bool KeepWritten(std::size_t bytes) {
        if (_size + bytes > _buffer.size()) return false;
        _size += bytes;
        return true;
    }

    // Text already written by a JsonWriter (a member kept from an earlier save).
    void Raw(std::string_view text) {
        char* at = Room(text.size());
        std::memcpy(at, text.data(), text.size());
        _size += text.size();
    }

    template <typename T>
    void Write(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            char* at = Room(5);
            std::memcpy(at, value ? "true " : "false", 5);
            _size += value ? 4 : 5;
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
        Put('[');
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i != 0) Put(',');
            Write(values[i]);
        }
        Put(']');
    }

private:
    // Room for `bytes` more past the text so far.
    char* Room(std::size_t bytes) {
        if (_size + bytes > _buffer.size()) _buffer.resize(std::max(_buffer.size() * 2, _size + bytes));
        return _buffer.data() + _size;
    }

    void Put(char c) {
        *Room(1) = c;
        ++_size;
    }

    template <typename T>
    void WriteInteger(T value) {
        // Most numbers of a record are single digits (cells, categories, item numbers).
        if (value >= 0 && value < 10) {
            Put(static_cast<char>('0' + value));
            return;
        }
        char* at = Room(24);
        _size = static_cast<std::size_t>(std::to_chars(at, at + 24, value).ptr - _buffer.data());
    }

    // The shortest text that reads back as the same number, as the tree writes it.
    void WriteNumber(double value) {
        if (!std::isfinite(value)) {
            Raw("null");
            return;
        }
        char* at = Room(64);
        _size = static_cast<std::size_t>(nlohmann::detail::to_chars(at, at + 64, value) - _buffer.data());
    }

    void WriteText(const std::string& text) {
        for (unsigned char c : text) {
            // Beyond ASCII the tree's writer checks the UTF-8 (and refuses broken text).
            if (c >= 0x80) {
                Raw(nlohmann::ordered_json(text).dump());
                return;
            }
        }
        // At most six bytes a character (\u00XX) and the quotes.
        char* at = Room(text.size() * 6 + 2);
        *at++ = '"';
        for (char c : text) {
            switch (c) {
            case '"': *at++ = '\\', *at++ = '"'; break;
            case '\\': *at++ = '\\', *at++ = '\\'; break;
            case '\b': *at++ = '\\', *at++ = 'b'; break;
            case '\f': *at++ = '\\', *at++ = 'f'; break;
            case '\n': *at++ = '\\', *at++ = 'n'; break;
            case '\r': *at++ = '\\', *at++ = 'r'; break;
            case '\t': *at++ = '\\', *at++ = 't'; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    std::memcpy(at, "\\u00", 4);
                    at[4] = hex[(c >> 4) & 0xf];
                    at[5] = hex[c & 0xf];
                    at += 6;
                } else {
                    *at++ = c;
                }
            }
        }
        *at++ = '"';
        _size = static_cast<std::size_t>(at - _buffer.data());
    }

    std::string _buffer;
    std::size_t _size = 0;
};

} // namespace Engine
