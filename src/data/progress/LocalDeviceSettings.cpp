#include "data/progress/LocalDeviceSettings.h"

#include "data/JsonMembers.h"

namespace Data {

LocalDeviceSettings::LocalDeviceSettings(const LocalDeviceSettings& other)
    : IProgress(other), _isSound(other._isSound), _isMusic(other._isMusic), _isHaptic(other._isHaptic),
      _isSendPush(other._isSendPush) {}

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
    Changed.Invoke();
}

bool LocalDeviceSettings::operator==(const LocalDeviceSettings& other) const {
    return _isSound == other._isSound && _isMusic == other._isMusic && _isHaptic == other._isHaptic &&
           _isSendPush == other._isSendPush;
}

void to_json(nlohmann::ordered_json& json, const LocalDeviceSettings& value) {
    Engine::NewObject(json, 4);
    json.emplace("_isSound", value._isSound);
    json.emplace("_isMusic", value._isMusic);
    json.emplace("_isHaptic", value._isHaptic);
    json.emplace("_isSendPush", value._isSendPush);
}

void from_json(const nlohmann::ordered_json& json, LocalDeviceSettings& value) {
    JsonMembers::RequireObject(json, "LocalDeviceSettings");
    JsonMembers::Read(json, "_isSound", value._isSound);
    JsonMembers::Read(json, "_isMusic", value._isMusic);
    JsonMembers::Read(json, "_isHaptic", value._isHaptic);
    JsonMembers::Read(json, "_isSendPush", value._isSendPush);
}

} // namespace Data
