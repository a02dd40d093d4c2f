/*
 * Stores four switches and tells subscribers when a setter writes one. The setters share Set,
 * which writes and then raises Changed, while copying, comparing and the member list deal with the
 * four values alone and leave the event out.
 */
#include "data/progress/LocalDeviceSettings.h"

#include "data/RecordMembers.h"

namespace Data {

// Changed is not in this list, so the new object starts with an empty event.
LocalDeviceSettings::LocalDeviceSettings(const LocalDeviceSettings& other)
    : IProgress(other), _isSound(other._isSound), _isMusic(other._isMusic), _isHaptic(other._isHaptic),
      _isSendPush(other._isSendPush) {}

// Writes the fields directly instead of through Set: this object keeps its own subscribers, and
// they are not told about the new values.
LocalDeviceSettings& LocalDeviceSettings::operator=(const LocalDeviceSettings& other) {
    _isSound = other._isSound;
    _isMusic = other._isMusic;
    _isHaptic = other._isHaptic;
    _isSendPush = other._isSendPush;
    return *this;
}

void LocalDeviceSettings::SetIsSoundOn(bool value) { Set(_isSound, value); }
void LocalDeviceSettings::SetIsMusicOn(bool value) { Set(_isMusic, value); }
void LocalDeviceSettings::SetIsHapticOn(bool value) { Set(_isHaptic, value); }
void LocalDeviceSettings::SetIsSendPush(bool value) { Set(_isSendPush, value); }

void LocalDeviceSettings::Set(bool& field, bool value) {
    field = value;
    // Raised after the write, so a handler that reads the getters sees the new value.
    Changed.Invoke();
}

bool LocalDeviceSettings::operator==(const LocalDeviceSettings& other) const {
    return _isSound == other._isSound && _isMusic == other._isMusic && _isHaptic == other._isHaptic &&
           _isSendPush == other._isSendPush;
}

// Hands out the fields themselves, not the setters, so filling them from here raises no event.
template <typename Table, typename Self>
void LocalDeviceSettings::Members(Table& table, Self& self) {
    table.Member("_isSound", self._isSound);
    table.Member("_isMusic", self._isMusic);
    table.Member("_isHaptic", self._isHaptic);
    table.Member("_isSendPush", self._isSendPush);
}

void WriteJson(Engine::JsonWriter& out, const LocalDeviceSettings& value) { RecordMembers::Write(out, value); }

void WriteJson(Engine::JsonWriter& out, const LocalDeviceSettings& value, MemberTexts& kept) {
    RecordMembers::Write(out, value, kept);
}

void from_json(const nlohmann::ordered_json& json, LocalDeviceSettings& value) {
    RecordMembers::Read(json, "LocalDeviceSettings", value);
}

} // namespace Data
