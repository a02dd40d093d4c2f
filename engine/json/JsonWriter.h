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
// the bytes). The small pieces are always inlined: left to itself the compiler made each
// key a call, which cost as much as the bytes it wrote.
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
        _opened = true;
        return std::move(_buffer);
    }

    std::size_t Size() const { return _size; }
    std::string_view Since(std::size_t start) const { return std::string_view(_buffer.data() + start, _size - start); }

    [[gnu::always_inline]] void BeginObject() {
        Put('{');
        _opened = true;
    }
    [[gnu::always_inline]] void EndObject() {
        Put('}');
        _opened = false;
    }

    // `"name":`, after a comma unless it is the object's first member. Names are plain.
    template <std::size_t N>
    [[gnu::always_inline]] void Key(const char (&name)[N]) {
        char* at = PutKey(Room(N + 3), name);
        _size = static_cast<std::size_t>(at - _buffer.data());
    }

    // `"name":value`, a member whose value is a number, boolean or enum written as one piece;
    // any other value as Key(name) and Write(value).
    template <std::size_t N, typename T>
    [[gnu::always_inline]] void Member(const char (&name)[N], const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            char* at = PutKey(Room(N + 3 + 5), name);
            std::memcpy(at, value ? "true " : "false", 5);
            _size = static_cast<std::size_t>(at + (value ? 4 : 5) - _buffer.data());
        } else if constexpr (std::is_enum_v<T>) {
            char* at = PutKey(Room(N + 3 + 24), name);
            _size = static_cast<std::size_t>(PutInteger(at, static_cast<std::underlying_type_t<T>>(value)) - _buffer.data());
        } else if constexpr (std::is_integral_v<T>) {
            char* at = PutKey(Room(N + 3 + 24), name);
            _size = static_cast<std::size_t>(PutInteger(at, value) - _buffer.data());
        } else {
            Key(name);
            Write(value);
        }
    }

    // The next `bytes` of the buffer given to the writer already hold the text to write
    // there (its earlier text had them at the same place): they are kept, not copied again.
    // False, with nothing done, when the buffer is not that long. This holds because no
    // piece writes past its own end (a boolean's fifth byte, "true " less one, is always
    // covered by the comma or bracket after it).
    [[gnu::always_inline]] bool KeepWritten(std::size_t bytes) {
        if (_size + bytes > _buffer.size()) return false;
        _size += bytes;
        return true;
    }

    // Text already written by a JsonWriter (a member kept from an earlier save).
    [[gnu::always_inline]] void Raw(std::string_view text) {
        char* at = Room(text.size());
        std::memcpy(at, text.data(), text.size());
        _size += text.size();
    }

    template <typename T>
    [[gnu::always_inline]] void Write(const T& value) {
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
    [[gnu::always_inline]] char* Room(std::size_t bytes) {
        if (_size + bytes > _buffer.size()) [[unlikely]]
            Grow(bytes);
        return _buffer.data() + _size;
    }

    [[gnu::noinline]] void Grow(std::size_t bytes) { _buffer.resize(std::max(_buffer.size() * 2, _size + bytes)); }

    [[gnu::always_inline]] void Put(char c) {
        *Room(1) = c;
        ++_size;
    }

    template <typename T>
    [[gnu::always_inline]] void WriteInteger(T value) {
        char* at = Room(24);
        _size = static_cast<std::size_t>(PutInteger(at, value) - _buffer.data());
    }

    // Writes at `at`, which has room for 24 bytes; returns the end.
    template <typename T>
    [[gnu::always_inline]] static char* PutInteger(char* at, T value) {
        // Most numbers of a record are single digits (cells, categories, item numbers).
        if (value >= 0 && value < 10) {
            *at = static_cast<char>('0' + value);
            return at + 1;
        }
        return std::to_chars(at, at + 24, value).ptr;
    }

    // Writes `"name":` at `at`, which has room for it and a comma; returns the end. The comma
    // is written always and stepped over unless the key opens its object: no branch on it.
    template <std::size_t N>
    [[gnu::always_inline]] char* PutKey(char* at, const char (&name)[N]) {
        // Read before the first byte is written: a byte written could be any field.
        std::size_t comma = _opened ? 0 : 1;
        _opened = false;
        *at = ',';
        at += comma;
        *at++ = '"';
        std::memcpy(at, name, N - 1);
        at += N - 1;
        *at++ = '"';
        *at++ = ':';
        return at;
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
    // The last piece opened an object: the next key takes no comma. True at the start too,
    // where nothing comes before a key.
    bool _opened = true;
};

} // namespace Engine
