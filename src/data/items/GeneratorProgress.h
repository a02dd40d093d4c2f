#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class JsonWriter;
}

namespace Core {

// A generator's saved state. The zero value is a fresh, fully charged generator.
class GeneratorProgress {
public:
    constexpr GeneratorProgress() = default;
    constexpr GeneratorProgress(int currentIndex, double timeOfDischarged)
        : _currentIndex(currentIndex), _timeOfDischarged(timeOfDischarged) {}

    // Items produced since the last recharge; also the index of the next one to produce.
    constexpr int CurrentIndex() const { return _currentIndex; }
    constexpr void SetCurrentIndex(int value) { _currentIndex = value; }

    // Local clock seconds since 1970 when the last item of the list was produced; 0 while charged.
    constexpr double TimeOfDischarged() const { return _timeOfDischarged; }
    constexpr void SetTimeOfDischarged(double value) { _timeOfDischarged = value; }

    friend constexpr bool operator==(const GeneratorProgress&, const GeneratorProgress&) = default;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const GeneratorProgress& value);
    friend void from_json(const nlohmann::ordered_json& json, GeneratorProgress& value);

private:
    int _currentIndex = 0;
    double _timeOfDischarged = 0;
};

} // namespace Core
