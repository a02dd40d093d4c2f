#include "ui/buttons/ButtonRateUs.h"

#include "engine/device/IDeviceInfo.h"
#include "infrastructure/BuildSettings.h"

namespace ActionButtons {

void ButtonRateUs::OpenOutside() { Device().OpenURL(Settings().StoreLink(Device().ApplicationIdentifier())); }

} // namespace ActionButtons
