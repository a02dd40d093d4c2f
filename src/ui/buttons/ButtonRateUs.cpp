/*
 * Builds the store link from the running application's own identifier and has the device open it.
 */
#include "ui/buttons/ButtonRateUs.h"

#include "engine/device/IDeviceInfo.h"
#include "services/links/ExternalLinks.h"

namespace ActionButtons {

void ButtonRateUs::OpenOutside() { Device().OpenURL(Links().StoreLink(Device().ApplicationIdentifier())); }

} // namespace ActionButtons
