#include "ui/buttons/ButtonPrivacy.h"

#include "engine/device/IDeviceInfo.h"
#include "infrastructure/BuildSettings.h"

namespace ActionButtons {

void ButtonPrivacy::OpenOutside() { Device().OpenURL(Settings().PrivacyPolicyUrl); }

} // namespace ActionButtons
