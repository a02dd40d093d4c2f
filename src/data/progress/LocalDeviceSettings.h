#pragma once

#include "data/progress/IProgress.h"

#include "engine/events/Event.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Engine {
class JsonWriter;
}

namespace Data {

class MemberTexts;

// Four on/off switches of this device. Every write raises Changed, even when the
// value stays the same; writing does not save (the toggle that wrote does).
class LocalDeviceSettings final : public IProgress {
public:
    static constexpr std::string_view TypeName = "LocalDeviceSettings";

    LocalDeviceSettings() = default;
    // A copy is the same four values with no subscribers of its own.
    LocalDeviceSettings(const LocalDeviceSettings& other);
    LocalDeviceSettings& operator=(const LocalDeviceSettings& other);

    bool IsSoundOn() const { return _isSound; }
    bool IsMusicOn() const { return _isMusic; }
    bool IsHapticOn() const { return _isHaptic; }
    bool IsSendPush() const { return _isSendPush; }

    void SetIsSoundOn(bool value);
    void SetIsMusicOn(bool value);
    void SetIsHapticOn(bool value);
    void SetIsSendPush(bool value);

    // Not saved.
    Engine::Event<> Changed;

    bool operator==(const LocalDeviceSettings& other) const;

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const LocalDeviceSettings& value);
    // Copies the long members that have not changed since `kept` saw them.
    friend void WriteJson(Engine::JsonWriter& out, const LocalDeviceSettings& value, MemberTexts& kept);
    friend void from_json(const nlohmann::ordered_json& json, LocalDeviceSettings& value);

private:
    void Set(bool& field, bool value);

    bool _isSound = true;
    bool _isMusic = true;
    bool _isHaptic = true;
    bool _isSendPush = true;
};

} // namespace Data
