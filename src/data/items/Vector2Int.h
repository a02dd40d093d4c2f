#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>

namespace Engine {
class JsonWriter;
}

namespace Core {

// A board coordinate (column x, row y) or a board size. Saved as {"x":..,"y":..}.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}

    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);
};

void WriteJson(Engine::JsonWriter& out, const Vector2Int& value);
void from_json(const nlohmann::ordered_json& json, Vector2Int& value);

} // namespace Core

template <>
struct std::hash<Core::Vector2Int> {
    std::size_t operator()(const Core::Vector2Int& v) const noexcept {
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned int>(v.y));
    }
};
